// The way in for one side's moves, whether a person or the computer chooses them.
#pragma once

#include "battle/rules/ai/computer_player.h"
#include "battle/rules/board/cell.h"

namespace wendle {

class Battle;
class PlayerState;
class ZiboState;

class BattleInput {
 public:
  BattleInput(Battle& battle, PlayerState& player);
  BattleInput(const BattleInput&) = delete;
  BattleInput& operator=(const BattleInput&) = delete;

  // Whether this side may move now. The rules switch it.
  bool IsActive() const { return isActive_; }
  void SetActive(bool isActive);

  // Both are refused, and change nothing, while the input is off or the rules do not allow them. When one is accepted
  // the input goes off until the rules give it back.
  bool TrySwap(GemSwap swap);
  bool TryCast(const ZiboState& creature);
  // The creature is this side's, it has the turn, its skill is paid for and the input is on.
  bool CanCast(const ZiboState& creature) const;

  // The gem that the computer has picked up and is about to swap.
  std::optional<Cell> MarkedGem() const { return isActive_ && isAuto ? computer.MarkedGem() : std::nullopt; }

  void Step(float deltaTime) {
    if (isActive_ && isAuto) computer.Step(deltaTime);
  }

  // The computer plays this side. May change at any time.
  bool isAuto = false;
  ComputerPlayer computer;

 private:
  Battle& battle_;
  PlayerState& player_;
  bool isActive_ = false;
};

}  // namespace wendle
