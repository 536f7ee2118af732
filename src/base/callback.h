// A function that belongs to an object and is never called once that object is gone.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "base/handle.h"

namespace wendle {

// Written as {this, [this, id] { ... }} or {this, &Controller::Method}. There is no way to make one without an owner.
template <class... Arguments>
class CallbackOf {
 public:
  CallbackOf() = default;

  CallbackOf(const Tracked* owner, std::function<void(Arguments...)> function)
      : lifetime_(owner->Lifetime()), function_(std::move(function)) {}

  template <class Owner>
  CallbackOf(std::type_identity_t<Owner>* owner, void (Owner::*method)(Arguments...))
      : CallbackOf(owner, [owner, method](Arguments... arguments) { (owner->*method)(arguments...); }) {}

  // True while calling it would do something.
  explicit operator bool() const { return function_ && !lifetime_.expired(); }

  void operator()(Arguments... arguments) const {
    if (!*this) return;
    // The call may overwrite or destroy this very callback.
    const auto running = function_;
    running(std::forward<Arguments>(arguments)...);
  }

 private:
  std::weak_ptr<const void> lifetime_;
  std::function<void(Arguments...)> function_;
};

using Callback = CallbackOf<>;

}  // namespace wendle
