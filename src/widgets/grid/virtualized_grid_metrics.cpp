/*
 * Turns the layout on a scroll view's content into plain numbers, and answers from them where a
 * cell lies, how long the content is and which items are in view. A row or column is first
 * rewritten as a grid with one cell to a line, so that the later arithmetic has a single case.
 * Items fill a line across before the next line begins along the scroll axis.
 */
#include "widgets/grid/virtualized_grid_metrics.h"

#include "base/numbers.h"
#include "engine/layout/layout.h"
#include "engine/ui/scroll_view.h"

namespace wendle {
namespace {

Axis Other(Axis axis) { return axis == Axis::X ? Axis::Y : Axis::X; }

// Rounds up: 7 items at 3 to a line give 6 / 3 + 1 = 3 lines. An empty list needs its own case, as
// the formula would give it one line.
int LineCount(int itemCount, int itemsPerLine) { return itemCount > 0 ? (itemCount - 1) / itemsPerLine + 1 : 0; }

// Every kind of layout, put as the grid that it amounts to.
struct Arrangement {
  Axis along;
  GridOptions grid;
};

Arrangement ArrangementOf(const ScrollView& view, Vec2 templateSize, Vec2 room) {
  // A view that scrolls both ways, or neither, counts as vertical.
  const Axis scrolling = view.Scrolls(Axis::X) && !view.Scrolls(Axis::Y) ? Axis::X : Axis::Y;
  if (const auto* grid = view.Content().Get<GridLayout>()) return {scrolling, grid->Options()};

  Arrangement single{scrolling, {.columns = 1, .rows = 1}};
  if (const auto* line = view.Content().Get<LinearLayout>()) {
    // The direction of a row or column takes precedence over the axis that the view scrolls.
    single.along = line->Direction();
    single.grid.spacing[single.along] = line->Spacing();
    single.grid.padding = line->Padding();
    single.grid.align = line->Alignment();
  }
  for (const Axis axis : BOTH_AXES) {
    // Needs the padding copied above, because an axis without a template size takes what the
    // padding leaves of the viewport.
    single.grid.cell[axis] = templateSize[axis] > 0 ? templateSize[axis] : room[axis] - single.grid.padding.Total(axis);
  }
  return single;
}

}  // namespace

VirtualizedGridMetrics VirtualizedGridMetrics::From(const ScrollView& view, Vec2 templateSize) {
  const Vec2 viewport = view.Viewport().Size();
  const auto [along, grid] = ArrangementOf(view, templateSize, viewport);
  const Axis cross = Other(along);

  const float contentCross = view.Content().Size()[cross];
  const float crossLength = std::max(contentCross > 0 ? contentCross : viewport[cross], 1.0f);
  const float room = crossLength - grid.padding.Total(cross);
  const float stride = std::max(1.0f, grid.cell[cross] + grid.spacing[cross]);
  const int fixedCount = along == Axis::Y ? grid.columns : grid.rows;
  // The last cell of a line has no gap after it, so one gap is added before dividing: a room of
  // 320 with cells of 100 and gaps of 10 holds 330 / 110 = 3 cells, where 320 / 110 would give 2.
  const int perLine =
      fixedCount > 0 ? fixedCount : std::max(1, FloorToInt((std::max(1.0f, room) + grid.spacing[cross]) / stride));
  // What a full line leaves over, from which the alignment takes its share before the first cell.
  // A fixed count too wide for the room leaves 0, not a negative shift.
  const float free = std::max(0.0f, room - (stride * static_cast<float>(perLine) - grid.spacing[cross]));

  return {.IsHorizontal = along == Axis::X,
          .ItemsPerLine = perLine,
          .PaddingStart = grid.padding.Start(along),
          .PaddingEnd = grid.padding.Total(along) - grid.padding.Start(along),
          .PaddingCrossStart = grid.padding.Start(cross) + free * ShareBefore(grid.align, cross),
          .CellLength = std::max(1.0f, grid.cell[along]),
          .CellCrossLength = std::max(1.0f, grid.cell[cross]),
          .Spacing = grid.spacing[along],
          .CrossSpacing = grid.spacing[cross],
          .CrossLength = crossLength};
}

Vec2 VirtualizedGridMetrics::CellSize() const {
  return IsHorizontal ? Vec2{CellLength, CellCrossLength} : Vec2{CellCrossLength, CellLength};
}

float VirtualizedGridMetrics::ContentLength(int itemCount) const {
  const auto lines = static_cast<float>(LineCount(itemCount, ItemsPerLine));
  return PaddingStart + PaddingEnd + (lines > 0 ? CellLength * lines + Spacing * (lines - 1) : 0);
}

Vec2 VirtualizedGridMetrics::CellStart(int index) const {
  Vec2 start;
  start[Along()] = PaddingStart + (CellLength + Spacing) * static_cast<float>(index / ItemsPerLine);
  start[Cross()] = PaddingCrossStart + (CellCrossLength + CrossSpacing) * static_cast<float>(index % ItemsPerLine);
  return start;
}

ItemRange VirtualizedGridRangeUtility::CalculateVisibleRange(const VirtualizedGridMetrics& metrics, int itemCount,
                                                             float scrollOffset, float viewportLength,
                                                             int bufferLines) {
  if (itemCount < 1) return {};
  const float stride = std::max(1.0f, std::max(1.0f, metrics.CellLength) + metrics.Spacing);
  const int perLine = std::max(1, metrics.ItemsPerLine);
  const int buffer = std::max(0, bufferLines);
  const auto lineAt = [&](float offset, int more) {
    const int line = FloorToInt(std::max(0.0f, offset - metrics.PaddingStart) / stride);
    // The saturating sum keeps a huge buffer from wrapping round, and the clamp keeps the line
    // within the list.
    return std::clamp(SaturatingAdd(line, more), 0, LineCount(itemCount, perLine) - 1);
  };
  // Both ends are inclusive. With 20 items, 3 to a line, a stride of 110, no padding, offset 250,
  // viewport 300 and a buffer of 1, the lines run from 2 - 1 = 1 to 5 + 1 = 6, so the items run
  // from 3 to 19: the last line is cut from 21 places to 20.
  return {lineAt(scrollOffset, -buffer) * perLine,
          std::min((lineAt(scrollOffset + viewportLength, buffer) + 1) * perLine, itemCount) - 1};
}

}  // namespace wendle
