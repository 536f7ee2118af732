// How gems come onto the board and settle.
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/random.h"
#include "battle/rules/battle.h"
#include "battle/rules/board/board_state.h"
#include "battle/rules/events/battle_event_helper.h"
#include "battle/rules/events/board_events.h"

namespace wendle {
namespace {

// New gems start this many rows apart, above the board.
constexpr int DROP_SPACING = 4;

// On a board of 6 rows the first gem of a column starts at 10 and the next at 14, so each begins
// above the top row and apart from the one before.
int StartHeight(const BoardRules& rules, int placeInColumn) {
  return rules.yCount + DROP_SPACING * (placeInColumn + 1);
}

}  // namespace

BoardState::BoardState(Battle& battle, const BoardRules& rules)
    : battle_(battle), rules_(rules), spawner_(rules), emptyGrid_(rules), grid_(emptyGrid_) {
  // A refill only replaces what was removed, so the list never outgrows the cells and needs no
  // further allocation.
  gems_.reserve(grid_.Cells().Count());
}

const GemState* BoardState::GemAt(Cell cell) const {
  const auto gem = std::ranges::find(gems_, cell, &GemState::GetCell);
  return gem == gems_.end() ? nullptr : &*gem;
}

GemState& BoardState::RequireGem(Cell cell) {
  const auto gem = std::ranges::find(gems_, cell, &GemState::GetCell);
  if (gem == gems_.end()) throw std::out_of_range("No gem lies in this cell.");
  return *gem;
}

void BoardState::SetupBoardModifiers() {
  const BoardModifier passive = battle_.battleState.GetPassiveBoardModifiers();
  // This adds to the weights, so a second call would count the passives twice.
  for (int color = 0; color < GemColor::COUNT; ++color) spawner_.AddWeight(color, passive.gemModifiers[color]);
}

void BoardState::AddPowerBlockModifiers(int count) { spawner_.AddWeight(GemColor::POWER, count); }

void BoardState::SpawnGems() {
  GemGrid grid = RandomizeBoard();
  // The first board counts as a try: with maxRespawn at 1000 up to 999 more follow, and the last
  // of them is used unchecked.
  for (int tries = 1; tries < rules_.maxRespawn && !grid.CheckValidBoard(); ++tries) grid = RandomizeBoard();
  DropBoard(grid);
}

GemGrid BoardState::RandomizeBoard() const {
  Random& random = Chance::Game();
  GemGrid grid = emptyGrid_;
  for (const Cell cell : grid.Cells()) grid.Place(cell, spawner_.RandomizeGemTemplate(random));
  return grid;
}

void BoardState::DropBoard(const GemGrid& grid) {
  // The grid passed in must not be this board's own, which is emptied here before the gems are
  // read from it.
  ClearBoard();
  for (const Cell cell : emptyGrid_.Cells()) CreateGem(grid.TypeAt(cell), cell, StartHeight(rules_, cell.y));
  MarkBusy();
}

void BoardState::ClearBoard() {
  for (const GemState& gem : gems_) battle_.motion.Remove(gem, false);
  gems_.clear();
  grid_ = emptyGrid_;
  // Removed gems never land, so an old falling count would keep the board from settling, and old
  // gap counts would overfill columns at the next refill.
  fallingCount_ = 0;
  explodedCountByX_ = {};
}

void BoardState::RestoreGems() {
  for (int x = 0; x < rules_.xCount; ++x) {
    const int missing = std::exchange(explodedCountByX_[x], 0);
    for (int i = 0; i < missing; ++i) {
      // ResetGemStatus has packed the rest of the column downwards, so the gaps are on top: with 6
      // rows and 2 missing, the new gems take rows 4 and 5.
      const Cell cell{x, rules_.yCount - missing + i};
      CreateGem(spawner_.RandomizeGemTemplate(Chance::Game()), cell, StartHeight(rules_, i));
    }
  }
  MarkBusy();
  // A crush may have found nothing to crush. No landing follows then, and the cascade must still end.
  if (fallingCount_ == 0) BattleEventHelper::EnqueueEvent<CheckGemFlooredEvent>(battle_);
}

void BoardState::CreateGem(ZiboGemType gemType, Cell cell, int startHeight) {
  // Ids are not reused, so a late Land for a removed gem cannot hit a new one.
  gems_.push_back({.id = nextGemId_++, .gemObject = {gemType, cell.x, cell.y}});
  grid_.Place(cell, gemType);
  ++gemStats[GemColor::IndexOf(gemType)];
  ++fallingCount_;
  battle_.motion.Drop(gems_.back(), startHeight);
}

void BoardState::ResetFloor(GemState& gem, Cell destination) {
  gem.gemObject.xPos = destination.x;
  gem.gemObject.yPos = destination.y;
  // A gem still on its way is counted already; only one that was at rest adds to the count.
  if (std::exchange(gem.isFloored, false)) ++fallingCount_;
}

void BoardState::MarkBusy() {
  isReady = false;
  isAnimating = true;
}

void BoardState::Land(GemId id) {
  const auto gem = std::ranges::find(gems_, id, &GemState::id);
  if (gem != gems_.end()) Settle(*gem);
}

void BoardState::LandAllGems() {
  if (fallingCount_ == 0) return;
  for (GemState& gem : gems_) Settle(gem);
}

void BoardState::Settle(GemState& gem) {
  if (std::exchange(gem.isFloored, true)) return;
  --fallingCount_;
  // Each landing asks for a check. Only one made with no gem falling can succeed, and isReady then
  // turns the others away.
  BattleEventHelper::EnqueueEvent<CheckGemFlooredEvent>(battle_);
}

bool BoardState::CheckAllGemFloored() {
  if (isEnded || isReady || !isAnimating || fallingCount_ > 0) return false;
  // Gaps that wait for their refill: the gems that are left may well be at rest.
  if (std::ssize(gems_) < rules_.xCount * rules_.yCount) return false;
  isReady = true;
  return true;
}

}  // namespace wendle
