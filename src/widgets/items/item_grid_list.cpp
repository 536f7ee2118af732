#include "widgets/items/item_grid_list.h"

#include "engine/nodes/node.h"
#include "engine/ui/scroll_view.h"
#include "widgets/grid/virtualized_grid_view.h"

namespace wendle {

namespace {

Node* ShownCell(VirtualizedGridView& grid, int index) {
  Node* found = nullptr;
  grid.ForEachVisibleCell([&found, index](Node& cell, int shown) {
    if (shown == index) found = &cell;
  });
  return found;
}

}  // namespace

// Asked every frame by the guidance: a cell already in view is answered as it stands, for a scroll rebinds and lays
// out the whole grid, and would pull the list back from under the player's finger.
Node* ScrollToCell(VirtualizedGridView& grid, int index, int lastFilled) {
  if (index < 0 || index >= grid.ItemCount()) return nullptr;
  if (Node* cell = ShownCell(grid, index);
      cell && grid.View() && grid.View()->Viewport().WorldRect().Contains(cell->WorldRect())) {
    return cell;
  }
  grid.ScrollToIndex(index, lastFilled);
  return ShownCell(grid, index);
}

void KeepPlace(VirtualizedGridView& grid, float offset, int filled, std::optional<int> shown) {
  grid.ScrollBackTo(offset, filled);
  if (shown) ScrollToCell(grid, *shown, filled - 1);
}

}  // namespace wendle
