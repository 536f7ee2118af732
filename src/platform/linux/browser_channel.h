// What the game and `wendle-browser` say to each other: one line for each message, a verb and its escaped values.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/linux/descriptor.h"

namespace wendle {

struct BrowserMessage {
  // From the game.
  static constexpr const char* OPEN = "open";
  static constexpr const char* CLEAR_CACHE = "clear-cache";

  // From the browser.
  static constexpr const char* READY = "ready";
  static constexpr const char* LOAD_STARTED = "load-started";
  static constexpr const char* PAGE_MESSAGE = "page-message";

  std::string verb;
  std::string text;
  std::string pageAddress;
};

class BrowserChannel {
 public:
  BrowserChannel(Descriptor input, Descriptor output) : input_(std::move(input)), output_(std::move(output)) {}

  void Send(const BrowserMessage& message);

  // Never waits.
  std::optional<BrowserMessage> Receive();

  // The other side is gone. Messages that it sent before can still be received.
  bool HasEnded() const { return ended_; }

  int InputNumber() const { return input_.Number(); }

 private:
  bool ReadMore();

  Descriptor input_;
  Descriptor output_;
  std::string unread_;
  bool ended_ = false;
};

}  // namespace wendle
