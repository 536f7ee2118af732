// Directions in a rig's space, where y points up and angles run anticlockwise in degrees.
#pragma once

#include <cmath>
#include <numbers>

#include "engine/geometry.h"

namespace wendle {

inline constexpr float RADIANS_PER_DEGREE = std::numbers::pi_v<float> / 180;

inline Vec2 DirectionAt(float degrees) {
  if (degrees == 0) return {1, 0};
  return {std::cos(degrees * RADIANS_PER_DEGREE), std::sin(degrees * RADIANS_PER_DEGREE)};
}

inline float DegreesOf(Vec2 direction) { return std::atan2(direction.y, direction.x) / RADIANS_PER_DEGREE; }

inline Vec2 QuarterTurn(Vec2 direction) { return {-direction.y, direction.x}; }

// Positive when `to` lies anticlockwise of `from`.
inline float Cross(Vec2 from, Vec2 to) { return from.x * to.y - from.y * to.x; }

}  // namespace wendle
