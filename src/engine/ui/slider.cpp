/*
 * Maps the pointer's place on the knob's parent, the track, to a value, and shows it by the knob's
 * anchors and the fill's amount. The setters and the pointer meet in `SetValue`; `OnDrag` alone
 * emits `changed`.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/ui/picture.h"

namespace wendle {

Slider::Slider(Picture& fill, Node& knob) : fill_(fill), knob_(knob) { SetValue(0); }

Slider& Slider::SetRange(float min, float max) {
  value_.SetRange(min, max);
  return SetValue(Value());
}

Slider& Slider::SetValue(float value) {
  value_.SetValue(wholeNumbers_ ? std::round(value) : value);
  const Vec2 knobAnchor{value_.Fraction(), 0.5f};
  knob_.SetAnchors(knobAnchor, knobAnchor);
  fill_.SetFillAmount(value_.Fraction());
  return *this;
}

Slider& Slider::WholeNumbers() {
  wholeNumbers_ = true;
  return SetValue(Value());
}

void Slider::OnDrag(const Pointer& pointer) {
  if (!IsUsable()) return;
  const Node& track = *knob_.Parent();
  const Rect rect = track.LocalRect();
  const float before = Value();
  // A press 50 units into a track of 200, with the range 0 to 10, gives 2.5, or 3 in whole
  // numbers.
  SetValue(Lerp(Min(), Max(), Clamp01((track.ToLocal(pointer.position).x - rect.min.x) / rect.Width())));
  if (Value() != before) changed.Emit(Value());
}

}  // namespace wendle
