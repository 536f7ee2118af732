// The gem board of a battle: filling it, moves, explosions and the cascades that follow.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "battle/rules/board/board_move.h"
#include "battle/rules/board/gem_explosion.h"
#include "battle/rules/board/gem_spawner.h"
#include "battle/rules/board/gem_state.h"

namespace wendle {

class Battle;

class BoardState {
 public:
  BoardState(Battle& battle, const BoardRules& rules);

  const BoardRules& Rules() const { return rules_; }
  // In the order of their creation.
  const std::vector<GemState>& Gems() const { return gems_; }
  const GemGrid& Grid() const { return grid_; }
  // Null where there is none. Valid until the board next changes.
  const GemState* GemAt(Cell cell) const;
  const GemCounts& SpawnWeights() const { return spawner_.Weights(); }

  // Adds both sides' passive modifiers to the spawn weights.
  void SetupBoardModifiers();
  void AddPowerBlockModifiers(int count);

  // Fills the board anew, if it can without a run and with a move.
  void SpawnGems();
  // Replaces every gem by those of a full grid, and lets them fall into place.
  void DropBoard(const GemGrid& grid);

  // Reports that a gem has come to rest in its cell. Ignored for a gem that is gone or at rest.
  void Land(GemId id);
  void LandAllGems();
  // True once for each time that the whole board comes to rest.
  bool CheckAllGemFloored();

  // The rule for a player's move: two neighbours of different kinds whose exchange makes a run.
  bool CanSwap(GemSwap swap) const;
  // Starts a move without asking whether it is allowed.
  void SwapGems(GemSwap swap);
  // One search for runs. It explodes them; failing that it ends the turn, or has a board without a move filled anew.
  void ExplodeGems();
  // Explodes random gems, so many of each colour, and lets the cascade end the turn.
  void BreakGems(const GemCounts& counts);
  // Drops new gems into the gaps.
  void RestoreGems();

  // Scores the explosion that the move itself would cause, without its cascade. The board stays as it is.
  void CheckMoveResult(BoardMove& move) const;

  // The gems that have appeared: moon, star, sun, power, rainbow.
  std::array<int, GemColor::COUNT_WITH_RAINBOW> gemStats{};
  // The battle has stopped, and the board reports no further settling.
  bool isEnded = false;
  // The board has settled, and that has been reported.
  bool isReady = false;
  // Gems are moving or about to move.
  bool isAnimating = false;

 private:
  GemGrid RandomizeBoard() const;
  void ClearBoard();
  void CreateGem(ZiboGemType gemType, Cell cell, int startHeight);
  GemState& RequireGem(Cell cell);
  void ResetFloor(GemState& gem, Cell destination);
  void Settle(GemState& gem);
  void MarkBusy();

  void AddSwapExtras(GemExplosion& explosion, GemSwap swap, bool isPlayed) const;
  void Explode(const GemExplosion& explosion);
  void RemoveGems(CellSet cells);
  void ResetGemStatus(CellSet exploded);
  void FinishCascade();

  Battle& battle_;
  BoardRules rules_;
  GemSpawner spawner_;
  GemGrid emptyGrid_;
  GemGrid grid_;
  std::vector<GemState> gems_;
  GemId nextGemId_ = 1;
  int fallingCount_ = 0;
  std::array<int, CellSet::MAX_SIDE> explodedCountByX_{};
  // The move being resolved, until its first explosion.
  std::optional<GemSwap> postSwap_;
};

}  // namespace wendle
