/*
 * Steps the battle from one stage to the next; each event does its work in StartEvent and
 * completes there.
 */
#include "battle/rules/events/turn_events.h"

#include "battle/rules/events/battle_event_helper.h"
#include "battle/rules/events/trigger_events.h"

namespace wendle {

bool InitializeBattleEvent::StartEvent() {
  battle_.battleState.InitializeBattle();
  return Complete();
}

bool EndTurnEvent::StartEvent() {
  // Without a current side there is nobody to trigger, but the next player's event is queued all
  // the same.
  if (PlayerState* side = battle_.battleState.currentPlayer) {
    // Queued as immediate, so the side's end-of-turn triggers come before the turn passes on.
    BattleEventHelper::EnqueueImmediateEvent<TriggerEvent>(battle_, TriggerEventType::EndTurn, *side);
  }
  BattleEventHelper::EnqueueEvent<NextPlayerEvent>(battle_);
  return Complete();
}

bool NextPlayerEvent::StartEvent() {
  if (!battle_.IsEnded()) battle_.battleState.NextZibo();
  return Complete();
}

bool SkillCastEvent::StartEvent() {
  if (battle_.IsEnded()) return Complete();
  ++ziboState_.playerState->playerUseSkill;
  battle_.battleState.InitiateSkillCast(ziboState_);
  return Complete();
}

bool AddComboEvent::StartEvent() {
  battle_.battleState.AddCombo(count_);
  battle_.presenter.RefreshCombo();
  return Complete();
}

bool BattleEndGameEvent::StartEvent() {
  battle_.host.OnShowEnd();
  return Complete();
}

}  // namespace wendle
