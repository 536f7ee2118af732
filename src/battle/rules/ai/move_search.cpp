#include "battle/rules/ai/move_search.h"

#include <cstdint>
#include <functional>
#include <numeric>

#include "battle/rules/board/board_state.h"

namespace wendle {
namespace {

std::optional<GemSwap> FindAnyMove(const BoardState& board) {
  for (const GemState& gem : board.Gems()) {
    if (const auto swap = board.Grid().CheckGemMoves(gem.GetCell())) return swap;
  }
  return std::nullopt;
}

// Where two gems of the line are of one kind, tries to move the third. A rainbow is a kind of its own here.
std::optional<GemSwap> CompleteLine(const GemGrid& grid, Cell first, Cell centre, Cell last) {
  if (!grid.Contains(first) || !grid.Contains(last)) return std::nullopt;
  if (grid.TypeAt(first) == grid.TypeAt(centre)) return grid.CheckGemMoves(last);
  if (grid.TypeAt(first) == grid.TypeAt(last)) return grid.CheckGemMoves(centre);
  if (grid.TypeAt(last) == grid.TypeAt(centre)) return grid.CheckGemMoves(first);
  return std::nullopt;
}

std::int64_t CheckBoardMoveValue(const BoardState& board, GemSwap swap, const GemCounts& multiplierPerType) {
  BoardMove move{swap};
  board.CheckMoveResult(move);
  const GemCounts exploded = move.explodedGemByType.value_or(GemCounts{});
  return std::inner_product(exploded.begin(), exploded.end(), multiplierPerType.begin(), std::int64_t{0}, std::plus<>(),
                            std::multiplies<std::int64_t>());
}

}  // namespace

std::optional<GemSwap> AutoFindMove(const BoardState& board) {
  for (const GemState& gem : board.Gems()) {
    const Cell centre = gem.GetCell();
    const auto [left, right, lower, upper] = centre.Neighbours();
    if (const auto swap = CompleteLine(board.Grid(), left, centre, right)) return swap;
    if (const auto swap = CompleteLine(board.Grid(), upper, centre, lower)) return swap;
  }
  // Only moves that need a rainbow are left.
  return FindAnyMove(board);
}

std::optional<GemSwap> AutoFindBestMove(const BoardState& board, const GemCounts& multiplierPerType) {
  std::optional<GemSwap> best;
  std::int64_t bestValue = -1;
  for (const GemState& gem : board.Gems()) {
    for (const Cell neighbour : gem.GetCell().Neighbours()) {
      const GemSwap swap{gem.GetCell(), neighbour};
      if (!board.Grid().CheckValidMove(swap)) continue;
      const std::int64_t value = CheckBoardMoveValue(board, swap, multiplierPerType);
      if (value <= bestValue) continue;
      best = swap;
      bestValue = value;
    }
  }
  // Negative multipliers can make every move worthless, and a turn cannot be passed.
  return best ? best : FindAnyMove(board);
}

}  // namespace wendle
