#include "support/game/grid_lines.h"

#include <map>
#include <ranges>

#include "engine/ui/scroll_view.h"
#include "widgets/grid/virtualized_grid_view.h"

namespace wendle {

int EmptyLinesInView(VirtualizedGridView& grid, int filled) {
  const Rect view = grid.View()->Viewport().WorldRect();
  std::map<float, bool> lines;  // by the foot of the line: whether it holds an entry
  grid.ForEachVisibleCell([&](Node& cell, int index) {
    if (view.Contains(cell.WorldRect())) lines[cell.WorldRect().max.y] |= index < filled;
  });
  return static_cast<int>(std::ranges::count(lines | std::views::values, false));
}

}  // namespace wendle
