// The numbers that place the cells of a recycling grid. "Along" is the scroll axis and "cross" the other one.
#pragma once

#include "engine/geometry.h"

namespace wendle {

class ScrollView;

struct VirtualizedGridMetrics {
  bool IsHorizontal = false;
  int ItemsPerLine = 1;
  float PaddingStart = 0;
  float PaddingEnd = 0;
  float PaddingCrossStart = 0;  // With the offset that the alignment asks for.
  float CellLength = 1;
  float CellCrossLength = 1;
  float Spacing = 0;
  float CrossSpacing = 0;
  float CrossLength = 0;

  // From the grid, row or column of the view's content. `templateSize` serves where that gives no cell size.
  static VirtualizedGridMetrics From(const ScrollView& view, Vec2 templateSize);

  Axis Along() const { return IsHorizontal ? Axis::X : Axis::Y; }
  Axis Cross() const { return IsHorizontal ? Axis::Y : Axis::X; }
  Vec2 CellSize() const;
  float ContentLength(int itemCount) const;
  // How far an item's cell lies from the content's left and top edges.
  Vec2 CellStart(int index) const;

  bool operator==(const VirtualizedGridMetrics&) const = default;
};

struct ItemRange {
  int first = 0;
  int last = -1;

  bool Contains(int index) const { return index >= first && index <= last; }
  bool operator==(const ItemRange&) const = default;
};

namespace VirtualizedGridRangeUtility {

// The items of the lines that touch the viewport, and of `bufferLines` more on each side.
ItemRange CalculateVisibleRange(const VirtualizedGridMetrics& metrics, int itemCount, float scrollOffset,
                                float viewportLength, int bufferLines);

}  // namespace VirtualizedGridRangeUtility

}  // namespace wendle
