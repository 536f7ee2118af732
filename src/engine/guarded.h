// The net under hooks, handlers and routines: an exception is logged and the game goes on.
#pragma once

#include <string_view>
#include <typeinfo>

namespace wendle {

// Call it from a catch block. `owner` is the type whose code failed, where that is known.
void LogCaughtException(std::string_view activity, const std::type_info* owner);

template <class Action>
void Guarded(std::string_view activity, Action&& action, const std::type_info* owner = nullptr) {
  try {
    action();
  } catch (...) {
    LogCaughtException(activity, owner);
  }
}

}  // namespace wendle
