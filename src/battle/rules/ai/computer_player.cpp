/*
 * Drives one side frame by frame. Each Step with a current creature first tries to cast its skill,
 * and failing that either advances the pending swap or searches for one. A found swap waits in
 * move_ through two phases, told apart by isPlayingMove_ and timed by currTimer_.
 */
#include "battle/rules/ai/computer_player.h"

#include "base/random.h"
#include "battle/rules/ai/move_search.h"
#include "battle/rules/battle_input.h"
#include "battle/rules/state/battle_state.h"

namespace wendle {

void ComputerPlayer::Step(float deltaTime) {
  const ZiboState* creature = battleState_.currentZibo;
  if (!creature) return;
  const AIPriority& priority = GetCurrentAIPriority(*creature);
  if (AutoSkill(*creature, priority.skillAIType)) return;
  if (move_) {
    AutoPlayMove(deltaTime);
  } else {
    FindMove(priority);
  }
}

void ComputerPlayer::SetMove(GemSwap swap) {
  move_ = swap;
  isPlayingMove_ = false;
  currTimer_ = selectDelayTime;
}

void ComputerPlayer::ForgetMove() {
  move_.reset();
  // Both are cleared together, because MarkedGem reads move_ whenever isPlayingMove_ is set.
  isPlayingMove_ = false;
}

std::optional<Cell> ComputerPlayer::MarkedGem() const {
  return isPlayingMove_ ? std::optional(move_->from) : std::nullopt;
}

const AIPriority& ComputerPlayer::GetCurrentAIPriority(const ZiboState& creature) {
  // Filled once, so the returned references stay valid. A creature's ziboIndex must match its
  // place in the side's list.
  if (priorities_.empty()) {
    for (const ZiboState& slot : player_.zibos) priorities_.push_back(CalculateAIPriority(aiType, slot.config));
  }
  return priorities_.at(creature.ziboIndex);
}

bool ComputerPlayer::AutoSkill(const ZiboState& creature, SkillAIType skillAIType) {
  if (skillAIType == SkillAIType::Never || !input_.CanCast(creature)) return false;
  // A skill that costs nothing never grows dearer, and would be cast for ever.
  if (creature.skillCastCount > 0 && !creature.finalSkillRequirement.HasValues()) return false;
  // Drawn anew at each Step, so a refusal holds for that frame only.
  if (skillAIType == SkillAIType::Random && Chance::Game().Int(0, 2) != 1) return false;
  return input_.TryCast(creature);
}

void ComputerPlayer::FindMove(const AIPriority& priority) {
  const BoardState& board = battleState_.board;
  const auto swap = aiType == AIType::Easy ? AutoFindMove(board) : AutoFindBestMove(board, priority.multiplierPerType);
  if (swap) SetMove(*swap);
}

void ComputerPlayer::AutoPlayMove(float deltaTime) {
  currTimer_ -= deltaTime;
  if (currTimer_ > 0) return;
  if (!isPlayingMove_) {
    isPlayingMove_ = true;
    // With the default times and steps of 0.5 seconds, the gem is marked on the fourth step after
    // the search and swapped on the sixth.
    currTimer_ = swapDelayTime;
    return;
  }
  input_.TrySwap(*move_);
  // The move is dropped whatever TrySwap did, so the next Step that casts nothing searches the
  // board as it then is.
  ForgetMove();
}

}  // namespace wendle
