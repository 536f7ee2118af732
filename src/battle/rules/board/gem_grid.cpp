/*
 * Stores the board as one CellSet per gem kind, so runs are found by shifting and intersecting
 * whole sets instead of walking the cells. A move is tried by copying the grid with two cells
 * exchanged and looking for runs in the copy. A run anywhere in the copy counts, so the move
 * checks tell something about the swap only if the board had no run before it.
 */
#include "battle/rules/board/gem_grid.h"

#include <algorithm>
#include <stdexcept>

namespace wendle {

GemGrid::GemGrid(const BoardRules& rules) : minExplode_(rules.minExplode) {
  if (std::min(rules.xCount, rules.yCount) < 1 || std::max(rules.xCount, rules.yCount) > CellSet::MAX_SIDE) {
    throw std::invalid_argument("Unsupported board size.");
  }
  const int right = rules.xCount - 1;
  const int top = rules.yCount - 1;
  cells_ = CellSet::Block({0, 0}, {right, top});
  // The centre of a line needs a neighbour on both sides: on a board 6 wide, x goes from 1 to 4
  // here.
  rowCentres_ = CellSet::Block({1, 0}, {right - 1, top});
  columnCentres_ = CellSet::Block({0, 1}, {right, top - 1});
}

void GemGrid::Place(Cell cell, ZiboGemType gemType) { gems_[GemColor::IndexOf(gemType)] |= CellSet::Of(cell); }

ZiboGemType GemGrid::TypeAt(Cell cell) const {
  const CellSet wanted = CellSet::Of(cell);
  for (int color = 0; color < GemColor::COUNT_WITH_RAINBOW; ++color) {
    if (gems_[color].Overlaps(wanted)) return GemColor::TypeOf(color);
  }
  throw std::out_of_range("No gem lies in this cell.");
}

CellSet GemGrid::GetGemsByType(ZiboGemType gemType) const {
  if (gemType != ZiboGemType::Random) return gems_[GemColor::IndexOf(gemType)];
  CellSet all;
  for (const CellSet gems : gems_) all |= gems;
  return all;
}

GemGrid GemGrid::Swapped(GemSwap swap) const {
  const CellSet from = CellSet::Of(swap.from);
  const CellSet to = CellSet::Of(swap.to);
  GemGrid swapped = *this;
  for (CellSet& gems : swapped.gems_) {
    // A set that holds exactly one of the two cells has both flipped, which moves its gem across.
    // A set that holds both or neither stays as it is.
    if (gems.Overlaps(from) != gems.Overlaps(to)) gems = gems ^ from ^ to;
  }
  return swapped;
}

// The cells that at least `minExplode` of the three sets hold.
CellSet GemGrid::CheckMinMatch(CellSet first, CellSet second, CellSet third) const {
  if (minExplode_ == 3) return first & second & third;
  if (minExplode_ == 2) return (first & second) | (second & third) | (first & third);
  // Above 3 nothing ever matches, and at 1 or less a single gem is enough.
  return minExplode_ > 3 ? CellSet() : first | second | third;
}

CellSet GemGrid::FindRuns() const {
  CellSet across;
  CellSet upright;
  for (int color = 0; color < GemColor::COUNT; ++color) {
    const CellSet alike = gems_[color] | gems_[GemColor::RAINBOW];
    across |= CheckMinMatch(alike.MovedRight(), alike, alike.MovedLeft());
    upright |= CheckMinMatch(alike.MovedUp(), alike, alike.MovedDown());
  }
  across = across & rowCentres_;
  upright = upright & columnCentres_;
  // Spreads each centre to its whole line: centres 2 and 3 give cells 1 to 4. With a minimum of 2,
  // this takes in the third cell even if its gem differs.
  return across | across.MovedLeft() | across.MovedRight() | upright | upright.MovedDown() | upright.MovedUp();
}

bool GemGrid::CheckValidMove(GemSwap swap) const {
  return Contains(swap.from) && Contains(swap.to) && !Swapped(swap).FindRuns().IsEmpty();
}

std::optional<GemSwap> GemGrid::CheckGemMoves(Cell gem) const {
  for (const Cell neighbour : gem.Neighbours()) {
    if (CheckValidMove({gem, neighbour})) return GemSwap{gem, neighbour};
  }
  return std::nullopt;
}

bool GemGrid::CheckBoardHasValidMoves() const {
  for (const Cell centre : GetGemsByType(ZiboGemType::Random)) {
    // CanCompleteLine reads all three gems of a line, and TypeAt throws for an empty cell, so the
    // board must be filled first.
    const auto [left, right, lower, upper] = centre.Neighbours();
    if (rowCentres_.Contains(centre) && CanCompleteLine(left, centre, right)) return true;
    if (columnCentres_.Contains(centre) && CanCompleteLine(upper, centre, lower)) return true;
  }
  return false;
}

// Where two gems of the line agree, tries to move the third.
bool GemGrid::CanCompleteLine(Cell first, Cell centre, Cell last) const {
  constexpr ZiboGemType RAINBOW = ZiboGemType::Rainbow;
  const ZiboGemType firstType = TypeAt(first);
  const ZiboGemType centreType = TypeAt(centre);
  const ZiboGemType lastType = TypeAt(last);
  // Only the first pair that agrees is followed up: moon, moon, sun tries to move the last gem,
  // and moon, sun, moon the centre.
  if (centreType == RAINBOW || firstType == centreType || firstType == RAINBOW) return CheckGemMoves(last).has_value();
  if (lastType == firstType || lastType == RAINBOW) return CheckGemMoves(centre).has_value();
  return lastType == centreType && CheckGemMoves(first).has_value();
}

}  // namespace wendle
