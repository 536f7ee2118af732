/*
 * Collects the cells of one explosion as a union, with a separate set for each cause, then turns
 * them into counts per colour. Whatever adds gems goes through AddGemToExplode, which trims shapes
 * to the board. The order of calls matters for the random effects: they pick only gems not
 * gathered yet, so anything added earlier narrows their choice.
 */
#include "battle/rules/board/gem_explosion.h"

#include "base/random.h"

namespace wendle {

void GemExplosion::AddRuns() { AddGemToExplode(BlastKind::Run, grid_.FindRuns()); }

void GemExplosion::ThunderstrikeGems(int count, Random& random) {
  AddRandomGems(BlastKind::Thunderstrike, ZiboGemType::Power, count, random);
}

void GemExplosion::CrossSlashSwapGems(GemSwap swap) {
  const auto [x, y] = swap.to;
  // Step 0 is left out, so the moved gem's own cell is not part of the cross.
  for (const int step : {-2, -1, 1, 2}) {
    AddGemToExplode(BlastKind::CrossSlasher, CellSet::Of({x + step, y + step}) | CellSet::Of({x + step, y - step}));
  }
}

void GemExplosion::SlashSwapGems(GemSwap swap) {
  // Long enough for the largest board; AddGemToExplode cuts the line to the real one.
  constexpr int FAR_EDGE = CellSet::MAX_SIDE - 1;
  const auto [x, y] = swap.to;
  const bool isUpright = swap.from.x == x;
  AddGemToExplode(BlastKind::Slasher,
                  isUpright ? CellSet::Block({x, 0}, {x, FAR_EDGE}) : CellSet::Block({0, y}, {FAR_EDGE, y}));
}

void GemExplosion::BombSwapGems(GemSwap swap) {
  const auto [x, y] = swap.to;
  AddGemToExplode(BlastKind::Bomber, CellSet::Block({x - 1, y - 1}, {x + 1, y + 1}));
}

void GemExplosion::ApplyPrimalEnchant(ZiboGemType gemType, int count, Random& random) {
  AddRandomGems(BlastKind::Enchant, gemType, count, random);
}

void GemExplosion::CrushGems(ZiboGemType gemType, int count, Random& random) {
  AddRandomGems(BlastKind::Crush, gemType, count, random);
}

GemCounts GemExplosion::AccumulateGems() const {
  // Rainbows count only through this bonus: a run of moon, rainbow, moon gives 1 bonus plus 2
  // moons, so 3.
  GemCounts counts = CalculateSpecialGemExplosion();
  for (int color = 0; color < GemColor::COUNT; ++color) {
    counts[color] += (gems_ & grid_.GetGemsByType(GemColor::TypeOf(color))).Count();
  }
  return counts;
}

void GemExplosion::AddGemToExplode(BlastKind kind, CellSet gems) {
  const CellSet onBoard = gems & grid_.Cells();
  gems_ |= onBoard;
  hits_[static_cast<int>(kind)] |= onBoard;
}

void GemExplosion::AddRandomGems(BlastKind kind, ZiboGemType gemType, int count, Random& random) {
  for (int picked = 0; picked < count; ++picked) {
    // Worked out again on each pass, because the last pick has joined gems_ and must not be drawn
    // twice.
    const CellSet candidates = grid_.GetGemsByType(gemType).Without(gems_);
    if (candidates.IsEmpty()) return;
    AddGemToExplode(kind, CellSet::Of(candidates.At(random.Int(0, candidates.Count()))));
  }
}

// A colour gets one gem for each time it explodes beside an exploding rainbow, but no more than there are rainbows.
GemCounts GemExplosion::CalculateSpecialGemExplosion() const {
  const CellSet rainbows = gems_ & grid_.GetGemsByType(ZiboGemType::Rainbow);
  const CellSet colored = gems_.Without(rainbows);
  GemCounts bonus{};
  for (const Cell rainbow : rainbows) {
    for (const Cell neighbour : rainbow.Neighbours()) {
      if (!colored.Contains(neighbour)) continue;
      int& count = bonus[GemColor::IndexOf(grid_.TypeAt(neighbour))];
      // One rainbow beside two moons adds 1 moon, not 2, while two rainbows that both touch one
      // moon add 2.
      if (count < rainbows.Count()) ++count;
    }
  }
  return bonus;
}

}  // namespace wendle
