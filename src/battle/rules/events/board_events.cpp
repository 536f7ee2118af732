/*
 * Passes each stage of the board's cycle to the board state, and queues the explosion once all
 * gems have landed.
 */
#include "battle/rules/events/board_events.h"

#include "battle/rules/events/battle_event_helper.h"

namespace wendle {

bool SpawnGemsEvent::StartEvent() {
  battle_.battleState.board.SpawnGems();
  return Complete();
}

bool CheckGemFlooredEvent::StartEvent() {
  // Answering true while still progressing makes EndEvent look at once. If gems are still falling,
  // the event stays unfinished, and the inherited ProgressEvent leads to the second and last look.
  Wait();
  return true;
}

void CheckGemFlooredEvent::EndEvent() {
  if (!battle_.battleState.board.CheckAllGemFloored()) return;
  BattleEventHelper::EnqueueEvent<ExplodeGemsEvent>(battle_);
  Complete();
}

bool ExplodeGemsEvent::StartEvent() {
  battle_.battleState.board.ExplodeGems();
  return Complete();
}

bool RestoreGemsEvent::StartEvent() {
  battle_.battleState.board.RestoreGems();
  return Complete();
}

}  // namespace wendle
