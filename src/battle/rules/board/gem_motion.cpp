/*
 * Asks the board to land its gems on every tick, whatever time has passed.
 */
#include "battle/rules/board/gem_motion.h"

#include "battle/rules/board/board_state.h"

namespace wendle {

void GemMotion::Advance(BoardState& board, float) { board.LandAllGems(); }

}  // namespace wendle
