// Starts a battle of any type against the development server, and plays or decides it.
#pragma once

#include <optional>

#include "battle/rules/battle.h"
#include "support/game/game.h"

namespace wendle {

class BattleDriver {
 public:
  explicit BattleDriver(Game& game);

  // From the lobby, as the screen of that type would. Does not wait for the battle.
  void Launch(BattleType battleType, int stageNo = 1);
  // The same, and waits until it is the player's turn.
  void Start(BattleType battleType, int stageNo = 1);
  bool AwaitTurn();
  // The same on AUTO and FAST, with health enough on both sides that nobody falls, so that the battle runs as long as
  // it is played.
  void StartEndless(BattleType battleType);

  Battle& GetBattle() const;
  Vec2 PlaceOf(Cell cell) const;
  GemSwap BestMove() const;
  void Drag(GemSwap swap) { game_.Drag(PlaceOf(swap.from), PlaceOf(swap.to)); }

  // As if the deciding hit had just landed.
  void Decide(bool playerWins);

 private:
  void ChooseDojo();
  void LaunchRaid();

  Game& game_;
};

}  // namespace wendle
