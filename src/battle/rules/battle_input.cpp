/*
 * Checks a swap or a cast against the rules, switches the input off, then hands a swap straight to
 * the board and a cast to the back of the event queue.
 */
#include "battle/rules/battle_input.h"

#include <utility>

#include "battle/rules/battle.h"
#include "battle/rules/events/battle_event_helper.h"
#include "battle/rules/events/turn_events.h"

namespace wendle {

BattleInput::BattleInput(Battle& battle, PlayerState& player)
    : computer(battle.battleState, player, *this), battle_(battle), player_(player) {}

void BattleInput::SetActive(bool isActive) {
  // Done even when the input was on already, whereas the host hears only of a real change.
  if (isActive) computer.ForgetMove();
  if (std::exchange(isActive_, isActive) != isActive) battle_.host.OnInputChanged(player_, isActive);
}

bool BattleInput::TrySwap(GemSwap swap) {
  BoardState& board = battle_.battleState.board;
  if (!isActive_ || !board.CanSwap(swap)) return false;
  SetActive(false);
  board.SwapGems(swap);
  return true;
}

bool BattleInput::CanCast(const ZiboState& creature) const {
  return isActive_ && &creature == battle_.battleState.currentZibo && creature.playerState == &player_ &&
         creature.skillReady;
}

bool BattleInput::TryCast(const ZiboState& creature) {
  if (!CanCast(creature)) return false;
  SetActive(false);
  // CanCast has checked that currentZibo is this very creature; it is reached this way without the
  // parameter's const.
  BattleEventHelper::EnqueueEvent<SkillCastEvent>(battle_, *battle_.battleState.currentZibo);
  return true;
}

}  // namespace wendle
