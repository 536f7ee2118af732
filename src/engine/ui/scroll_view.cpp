/*
 * Turns drags, wheel steps and requested positions into one offset, held within the content's
 * excess over the viewport. The offset is not stored: it is read back from the content's position,
 * which the view changes only in `MoveTo`. The public setters and the wheel pass through
 * `SetOffset`, which stops coasting, while drags go straight to `MoveTo` and gather speed. Late in
 * the frame the layout is settled first, then `Coast` moves the content, and the thumb follows
 * last.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/ui/clip_mask.h"

namespace wendle {
namespace {

constexpr float UNITS_PER_WHEEL_STEP = 120;
// Of its speed, coasting content keeps this share after a second, and it stops below this many units a second.
constexpr float SPEED_KEPT_PER_SECOND = 0.05f;
constexpr float SLOWEST_SPEED = 10;
// How much a frame of dragging counts in the speed at release.
constexpr float SPEED_SMOOTHING = 0.4f;
// Content that is longer than the view by less than this does not scroll.
constexpr float FIT_ALLOWANCE = 0.5f;
constexpr float SHORTEST_THUMB = 0.08f;

// Offsets grow in reading order, so the content moves left and up.
constexpr Vec2 OFFSET_TO_POSITION{-1, 1};

}  // namespace

Vec2 ScrollView::Offset() const { return content_.Position() * OFFSET_TO_POSITION; }

// Never negative: content 1000 long in a view of 600 gives 400, while shorter content, or an axis
// that does not scroll, gives 0.
Vec2 ScrollView::MaxOffset() const {
  Vec2 excess = content_.Size() - viewport_.Size();
  for (const Axis axis : BOTH_AXES) {
    if (!Scrolls(axis) || excess[axis] < FIT_ALLOWANCE) excess[axis] = 0;
  }
  return excess;
}

void ScrollView::SetOffset(Vec2 offset) {
  content_.LayOutNow();
  velocity_ = {};
  MoveTo(offset);
}

float ScrollView::VerticalPosition() const { return MaxOffset().y > 0 ? 1 - Clamp01(Offset().y / MaxOffset().y) : 1; }
float ScrollView::HorizontalPosition() const { return MaxOffset().x > 0 ? Clamp01(Offset().x / MaxOffset().x) : 0; }
void ScrollView::SetVerticalPosition(float position) { SetFraction(Axis::Y, 1 - position); }
void ScrollView::SetHorizontalPosition(float position) { SetFraction(Axis::X, position); }
void ScrollView::ScrollToStart() { SetOffset({}); }

// Changes this axis only. The layout comes first, because `MaxOffset` would otherwise measure the
// content's old size.
void ScrollView::SetFraction(Axis axis, float fraction) {
  content_.LayOutNow();
  Vec2 offset = Offset();
  offset[axis] = MaxOffset()[axis] * Clamp01(fraction);
  SetOffset(offset);
}

void ScrollView::Reveal(const Node& descendant) {
  content_.LayOutNow();
  const Rect view = viewport_.LocalRect();
  const Rect wanted = viewport_.LocalToWorld().Inverse().Bounds(descendant.WorldRect());
  const Vec2 pastEnd{wanted.max.x - view.max.x, view.min.y - wanted.min.y};
  const Vec2 pastStart{wanted.min.x - view.min.x, view.max.y - wanted.max.y};
  Vec2 offset = Offset();
  // A node past the end moves by its overhang, but never so far that its start leaves the view. In
  // a view from 0 to 100, a node at 80 to 130 gives min(30, 80) = 30, one at 50 to 250 gives
  // min(150, 50) = 50, and one at -20 to 30 gives min(0, -20) = -20.
  for (const Axis axis : BOTH_AXES) offset[axis] += std::min(std::max(pastEnd[axis], 0.0f), pastStart[axis]);
  SetOffset(offset);
}

ScrollView& ScrollView::SetThumb(Node& thumb) {
  thumb_ = &thumb;
  PlaceThumb();
  return *this;
}

void ScrollView::OnLateUpdate() {
  // Content that has shrunk in this frame must not be drawn scrolled past its end.
  content_.LayOutNow();
  Coast();
  PlaceThumb();
}

void ScrollView::OnDisabled() {
  velocity_ = draggedThisFrame_ = {};
  dragging_ = false;
}

// Judges by the longer direction, with a tie going to Y, so a vertical list refuses a mostly
// sideways drag.
bool ScrollView::TakesDrag(Vec2 travel) const {
  const Axis axis = std::abs(travel.x) > std::abs(travel.y) ? Axis::X : Axis::Y;
  return MaxOffset()[axis] > 0;
}

void ScrollView::OnDrag(const Pointer& pointer) {
  const Vec2 step = viewport_.LocalToWorld().Inverse().Direction(pointer.delta) * OFFSET_TO_POSITION;
  dragging_ = true;
  draggedThisFrame_ += step;
  MoveTo(Offset() + step);
}

// A plain wheel moves a list that runs sideways too.
bool ScrollView::OnWheel(Vec2 steps) {
  if (MaxOffset() == Vec2()) return false;
  const Vec2 direction = Scrolls(Axis::Y) ? Vec2{steps.x, -steps.y} : Vec2{steps.x - steps.y, 0};
  SetOffset(Offset() + direction * UNITS_PER_WHEEL_STEP);
  return true;
}

void ScrollView::MoveTo(Vec2 offset) {
  const Vec2 limit = MaxOffset();
  for (const Axis axis : BOTH_AXES) {
    const float clamped = offset[axis] > 0 ? std::min(offset[axis], limit[axis]) : 0;
    // Running into an end stops the speed on that axis only; the other keeps coasting.
    if (std::exchange(offset[axis], clamped) != clamped) velocity_[axis] = 0;
  }
  if (offset == Offset()) return;
  content_.SetPosition(offset * OFFSET_TO_POSITION);
  scrolled.Emit();
}

void ScrollView::Coast() {
  const float seconds = Time::UnscaledDelta();
  const Vec2 dragged = std::exchange(draggedThisFrame_, {});
  if (dragging_ && seconds > 0) {
    // Blending keeps one jerky last frame from deciding the speed at release.
    velocity_ = Lerp(velocity_, dragged / seconds, SPEED_SMOOTHING);
    return;
  }
  // The power makes the slowing independent of the frame rate: from 1000 units a second, half a
  // second leaves about 224.
  velocity_ = velocity_ * std::pow(SPEED_KEPT_PER_SECOND, seconds);
  if (velocity_.Length() < SLOWEST_SPEED || Input::PointerWentDown()) velocity_ = {};
  MoveTo(Offset() + velocity_ * seconds);
}

void ScrollView::PlaceThumb() {
  if (!thumb_) return;
  const Axis axis = Scrolls(Axis::Y) ? Axis::Y : Axis::X;
  const bool scrollable = MaxOffset()[axis] > 0;
  thumb_->SetActive(scrollable);
  // Leaves before the division below, whose divisor is 0 for empty content.
  if (!scrollable) return;
  const float share = std::max(viewport_.Size()[axis] / content_.Size()[axis], SHORTEST_THUMB);
  Vec2 from{0, 0};
  Vec2 to{1, 1};
  // A thumb of a quarter's length, half way down, spans 0.375 to 0.625 of the track.
  from[axis] = (1 - share) * (axis == Axis::Y ? VerticalPosition() : HorizontalPosition());
  to[axis] = from[axis] + share;
  thumb_->Span(from, to);
}

ScrollView& AddScrollView(Node& parent, std::string name, Axes axes) {
  Node& node = parent.AddChild(std::move(name));
  Node& viewport = node.AddChild("Viewport");
  viewport.Add<ClipMask>();
  Node& content = viewport.AddChild("Content").PivotAt(Align::TopLeft).FitContent(axes);
  return node.Add<ScrollView>(viewport, content, axes);
}

}  // namespace wendle
