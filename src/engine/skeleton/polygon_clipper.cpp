/*
 * Splits an outline into triangular windows by cutting off ears, then cuts each mesh triangle
 * against each window and gathers what is left as fans. SetOutline must come before Clip, which
 * reads the windows it made; with no windows, Clip gives an empty mesh. Both steps rest on one
 * side test that is positive to the left of an edge, so the windows must run anticlockwise.
 */
#include "engine/skeleton/polygon_clipper.h"

#include <algorithm>

#include "engine/skeleton/angles.h"

namespace wendle {
namespace {

float LeftOf(Vec2 from, Vec2 to, Vec2 point) { return Cross(to - from, point - from); }

bool RunsClockwise(std::span<const Vec2> outline) {
  float area = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  return area < 0;
}

}  // namespace

void PolygonClipper::SetOutline(std::span<const Vec2> outline) {
  windows_.clear();
  uncut_.assign(outline.begin(), outline.end());
  // The convexity test in CutOffEar is positive for left turns only, so a clockwise outline has to
  // be turned round first.
  if (RunsClockwise(outline)) std::ranges::reverse(uncut_);
  while (uncut_.size() >= 3 && CutOffEar()) continue;
}

// An ear is a convex corner whose triangle holds no other corner; every simple polygon has one.
bool PolygonClipper::CutOffEar() {
  const std::size_t count = uncut_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 a = uncut_[(i + count - 1) % count];
    const Vec2 b = uncut_[i];
    const Vec2 c = uncut_[(i + 1) % count];
    const auto inside = [&](Vec2 p) {
      // Corners are compared by value, so another corner at the same place as a, b or c does not
      // block the ear.
      return p != a && p != b && p != c && LeftOf(a, b, p) >= 0 && LeftOf(b, c, p) >= 0 && LeftOf(c, a, p) >= 0;
    };
    if (LeftOf(a, b, c) <= 0 || std::ranges::any_of(uncut_, inside)) continue;
    windows_.push_back({a, b, c});
    // Each cut takes away one corner, so the loop in SetOutline ends; five corners give at most
    // three windows.
    uncut_.erase(uncut_.begin() + static_cast<std::ptrdiff_t>(i));
    return true;
  }
  return false;
}

void PolygonClipper::Clip(const TriangleMesh& mesh, TriangleMesh& inside) {
  inside.vertices.clear();
  inside.indices.clear();
  for (std::size_t first = 0; first + 3 <= mesh.indices.size(); first += 3) {
    for (const auto& window : windows_) {
      polygon_.clear();
      for (const auto index : std::span(mesh.indices).subspan(first, 3)) polygon_.push_back(mesh.vertices[index]);
      for (std::size_t edge = 0; edge < 3; ++edge) KeepLeftOf(window[edge], window[(edge + 1) % 3]);

      const auto hub = static_cast<std::uint32_t>(inside.vertices.size());
      inside.vertices.insert(inside.vertices.end(), polygon_.begin(), polygon_.end());
      // Four corners give the triangles (hub, hub + 1, hub + 2) and (hub, hub + 2, hub + 3); fewer
      // than three corners give none.
      for (std::uint32_t i = 2; i < polygon_.size(); ++i) {
        inside.indices.insert(inside.indices.end(), {hub, hub + i - 1, hub + i});
      }
    }
  }
}

void PolygonClipper::KeepLeftOf(Vec2 from, Vec2 to) {
  kept_.clear();
  for (std::size_t i = 0; i < polygon_.size(); ++i) {
    const MeshVertex& here = polygon_[i];
    const MeshVertex& next = polygon_[(i + 1) % polygon_.size()];
    const float hereSide = LeftOf(from, to, here.position);
    const float nextSide = LeftOf(from, to, next.position);
    if (hereSide >= 0) kept_.push_back(here);
    if ((hereSide >= 0) == (nextSide >= 0)) continue;
    // The signs differ here, so the divisor is not zero. Sides of 3 and -1 give 3 / 4: the cut
    // lies three quarters of the way to `next`.
    const float share = hereSide / (hereSide - nextSide);
    kept_.push_back({Lerp(here.position, next.position, share), Lerp(here.uv, next.uv, share)});
  }
  polygon_.swap(kept_);
}

}  // namespace wendle
