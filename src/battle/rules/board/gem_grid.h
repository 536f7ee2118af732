// Which kind of gem lies in which cell: a small value that is copied to try a move, with the tests for runs and moves.
#pragma once

#include <array>
#include <optional>

#include "battle/rules/board/board_rules.h"
#include "battle/rules/board/cell.h"

namespace wendle {

class GemGrid {
 public:
  // An empty grid. Throws std::invalid_argument for a size that a CellSet cannot hold.
  explicit GemGrid(const BoardRules& rules);

  CellSet Cells() const { return cells_; }
  bool Contains(Cell cell) const { return cells_.Contains(cell); }

  // The cell must be empty.
  void Place(Cell cell, ZiboGemType gemType);
  // Throws std::out_of_range for a cell without a gem.
  ZiboGemType TypeAt(Cell cell) const;
  // For Random, every gem.
  CellSet GetGemsByType(ZiboGemType gemType) const;
  GemGrid Swapped(GemSwap swap) const;

  // Every gem that is part of a matching line of three. Rainbows count as any kind.
  CellSet FindRuns() const;
  // Whether the board holds a run anywhere once the two cells, neighbours or not, are exchanged.
  bool CheckValidMove(GemSwap swap) const;
  // The first swap of this gem with a neighbour that makes a run.
  std::optional<GemSwap> CheckGemMoves(Cell gem) const;
  // Looks only at lines in which two gems agree already, so it overlooks some moves that need a rainbow.
  bool CheckBoardHasValidMoves() const;
  // No run yet, and a move to make one.
  bool CheckValidBoard() const { return FindRuns().IsEmpty() && CheckBoardHasValidMoves(); }

 private:
  CellSet CheckMinMatch(CellSet first, CellSet second, CellSet third) const;
  bool CanCompleteLine(Cell first, Cell centre, Cell last) const;

  std::array<CellSet, GemColor::COUNT_WITH_RAINBOW> gems_;
  CellSet cells_;
  // The cells that can be the middle of a line.
  CellSet rowCentres_;
  CellSet columnCentres_;
  int minExplode_;
};

}  // namespace wendle
