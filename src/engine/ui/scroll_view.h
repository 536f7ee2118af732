// A window onto content that is larger than it, moved by drag and wheel.
#pragma once

#include <string>

#include "engine/input/input_handler.h"
#include "engine/nodes/widget.h"
#include "engine/signal.h"

namespace wendle {

class ScrollView final : public Widget<ScrollView, InputHandler> {
 public:
  // Use `AddScrollView`.
  ScrollView(Node& viewport, Node& content, Axes axes) : viewport_(viewport), content_(content), axes_(axes) {}

  // The content moved, whoever moved it.
  Signal<> scrolled;

  // Make it a row, column or grid and it grows with its children; otherwise give it a size.
  Node& Content() const { return content_; }
  // What clips the content. It fills the view unless it is given insets.
  Node& Viewport() const { return viewport_; }
  bool Scrolls(Axis axis) const { return Includes(axes_, axis); }

  // 1 at the top and 0 at the bottom; 0 at the left and 1 at the right. The setters lay the content out first.
  float VerticalPosition() const;
  float HorizontalPosition() const;
  void SetVerticalPosition(float position);
  void SetHorizontalPosition(float position);
  void ScrollToStart();
  // Scrolls no further than it takes to show a descendant of the content.
  void Reveal(const Node& descendant);

  // Units scrolled from the left and from the top, and how many there are to scroll.
  Vec2 Offset() const;
  Vec2 MaxOffset() const;
  void SetOffset(Vec2 offset);

  // A node that the view moves and sizes along its parent, the track, and hides while there is nothing to scroll.
  ScrollView& SetThumb(Node& thumb);

 private:
  void OnLateUpdate() override;
  void OnDisabled() override;
  bool TakesDrag(Vec2 travel) const override;
  void OnDrag(const Pointer& pointer) override;
  void OnDragEnd(const Pointer&) override { dragging_ = false; }
  bool OnWheel(Vec2 steps) override;

  void SetFraction(Axis axis, float fraction);
  void MoveTo(Vec2 offset);
  void Coast();
  void PlaceThumb();

  Node& viewport_;
  Node& content_;
  Node* thumb_ = nullptr;
  Axes axes_;
  Vec2 velocity_;
  Vec2 draggedThisFrame_;
  bool dragging_ = false;
};

ScrollView& AddScrollView(Node& parent, std::string name, Axes axes = Axes::Vertical);

}  // namespace wendle
