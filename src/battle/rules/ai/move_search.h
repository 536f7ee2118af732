// How the computer player finds a swap. Both searches find one whenever there is one, and neither allocates.
#pragma once

#include <optional>

#include "battle/rules/board/cell.h"
#include "battle/rules/board/gem_colors.h"

namespace wendle {

class BoardState;

// The first swap that completes a line in which two gems are alike.
std::optional<GemSwap> AutoFindMove(const BoardState& board);
// The swap whose own explosion is worth the most; of equals, the one whose gem is the oldest.
std::optional<GemSwap> AutoFindBestMove(const BoardState& board, const GemCounts& multiplierPerType);

}  // namespace wendle
