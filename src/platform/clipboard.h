// The system's clipboard, for UTF-8 text.
#pragma once

#include <string>
#include <string_view>

namespace wendle {

class Clipboard {
 public:
  virtual ~Clipboard() = default;

  virtual std::string Text() const = 0;
  virtual void SetText(std::string_view text) = 0;
};

}  // namespace wendle
