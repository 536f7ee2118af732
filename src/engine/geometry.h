// Points, rectangles and transforms in canvas units, with y pointing up.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

namespace wendle {

enum class Axis { X, Y };
enum class Axes { None, Horizontal, Vertical, Both };

inline constexpr std::array<Axis, 2> BOTH_AXES{Axis::X, Axis::Y};

constexpr bool Includes(Axes axes, Axis axis) {
  return axes == Axes::Both || axes == (axis == Axis::X ? Axes::Horizontal : Axes::Vertical);
}

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr float& operator[](Axis axis) { return axis == Axis::X ? x : y; }
  constexpr float operator[](Axis axis) const { return axis == Axis::X ? x : y; }

  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  bool operator==(const Vec2&) const = default;

  float Length() const { return std::sqrt(x * x + y * y); }
};

constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
// NaN gives 0.
constexpr float Clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }

// Distances from the four edges of a rectangle, inwards: {all}, {sides, topAndBottom} or {left, top, right, bottom}.
struct Insets {
  constexpr Insets() = default;
  constexpr Insets(float all) : Insets(all, all) {}
  constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
  constexpr Insets(float left, float top, float right, float bottom)
      : left(left), top(top), right(right), bottom(bottom) {}

  // In reading order: left or top first.
  constexpr float Start(Axis axis) const { return axis == Axis::X ? left : top; }
  constexpr float Total(Axis axis) const { return axis == Axis::X ? left + right : top + bottom; }
  bool operator==(const Insets&) const = default;

  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  // (0, 0) gives `min` and (1, 1) gives `max`.
  constexpr Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }
  constexpr Vec2 FractionAt(Vec2 point) const { return {(point.x - min.x) / Width(), (point.y - min.y) / Height()}; }

  constexpr bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
  constexpr bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  constexpr bool Contains(const Rect& other) const { return Contains(other.min) && Contains(other.max); }
  constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  constexpr Rect Including(Vec2 point) const {
    return {{std::min(min.x, point.x), std::min(min.y, point.y)}, {std::max(max.x, point.x), std::max(max.y, point.y)}};
  }
  constexpr Rect Inset(Insets by) const { return {min + Vec2{by.left, by.bottom}, max - Vec2{by.right, by.top}}; }
  // Bottom left, top left, top right, bottom right.
  constexpr std::array<Vec2, 4> Corners() const { return {min, Vec2{min.x, max.y}, max, Vec2{max.x, min.y}}; }
  bool operator==(const Rect&) const = default;
};

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
enum class Edge { Left, Top, Right, Bottom };

// How far along an axis an alignment lies in reading order: 0, 0.5 or 1 from the left or from the top.
constexpr float ShareBefore(Align align, Axis axis) {
  const int index = static_cast<int>(align);
  return static_cast<float>(axis == Axis::X ? index % 3 : index / 3) / 2;
}
// The same place as an anchor or a pivot: (0, 0) is bottom left.
constexpr Vec2 AnchorPoint(Align align) { return {ShareBefore(align, Axis::X), 1 - ShareBefore(align, Axis::Y)}; }

// Maps one coordinate system into another.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, then turns counter-clockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale);

  constexpr Vec2 Direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  constexpr Vec2 operator*(Vec2 point) const { return origin + Direction(point); }
  constexpr Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
  }

  constexpr bool IsUpright() const { return xAxis.y == 0 && yAxis.x == 0; }
  // The smallest upright rectangle around the mapped one.
  Rect Bounds(const Rect& rect) const;
  // A transform that flattens everything has none, and gives one that sends every point far away.
  Affine Inverse() const;
};

}  // namespace wendle
