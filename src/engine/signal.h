// An event that objects listen to for as long as they live.
#pragma once

#include <vector>

#include "base/callback.h"
#include "engine/guarded.h"

namespace wendle {

template <class... Arguments>
class Signal {
 public:
  // Add(this, &Controller::Method) or Add(this, [this](float value) { ... }).
  template <class Owner, class Function>
  void Add(Owner* owner, Function function) {
    std::erase_if(listeners_, [](const Listener& listener) { return !listener.callback; });
    listeners_.push_back({owner, CallbackOf<Arguments...>(owner, std::move(function))});
  }

  // Removes every listener of that owner.
  void Remove(const Tracked* owner) {
    std::erase_if(listeners_, [owner](const Listener& listener) { return listener.owner == owner; });
  }
  void Clear() { listeners_.clear(); }

  // Calls those who listened when it began, so a listener may add and remove others.
  void Emit(Arguments... arguments) const {
    const std::vector<Listener> snapshot = listeners_;
    for (const Listener& listener : snapshot) Guarded("a listener", [&] { listener.callback(arguments...); });
  }

 private:
  struct Listener {
    const Tracked* owner;
    CallbackOf<Arguments...> callback;
  };

  std::vector<Listener> listeners_;
};

}  // namespace wendle
