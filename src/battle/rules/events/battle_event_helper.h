// Makes an event and queues it in one go.
#pragma once

#include <memory>
#include <utility>

#include "battle/rules/battle.h"

namespace wendle::BattleEventHelper {

// Runs after everything that waits already.
template <class Event, class... Arguments>
void EnqueueEvent(Battle& battle, Arguments&&... arguments) {
  battle.EnqueueEvent(std::make_unique<Event>(battle, std::forward<Arguments>(arguments)...));
}

// Runs next, ahead even of the event whose step this is. Several of them therefore run last first.
template <class Event, class... Arguments>
void EnqueueImmediateEvent(Battle& battle, Arguments&&... arguments) {
  battle.EnqueueImmediateEvent(std::make_unique<Event>(battle, std::forward<Arguments>(arguments)...));
}

}  // namespace wendle::BattleEventHelper
