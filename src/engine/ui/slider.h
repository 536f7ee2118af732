// Lets the player choose a value by pressing or dragging along its node, from left to right.
#pragma once

#include "engine/nodes/widget.h"
#include "engine/signal.h"
#include "engine/ui/control.h"
#include "engine/ui/ranged_value.h"

namespace wendle {

class Picture;

class Slider final : public Widget<Slider, Control> {
 public:
  // The knob is a child of fixed size, which the slider moves.
  Slider(Picture& fill, Node& knob);

  // The player changed the value. The setters stay silent.
  Signal<float> changed;

  Slider& SetRange(float min, float max);
  Slider& SetValue(float value);
  Slider& WholeNumbers();
  float Min() const { return value_.Min(); }
  float Max() const { return value_.Max(); }
  float Value() const { return value_.Value(); }

 private:
  void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
  bool TakesDrag(Vec2) const override { return IsUsable(); }
  void OnDrag(const Pointer& pointer) override;

  Picture& fill_;
  Node& knob_;
  RangedValue value_;
  bool wholeNumbers_ = false;
};

}  // namespace wendle
