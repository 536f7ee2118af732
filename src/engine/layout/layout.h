// Rows, columns and grids: components that place the active children of their node.
#pragma once

#include <string>

#include "engine/layout/layout_options.h"
#include "engine/nodes/node.h"

namespace wendle {

// All widths of a tree are settled before any height, so that a text's height can follow from its width. A disabled
// layout leaves the children where they are.
class Layout : public Component {
 public:
  virtual float ContentLength(Axis axis) const = 0;
  virtual void Arrange(Axis axis, float length) = 0;
};

class LinearLayout final : public Layout {
 public:
  explicit LinearLayout(const RowOptions& row) : LinearLayout(Axis::X, row.spacing, row.padding, row.align) {}
  explicit LinearLayout(const ColumnOptions& column)
      : LinearLayout(Axis::Y, column.spacing, column.padding, column.align) {}

  Axis Direction() const { return direction_; }
  float Spacing() const { return spacing_; }
  Insets Padding() const { return padding_; }
  Align Alignment() const { return align_; }

  float ContentLength(Axis axis) const override;
  void Arrange(Axis axis, float length) override;

 private:
  LinearLayout(Axis direction, float spacing, Insets padding, Align align)
      : direction_(direction), spacing_(spacing), padding_(padding), align_(align) {}

  void ArrangeAlong(float room);
  void ArrangeAcross(Axis axis, float room);

  Axis direction_;
  float spacing_;
  Insets padding_;
  Align align_;
};

class GridLayout final : public Layout {
 public:
  explicit GridLayout(const GridOptions& options) : options_(options) {}

  const GridOptions& Options() const { return options_; }

  float ContentLength(Axis axis) const override;
  void Arrange(Axis axis, float length) override;

 private:
  bool FillsByColumn() const { return options_.columns <= 0 && options_.rows > 0; }
  int CellsPerLine() const;
  float CellsLength(Axis axis) const;

  GridOptions options_;
};

Node& AddRow(Node& parent, std::string name, const RowOptions& options = {});
Node& AddColumn(Node& parent, std::string name, const ColumnOptions& options = {});
Node& AddGrid(Node& parent, std::string name, const GridOptions& options);
// Empty room that pushes its neighbours in a row or column apart.
Node& AddSpacer(Node& parent);

}  // namespace wendle
