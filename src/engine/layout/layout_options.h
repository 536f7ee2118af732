// How rows, columns and grids arrange their children.
#pragma once

#include "engine/geometry.h"

namespace wendle {

// Along the line a child is as long as its share of what is left (`Flex`), else as it asks (`Width`, `Height`), else as
// its content. Across the line a child that asks for no size is stretched.
struct RowOptions {
  float spacing = 0;
  Insets padding;
  Align align = Align::Left;
};

struct ColumnOptions {
  float spacing = 0;
  Insets padding;
  Align align = Align::Top;
};

// Cells of one size in reading order. With neither count, as many columns as fit.
struct GridOptions {
  Vec2 cell{100, 100};
  Vec2 spacing;
  Insets padding;
  Align align = Align::TopLeft;
  int columns = 0;
  int rows = 0;  // Without `columns`: fills column by column, for a grid that grows sideways.
};

}  // namespace wendle
