/*
 * Lets events pace themselves with the battle's single timer: WaitFor starts it and leaves the
 * event progressing, and later steps can ask IsWaiting whether to hold on. The end of the battle
 * cuts that wait short.
 */
#include "battle/rules/events/battle_event.h"

#include "battle/rules/battle.h"

namespace wendle {

bool BattleEvent::WaitFor(float delay) {
  battle_.battleTimer.StartTimer(delay);
  return Wait();
}

bool BattleEvent::IsWaiting() const { return battle_.battleTimer.running && !battle_.IsEnded(); }

EventStateLog BattleEvent::NewLog(BattleEventType type, const PlayerState& source) {
  return {.eventType = EnumName(type),
          .sourcePlayerIndex = source.playerIndex,
          .targetPlayerIndex = source.Opponent().playerIndex};
}

}  // namespace wendle
