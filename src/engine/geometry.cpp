/*
 * Builds transforms, inverts them and finds the bounds of mapped rectangles.
 */
#include "engine/geometry.h"

#include <limits>
#include <numbers>

namespace wendle {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  // Exact zeros off the diagonal keep IsUpright true, which lets Bounds do with two corners.
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 first = *this * rect.min;
  // Including sorts the corners, so a negative scale does not turn the rectangle inside out.
  const Rect diagonal = Rect{first, first}.Including(*this * rect.max);
  if (IsUpright()) return diagonal;
  return diagonal.Including(*this * Vec2{rect.min.x, rect.max.y}).Including(*this * Vec2{rect.max.x, rect.min.y});
}

Affine Affine::Inverse() const {
  constexpr float FAR_AWAY = 1e9f;
  const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
  if (std::abs(determinant) < std::numeric_limits<float>::min()) return {{}, {}, {FAR_AWAY, FAR_AWAY}};
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  // The inverse must send the old origin to zero, so its own is the old one mapped back and
  // negated.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

}  // namespace wendle
