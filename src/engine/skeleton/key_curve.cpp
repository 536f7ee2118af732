#include "engine/skeleton/key_curve.h"

#include <cmath>

namespace wendle {
namespace {

constexpr int MAX_SOLVER_STEPS = 16;
constexpr float CLOSE_ENOUGH = 1e-4F;

// One coordinate of a cubic Bezier curve that runs from 0 to 1.
struct Cubic {
  Cubic(float first, float second)
      : linear(3 * first), square(3 * (second - first) - linear), cube(1 - linear - square) {}

  float At(float t) const { return ((cube * t + square) * t + linear) * t; }
  float SlopeAt(float t) const { return (3 * cube * t + 2 * square) * t + linear; }

  float linear;
  float square;
  float cube;
};

// Newton's method, kept inside a shrinking bracket because the slope is zero at the ends of common curves.
float Solve(const Cubic& cubic, float wanted) {
  float low = 0;
  float high = 1;
  float t = wanted;
  for (int step = 0; step < MAX_SOLVER_STEPS; ++step) {
    const float error = cubic.At(t) - wanted;
    if (std::abs(error) < CLOSE_ENOUGH) break;
    (error > 0 ? high : low) = t;
    const float slope = cubic.SlopeAt(t);
    const float next = slope > 0 ? t - error / slope : low;
    t = next > low && next < high ? next : (low + high) / 2;
  }
  return t;
}

}  // namespace

float KeyCurve::At(float progress) const {
  if (shape == Shape::Linear) return progress;
  if (shape == Shape::Stepped) return 0;
  return Cubic(leave.y, arrive.y).At(Solve(Cubic(leave.x, arrive.x), progress));
}

}  // namespace wendle
