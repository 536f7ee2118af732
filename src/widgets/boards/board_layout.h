// The row of a leaderboard, built for the columns of its board.
#pragma once

#include <vector>

#include "widgets/boards/board_panel.h"

namespace wendle {

// "BoardRow", with "Text_Rank", "Image_Profile", "Text_Nickname" and one label per column.
BoardRow& BuildBoardRow(Node& parent, const std::vector<BoardColumn>& columns);

}  // namespace wendle
