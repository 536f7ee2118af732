// Gathers the gems of one explosion and counts what they are worth, for real moves and for the ones the computer tries.
#pragma once

#include <array>

#include "battle/rules/board/gem_grid.h"

namespace wendle {

class Random;

// Why a gem explodes.
enum class BlastKind { Run, Thunderstrike, CrossSlasher, Slasher, Bomber, Enchant, Crush };

class GemExplosion {
 public:
  explicit GemExplosion(const GemGrid& grid) : grid_(grid) {}

  void AddRuns();
  // Random power gems.
  void ThunderstrikeGems(int count, Random& random);
  // The diagonals of the moved gem, two cells long.
  void CrossSlashSwapGems(GemSwap swap);
  // The moved gem's column after an upright swap, and otherwise its row.
  void SlashSwapGems(GemSwap swap);
  // The three by three block around the moved gem.
  void BombSwapGems(GemSwap swap);
  void ApplyPrimalEnchant(ZiboGemType gemType, int count, Random& random);
  void CrushGems(ZiboGemType gemType, int count, Random& random);

  // Every gem that explodes.
  CellSet Gems() const { return gems_; }
  // The gems that one cause reaches. Several causes may reach the same gem.
  CellSet GemsHitBy(BlastKind kind) const { return hits_[static_cast<int>(kind)]; }
  // The board as it was before anything exploded.
  const GemGrid& Grid() const { return grid_; }

  // The exploding gems of each colour, with the bonus that rainbows give.
  GemCounts AccumulateGems() const;

 private:
  static constexpr int BLAST_KIND_COUNT = static_cast<int>(BlastKind::Crush) + 1;

  void AddGemToExplode(BlastKind kind, CellSet gems);
  void AddRandomGems(BlastKind kind, ZiboGemType gemType, int count, Random& random);
  GemCounts CalculateSpecialGemExplosion() const;

  GemGrid grid_;
  CellSet gems_;
  std::array<CellSet, BLAST_KIND_COUNT> hits_;
};

}  // namespace wendle
