// Moves, explosions and the cascade.
#include <algorithm>
#include <utility>

#include "base/numbers.h"
#include "base/random.h"
#include "battle/rules/battle.h"
#include "battle/rules/board/board_state.h"
#include "battle/rules/board/gem_effects.h"
#include "battle/rules/equipment/primal_enchant_helper.h"
#include "battle/rules/events/battle_event_helper.h"
#include "battle/rules/events/board_events.h"
#include "battle/rules/events/turn_events.h"
#include "data/catalogue/equipment_records.h"

namespace wendle {
namespace {

// Adds nothing when no creature has the turn, when it has no enchant, or when the enchant's type
// is not a known name.
void ApplyPrimalEnchant(GemExplosion& explosion, const ZiboState* mover) {
  const auto enchant = mover ? mover->GetPrimalEnchantBase() : nullptr;
  if (!enchant) return;
  if (const auto type = TryParseEnum<PrimalEnchantType>(enchant->type)) {
    explosion.ApplyPrimalEnchant(PrimalEnchantHelper::GetZiboGemTypeByEnchantType(*type), RoundToInt(enchant->factor),
                                 Chance::Game());
  }
}

}  // namespace

bool BoardState::CanSwap(GemSwap swap) const {
  if (!grid_.CheckValidMove(swap)) return false;
  const auto neighbours = swap.from.Neighbours();
  // TypeAt is asked only about a swap that the grid has accepted. Two gems of one kind are
  // refused, as their exchange changes nothing.
  return std::ranges::count(neighbours, swap.to) > 0 && grid_.TypeAt(swap.from) != grid_.TypeAt(swap.to);
}

void BoardState::SwapGems(GemSwap swap) {
  // Both gems are looked up before anything changes. A missing one then throws with the board
  // intact, and after the first ResetFloor two gems share a cell, so a search by cell could find
  // the wrong one.
  GemState& moved = RequireGem(swap.from);
  GemState& other = RequireGem(swap.to);
  postSwap_ = swap;
  grid_ = grid_.Swapped(swap);
  MarkBusy();
  ResetFloor(moved, swap.to);
  ResetFloor(other, swap.from);
  battle_.motion.Swap(moved, other);
}

void BoardState::ExplodeGems() {
  if (gems_.empty()) return;
  GemExplosion explosion(grid_);
  explosion.AddRuns();
  // Explode uses postSwap_ up, so the extras join only the first explosion of a move; in the
  // cascade after it, runs alone count.
  if (postSwap_) AddSwapExtras(explosion, *postSwap_, true);
  if (explosion.Gems().IsEmpty()) {
    FinishCascade();
  } else {
    Explode(explosion);
  }
}

void BoardState::BreakGems(const GemCounts& counts) {
  // Needed even when nothing gets crushed, since CheckAllGemFloored reports only a busy board.
  MarkBusy();
  GemExplosion explosion(grid_);
  for (int color = 0; color < GemColor::COUNT; ++color) {
    explosion.CrushGems(GemColor::TypeOf(color), counts[color], Chance::Game());
  }
  Explode(explosion);
}

void BoardState::CheckMoveResult(BoardMove& move) const {
  if (gems_.empty()) return;
  GemExplosion explosion(grid_.Swapped(move.swap));
  explosion.AddRuns();
  AddSwapExtras(explosion, move.swap, false);
  if (!explosion.Gems().IsEmpty()) move.explodedGemByType = explosion.AccumulateGems();
}

// Thunderstrike and CrossSlasher strike only when a move is played: the computer player does not foresee them.
void BoardState::AddSwapExtras(GemExplosion& explosion, GemSwap swap, bool isPlayed) const {
  const GameModes& modes = battle_.battleState.gameModes;
  if (isPlayed) {
    if (const auto strikes = ModeHelper::GetModeFactor(modes, ModeType::Thunderstrike)) {
      explosion.ThunderstrikeGems(RoundToInt(*strikes), Chance::Game());
    }
    if (ModeHelper::HasMode(modes, ModeType::CrossSlasher)) explosion.CrossSlashSwapGems(swap);
  }
  if (ModeHelper::HasMode(modes, ModeType::Slasher)) explosion.SlashSwapGems(swap);
  if (ModeHelper::HasMode(modes, ModeType::Bomber)) explosion.BombSwapGems(swap);
  ApplyPrimalEnchant(explosion, battle_.battleState.currentZibo);
}

// The order matters: motion is told while the gems are still in the list, and the fall is worked
// out once only the survivors are left. The refill is queued last, behind any events that the gem
// effects add at the back.
void BoardState::Explode(const GemExplosion& explosion) {
  const std::optional<GemSwap> swap = std::exchange(postSwap_, std::nullopt);
  battle_.motion.Explode(explosion, swap);
  RemoveGems(explosion.Gems());
  ActivateGemEffects(battle_, explosion.AccumulateGems(), swap.has_value());
  ResetGemStatus(explosion.Gems());
  BattleEventHelper::EnqueueEvent<RestoreGemsEvent>(battle_);
}

void BoardState::RemoveGems(CellSet cells) {
  const auto explodes = [cells](const GemState& gem) { return cells.Contains(gem.GetCell()); };
  for (const GemState& gem : gems_) {
    if (!explodes(gem)) continue;
    ++explodedCountByX_[gem.gemObject.xPos];
    // This gem will never land, so it must leave the count here or the board could not come to
    // rest.
    if (!gem.isFloored) --fallingCount_;
    battle_.motion.Remove(gem, true);
  }
  std::erase_if(gems_, explodes);
}

// Lets the gems above the gaps fall onto what is left below them.
void BoardState::ResetGemStatus(CellSet exploded) {
  grid_ = emptyGrid_;
  for (GemState& gem : gems_) {
    const Cell cell = gem.GetCell();
    // With rows 0 and 1 of a column gone, the gem in row 4 has two gaps below it and falls to row
    // 2. Its own cell is in the block but not in the exploded set, as exploded gems have left the
    // list.
    const int gapsBelow = (exploded & CellSet::Block({cell.x, 0}, cell)).Count();
    const Cell destination{cell.x, cell.y - gapsBelow};
    grid_.Place(destination, gem.gemObject.gemType);
    // The mark is not cleared here, so a gem that still carries it is loosened again even with no
    // gap below.
    gem.isReset |= gapsBelow > 0;
    if (!gem.isReset) continue;
    ResetFloor(gem, destination);
    battle_.motion.Loosen(gem);
  }
}

void BoardState::FinishCascade() {
  if (!grid_.CheckBoardHasValidMoves()) {
    // The turn is not over yet: isAnimating stays set, and the new gems have to settle first.
    BattleEventHelper::EnqueueEvent<SpawnGemsEvent>(battle_);
    return;
  }
  isReady = true;
  isAnimating = false;
  BattleEventHelper::EnqueueEvent<EndTurnEvent>(battle_);
}

}  // namespace wendle
