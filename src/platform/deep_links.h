// The "wendle://" addresses that the system hands to the game.
#pragma once

#include <optional>
#include <string>

namespace wendle {

class DeepLinks {
 public:
  virtual ~DeepLinks() = default;

  // The address that the game was started with, or empty.
  virtual std::string LaunchAddress() const = 0;

  // The oldest link that arrived while the game ran and is not yet taken.
  virtual std::optional<std::string> Poll() = 0;
};

}  // namespace wendle
