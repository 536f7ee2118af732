// Hides whatever of a node and its descendants lies outside its rectangle, from the eye and from the pointer.
#pragma once

#include "engine/drawing/drawable.h"

namespace wendle {

class ClipMask final : public Component, public DrawEffect {
 private:
  void Apply(DrawState& state) const override {
    state.clip = state.clip.Intersection(state.toPixels.Bounds(state.bounds));
  }
};

}  // namespace wendle
