// Where a node lies in its parent, and the chainable calls with which layouts say so.
#pragma once

#include <optional>
#include <string>

#include "engine/geometry.h"
#include "engine/layout/layout_options.h"

namespace wendle {

// The anchors mark a rectangle (or a line, or a point) in the parent, as fractions from its bottom left corner. The
// node is that large plus `sizeDelta`, and its pivot lies `position` away from the same fraction of that rectangle.
// A new node fills its parent.
struct Placement {
  Vec2 anchorMin{0, 0};
  Vec2 anchorMax{1, 1};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position;
  Vec2 sizeDelta;
  Vec2 scale{1, 1};
  float rotation = 0;  // Degrees, counter-clockwise.

  Vec2 SizeIn(Vec2 parentSize) const { return parentSize * (anchorMax - anchorMin) + sizeDelta; }
  // In the node's own coordinates, whose origin is the pivot.
  Rect RectIn(Vec2 parentSize) const {
    const Vec2 size = SizeIn(parentSize);
    return {-size * pivot, size - size * pivot};
  }
  Vec2 AnchorIn(const Rect& parent) const { return parent.PointAt(anchorMin + (anchorMax - anchorMin) * pivot); }
  Affine ToParent(const Rect& parent) const { return Affine::From(AnchorIn(parent) + position, rotation, scale); }
};

// What a node asks of the row, column or grid that it is in.
struct SizeWish {
  std::optional<float> width;
  std::optional<float> height;
  float flex = 0;
  bool ignoresLayout = false;
  bool fitsWidth = false;
  bool fitsHeight = false;

  std::optional<float> Along(Axis axis) const { return axis == Axis::X ? width : height; }
  bool Fits(Axis axis) const { return axis == Axis::X ? fitsWidth : fitsHeight; }
  void Set(Axis axis, std::optional<float> length, bool fits) {
    (axis == Axis::X ? width : height) = length;
    (axis == Axis::X ? fitsWidth : fitsHeight) = fits;
  }
};

// Gives nodes and widgets the same chainable calls, each answering with the object it was called on.
template <class Self>
class Placeable {
 public:
  // Fills the parent, less the insets.
  Self& Stretch(Insets insets = {}) { return Span({0, 0}, {1, 1}, insets); }
  // Fills a part of the parent, given in fractions from its bottom left corner.
  Self& Span(Vec2 from, Vec2 to, Insets insets = {}) {
    Target().SetSpan(from, to, insets);
    return This();
  }
  // A strip along one edge of the parent.
  Self& Dock(Edge edge, float thickness, Insets insets = {}) {
    Target().SetDock(edge, thickness, insets);
    return This();
  }
  // Puts the node's own corner, edge or centre at the parent's, moved by `offset` (y up). Without a size it is as
  // large as its content.
  Self& Anchor(Align where, Vec2 offset = {}) {
    Target().SetAnchors(AnchorPoint(where), AnchorPoint(where));
    return PivotAt(where).At(offset).FitContent();
  }
  Self& Anchor(Align where, Vec2 offset, Vec2 size) { return Anchor(where, offset).Sized(size.x, size.y); }
  Self& At(Vec2 position) {
    Target().SetPosition(position);
    return This();
  }
  Self& PivotAt(Align where) {
    Target().SetPivot(AnchorPoint(where));
    return This();
  }

  // A fixed size, inside a layout or outside.
  Self& Sized(float width, float height) { return Width(width).Height(height); }
  Self& Width(float width) {
    Target().SetFixedLength(Axis::X, width);
    return This();
  }
  Self& Height(float height) {
    Target().SetFixedLength(Axis::Y, height);
    return This();
  }
  // Takes a share of the room that is left in its row or column.
  Self& Flex(float weight = 1) {
    Target().EditWish().flex = weight;
    return This();
  }
  // Keeps its own placement inside a row, column or grid.
  Self& IgnoreLayout() {
    Target().EditWish().ignoresLayout = true;
    return This();
  }
  // Outside a layout: is as large as its text, picture or laid-out children.
  Self& FitContent(Axes axes) {
    for (const Axis axis : BOTH_AXES) {
      if (Includes(axes, axis)) Target().SetLengthFromContent(axis);
    }
    return This();
  }
  // The same, wherever it has no fixed size.
  Self& FitContent() {
    for (const Axis axis : BOTH_AXES) {
      if (!Target().Wish().Along(axis)) Target().SetLengthFromContent(axis);
    }
    return This();
  }

  // Lays out its children.
  Self& AsRow(const RowOptions& options = {}) { return As(options); }
  Self& AsColumn(const ColumnOptions& options = {}) { return As(options); }
  Self& AsGrid(const GridOptions& options) { return As(options); }

  Self& Scaled(float scale) { return Scaled(scale, scale); }
  Self& Scaled(float x, float y) {
    Target().SetScale(Vec2{x, y});
    return This();
  }
  Self& Rotated(float degrees) {
    Target().SetRotation(degrees);
    return This();
  }
  Self& Named(std::string name) {
    Target().SetName(std::move(name));
    return This();
  }
  Self& Hidden() {
    Target().SetActive(false);
    return This();
  }

 private:
  template <class Options>
  Self& As(const Options& options) {
    Target().SetLayout(options);
    return This();
  }

  Self& This() { return static_cast<Self&>(*this); }
  auto& Target() { return This().GetNode(); }
};

}  // namespace wendle
