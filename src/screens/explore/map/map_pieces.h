// The parts of the exploration map that its layout builds and its moves animate.
#pragma once

#include <string_view>

namespace wendle {

class LandExploreLootNodeController;
class LandExploreMapNodeController;
class Component;
class Node;

// "Cell_x_y": a button with the thirteen looks of a cell, one shown at a time.
LandExploreMapNodeController& BuildExploreCell(Node& board, int x, int y, float size);
// "Loot": the item's picture and amount.
LandExploreLootNodeController& BuildExploreLootRow(Node& list);

// Stands the walker on the cell at that place of a grid that the board centres, cells `stride` apart. It is placed
// from the middle, where the walker is anchored, so that it stays on the cell whatever size the window gives the board.
void StandWalkerOn(Node& walker, int x, int y, int columns, int rows, float stride);
// Hops from where it stands to the cell.
void WalkTo(Component& runner, Node& walker, const Node& cell);
// A copy of the picture flies from the cell to the loot row, where it lands.
void FlyLoot(Component& runner, Node& layer, const Node& from, const Node& to, std::string_view picture);
// A heart with the change rises from the walker.
void ShowHearts(Node& walker, int change);

}  // namespace wendle
