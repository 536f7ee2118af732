// Spares the drawing of a node, and of all below it, while its rectangle is scrolled out of sight.
#pragma once

#include "engine/drawing/drawable.h"

namespace wendle {

// For the entries of a long list that keeps them all. What sticks out of the rectangle vanishes along with it.
class OffscreenSkip final : public Component, public DrawEffect {
 private:
  void Apply(DrawState& state) const override {
    if (!state.toPixels.Bounds(state.bounds).Overlaps(state.clip)) state.clip = {};
  }
};

}  // namespace wendle
