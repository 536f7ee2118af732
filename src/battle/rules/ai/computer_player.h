// Plays one side through its input: casts when it wants to, and otherwise finds a swap and makes it after two pauses.
#pragma once

#include <optional>
#include <vector>

#include "battle/rules/ai/ai_priority.h"
#include "battle/rules/board/cell.h"

namespace wendle {

class BattleInput;
class BattleState;
class PlayerState;
class ZiboState;

class ComputerPlayer {
 public:
  ComputerPlayer(const BattleState& battleState, const PlayerState& player, BattleInput& input)
      : battleState_(battleState), player_(player), input_(input) {}

  // One frame in which the side may move.
  void Step(float deltaTime);
  // Plays this move after the usual pauses.
  void SetMove(GemSwap swap);
  void ForgetMove();
  std::optional<Cell> MarkedGem() const;

  // Set it before the first turn: the creatures' priorities are worked out once.
  AIType aiType = AIType::Easy;
  // Seconds until the chosen gem is marked, and from then until the swap.
  float selectDelayTime = 2.0f;
  float swapDelayTime = 1.0f;

 private:
  const AIPriority& GetCurrentAIPriority(const ZiboState& creature);
  bool AutoSkill(const ZiboState& creature, SkillAIType skillAIType);
  void FindMove(const AIPriority& priority);
  void AutoPlayMove(float deltaTime);

  const BattleState& battleState_;
  const PlayerState& player_;
  BattleInput& input_;
  // By slot.
  std::vector<AIPriority> priorities_;
  std::optional<GemSwap> move_;
  bool isPlayingMove_ = false;
  float currTimer_ = 0;
};

}  // namespace wendle
