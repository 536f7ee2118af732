// How a keyed value travels from one key to the next.
#pragma once

#include "engine/geometry.h"

namespace wendle {

struct KeyCurve {
  enum class Shape { Linear, Stepped, Bezier };

  // The share of the change that is made once `progress` of the time has passed; both run from 0 to 1.
  float At(float progress) const;

  Shape shape = Shape::Linear;
  Vec2 leave;  // The two control points of a Bezier curve from (0, 0) to (1, 1).
  Vec2 arrive{1, 1};
};

}  // namespace wendle
