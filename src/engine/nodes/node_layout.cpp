// The layout pass, which visits only the nodes that changed, their ancestors, and what changes size because of them.
#include "engine/drawing/drawable.h"
#include "engine/layout/layout.h"
#include "engine/nodes/node.h"

namespace wendle {
namespace {

template <class Kind, class Options>
void ReplaceLayout(Node& node, const Options& options) {
  if (Layout* old = node.Get<Layout>()) old->RemoveFromNode();
  node.Add<Kind>(options);
}

}  // namespace

SizeWish& Node::EditWish() {
  InvalidateLayout();
  return wish_;
}

void Node::SetLayout(const RowOptions& options) { ReplaceLayout<LinearLayout>(*this, options); }
void Node::SetLayout(const ColumnOptions& options) { ReplaceLayout<LinearLayout>(*this, options); }
void Node::SetLayout(const GridOptions& options) { ReplaceLayout<GridLayout>(*this, options); }

float Node::PreferredLength(Axis axis) const {
  const std::optional<float> asked = wish_.Along(axis);
  return asked ? *asked : ContentLength(axis).value_or(0);
}

std::optional<float> Node::ContentLength(Axis axis) const {
  if (roles_.layout) return roles_.layout->ContentLength(axis);
  std::optional<float> longest;
  for (const Drawable* drawable : roles_.drawables) longest = std::max(longest, drawable->ContentLength(axis));
  return longest;
}

// It stops at a hidden node, which tells its parent when it is shown again.
void Node::InvalidateLayout() {
  layoutStale_ = true;
  if (parent_ && activeSelf_) parent_->InvalidateLayout();
}

void Node::LayOutNow() {
  if (parent_) parent_->LayOutNow();
  if (!parent_ || !activeSelf_) LayOut();
}

void Node::LayOut() {
  const Vec2 parentSize = parent_ ? parent_->Size() : Vec2();
  for (const Axis axis : BOTH_AXES) LayOutAlong(axis, parentSize[axis]);
}

bool Node::IsPlacedByLayout() const { return activeSelf_ && parent_ && parent_->roles_.layout && !wish_.ignoresLayout; }

void Node::LayOutAlong(Axis axis, float parentLength) {
  if (layoutStale_ && wish_.Fits(axis) && !IsPlacedByLayout()) {
    placement_.sizeDelta[axis] = ContentLength(axis).value_or(placement_.sizeDelta[axis]);
  }
  const float length = placement_.SizeIn({parentLength, parentLength})[axis];
  if (!layoutStale_ && length == laidOutSize_[axis]) return;

  laidOutSize_[axis] = length;
  if (roles_.layout) roles_.layout->Arrange(axis, length);
  for (Node* child : ActiveChildren()) child->LayOutAlong(axis, length);
  // A new width may change heights, so the node stays stale for the second pass.
  layoutStale_ = axis == Axis::X;
}

}  // namespace wendle
