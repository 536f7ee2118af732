// The in-app browser, which shows the sign-in page and reports what the page does.
#pragma once

#include <optional>
#include <string>

namespace wendle {

struct BrowserEvent {
  enum class Kind {
    LoadStarted,  // `text` is the address, of any scheme.
    PageMessage,  // `text` is what the page posted.
    Closed,       // By the player, or because the browser failed; never after `Close`.
  };

  Kind kind = Kind::Closed;
  std::string text;
  std::string pageAddress;  // For a message: the page that was showing.
};

class Browser {
 public:
  virtual ~Browser() = default;

  // Replaces what is showing. Where there is no in-app browser the system's takes over, and only a deep link answers.
  virtual void Open(const std::string& address) = 0;

  // Forgets the cookies and files of the pages shown so far.
  virtual void ClearCache() = 0;

  // Also drops the events not yet taken.
  virtual void Close() = 0;

  virtual std::optional<BrowserEvent> PollEvent() = 0;
};

}  // namespace wendle
