// The web sign-in that waits for its answer, kept in the preferences so that it survives a restart of the game.
#pragma once

#include <optional>
#include <string>

namespace wendle {

struct PendingAuth {
  static constexpr int TTL_SECONDS = 600;

  // One that is too old, or whose age cannot be told, is deleted instead.
  static std::optional<PendingAuth> Restore();
  static void DeleteStored();
  void Store() const;

  std::string state;  // Empty when nothing is pending.
  std::string redirectUri;
};

}  // namespace wendle
