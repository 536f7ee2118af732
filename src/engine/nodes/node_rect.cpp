// A node's rectangle. Nothing about it is cached, so nothing can be out of date.
#include "engine/nodes/node.h"

namespace wendle {
namespace {

// `rect` is in the node's own coordinates, whose origin is the pivot, and `toWorld` maps from
// them. Children take their anchors in `rect`.
struct WorldPlace {
  Affine toWorld;
  Rect rect;
};

// Climbs to the root and combines the transforms on the way back, starting from a default place
// above the root.
WorldPlace PlaceOf(const Node* node) {
  if (!node) return {};
  const WorldPlace parent = PlaceOf(node->Parent());
  const Placement& placement = node->GetPlacement();
  return {parent.toWorld * placement.ToParent(parent.rect), placement.RectIn(parent.rect.Size())};
}

}  // namespace

void Node::SetPivot(Vec2 pivot) {
  if (std::exchange(placement_.pivot, pivot) != pivot) InvalidateLayout();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  if (placement_.anchorMin == min && placement_.anchorMax == max) return;
  placement_.anchorMin = min;
  placement_.anchorMax = max;
  InvalidateLayout();
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
  // Otherwise the next layout pass could replace the given size with that of the content.
  wish_.fitsWidth = wish_.fitsHeight = false;
  if (std::exchange(placement_.sizeDelta, sizeDelta) != sizeDelta) InvalidateLayout();
}

void Node::SetSpan(Vec2 from, Vec2 to, Insets insets) {
  SetAnchors(from, to);
  SetSizeDelta({-insets.Total(Axis::X), -insets.Total(Axis::Y)});
  // With insets of 10 left and 30 right and a pivot of 0.5, `sizeDelta` is -40 and the position 10
  // - 20 = -10. In a parent 200 wide the pivot lies at 90 and the node covers 10 to 170.
  SetPosition(Vec2{insets.left, insets.bottom} + placement_.sizeDelta * placement_.pivot);
  wish_.width = wish_.height = std::nullopt;
}

void Node::SetDock(Edge edge, float thickness, Insets insets) {
  const Axis axis = edge == Edge::Left || edge == Edge::Right ? Axis::X : Axis::Y;
  const bool atMax = edge == Edge::Right || edge == Edge::Top;
  const Vec2 inset = atMax ? Vec2{-insets.right, -insets.top} : Vec2{insets.left, insets.bottom};
  // This sets both axes, so the strip's own axis is overwritten afterwards. At the top of a parent
  // 600 high, a thickness of 50 and an inset of 8 cover 542 to 592.
  Stretch(insets);
  placement_.anchorMin[axis] = placement_.anchorMax[axis] = placement_.pivot[axis] = atMax ? 1 : 0;
  placement_.position[axis] = inset[axis];
  placement_.sizeDelta[axis] = thickness;
  InvalidateLayout();
}

void Node::SetFixedLength(Axis axis, float length) {
  if (wish_.Along(axis) == length && placement_.sizeDelta[axis] == length) return;
  StopStretching(axis);
  placement_.sizeDelta[axis] = length;
  EditWish().Set(axis, length, false);
}

void Node::SetLengthFromContent(Axis axis) {
  StopStretching(axis);
  EditWish().Set(axis, std::nullopt, true);
}

// Joins the anchors at the point from which `position` counts, so the pivot stays in place and
// `sizeDelta` alone becomes the length.
void Node::StopStretching(Axis axis) {
  const float anchor = Lerp(placement_.anchorMin[axis], placement_.anchorMax[axis], placement_.pivot[axis]);
  placement_.anchorMin[axis] = placement_.anchorMax[axis] = anchor;
}

void Node::SetSlot(Axis axis, float start, float length) {
  const bool horizontal = axis == Axis::X;
  const bool stretched = placement_.anchorMin[axis] != placement_.anchorMax[axis];
  placement_.anchorMin[axis] = placement_.anchorMax[axis] = horizontal ? 0 : 1;
  // Vertical slots count down from the top: start 20, length 30 and pivot 0.5 give -50 + 15 = -35,
  // which covers 20 to 50 below the edge.
  placement_.position[axis] = (horizontal ? start : -start - length) + length * placement_.pivot[axis];
  // A mere shift changes no size, so it needs no new layout.
  if (std::exchange(placement_.sizeDelta[axis], length) != length || stretched) InvalidateLayout();
}

Vec2 Node::Size() const { return placement_.SizeIn(parent_ ? parent_->Size() : Vec2()); }

Rect Node::LocalRect() const { return placement_.RectIn(parent_ ? parent_->Size() : Vec2()); }

Affine Node::LocalToWorld() const { return PlaceOf(this).toWorld; }

void Node::SetWorldPosition(Vec2 position) {
  const WorldPlace parent = PlaceOf(parent_);
  // Solves `Placement::ToParent` for the position.
  placement_.position = parent.toWorld.Inverse() * position - placement_.AnchorIn(parent.rect);
}

std::array<Vec2, 4> Node::WorldCorners() const {
  const WorldPlace place = PlaceOf(this);
  std::array<Vec2, 4> corners = place.rect.Corners();
  for (Vec2& corner : corners) corner = place.toWorld * corner;
  return corners;
}

}  // namespace wendle
