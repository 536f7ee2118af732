// What a button calls: a method of a controller, known by name so that it can be found and removed again.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "base/callback.h"

namespace wendle {

class Handler {
 public:
  Handler() = default;
  // One without a name: {this, [this, id] { ... }}.
  Handler(const Tracked* target, std::function<void()> call) : target_(target), callback_(target, std::move(call)) {}

  // Use `HANDLER`.
  template <class Target, class Call>
  static Handler Named(Target& target, std::string_view method, Call call) {
    Handler handler(&target, [&target, call] { call(target); });
    handler.method_ = method;
    return handler;
  }

  const Tracked* Target() const { return target_; }
  std::string_view Method() const { return method_; }

  // False once the target is gone.
  explicit operator bool() const { return static_cast<bool>(callback_); }
  void operator()() const { callback_(); }

 private:
  const Tracked* target_ = nullptr;
  std::string_view method_;
  Callback callback_;
};

}  // namespace wendle

// HANDLER(mailbox, ClaimAllMail), or with arguments, which are copied now: HANDLER(forge, SelectTab, index).
#define HANDLER(target, Method, ...) \
  ::wendle::Handler::Named((target), #Method, [=](auto& handlerTarget) { handlerTarget.Method(__VA_ARGS__); })
