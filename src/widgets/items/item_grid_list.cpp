#include "widgets/items/item_grid_list.h"

#include "widgets/grid/virtualized_grid_view.h"

namespace wendle {

Node* ScrollToCell(VirtualizedGridView& grid, int index) {
  if (index < 0 || index >= grid.ItemCount()) return nullptr;
  grid.ScrollToIndex(index);
  Node* found = nullptr;
  grid.ForEachVisibleCell([&found, index](Node& cell, int shown) {
    if (shown == index) found = &cell;
  });
  return found;
}

}  // namespace wendle
