// Fades a node with everything below it, and switches its input on and off.
#pragma once

#include "engine/drawing/drawable.h"

namespace wendle {

class FadeGroup final : public Component, public DrawEffect {
 public:
  float alpha = 1;
  // When false, the controls below do nothing, though they still swallow presses.
  bool interactable = true;
  // When false, presses pass through to what lies behind.
  bool blocksInput = true;

 private:
  void Apply(DrawState& state) const override { state.tint.a *= Clamp01(alpha); }
};

}  // namespace wendle
