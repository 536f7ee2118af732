// Reports the presses on a node that is no button. Without listeners it just keeps them from what lies behind or above.
#pragma once

#include "engine/input/input_handler.h"
#include "engine/signal.h"

namespace wendle {

class PointerArea final : public InputHandler {
 public:
  Signal<const Pointer&> pressed;
  Signal<const Pointer&> released;
  Signal<const Pointer&> clicked;
  Signal<const Pointer&> dragged;

  // Otherwise drags go to a scroll view above, and `dragged` stays silent.
  bool takesDrags = false;

 private:
  void OnPointerDown(const Pointer& pointer) override { pressed.Emit(pointer); }
  void OnPointerUp(const Pointer& pointer) override { released.Emit(pointer); }
  void OnClick(const Pointer& pointer) override { clicked.Emit(pointer); }
  bool TakesDrag(Vec2) const override { return takesDrags; }
  void OnDrag(const Pointer& pointer) override { dragged.Emit(pointer); }
};

}  // namespace wendle
