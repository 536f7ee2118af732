/*
 * Gathers triangles in one vertex and one index buffer, and hands them to the renderer as a single
 * draw for as long as texture and blend mode stay the same. Use sets both for the geometry added
 * after it, and draws what was waiting when either changes. Clipped meshes are cut here, triangle
 * by triangle, and join the same buffers. Finish must follow the last addition, or the rest stays
 * undrawn.
 */
#include "engine/drawing/batcher.h"

#include <array>
#include <utility>

namespace wendle {
namespace {

// A triangle gains at most one corner from each side of the clip; the rest is for rounding errors.
struct Polygon {
  static constexpr std::size_t MAX_CORNERS = 10;

  void Add(const Vertex& corner) {
    // A corner too many is dropped rather than written past the array.
    if (count < MAX_CORNERS) corners[count++] = corner;
  }

  std::array<Vertex, MAX_CORNERS> corners;
  std::size_t count = 0;
};

Vertex Between(const Vertex& from, const Vertex& to, float t) {
  // Position and texture coordinates are blended, but the colour is taken whole from the first
  // corner.
  return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t), Lerp(from.u, to.u, t), Lerp(from.v, to.v, t), from.color};
}

// Keeps the part in which the coordinate lies on that side (1 or -1) of the limit.
Polygon CutOff(const Polygon& polygon, float Vertex::*coordinate, float limit, float side) {
  Polygon kept;
  for (std::size_t i = 0; i < polygon.count; ++i) {
    const Vertex& from = polygon.corners[i];
    // The remainder joins the last corner to the first, so the closing side is cut too.
    const Vertex& to = polygon.corners[(i + 1) % polygon.count];
    // Depth is positive on the kept side. For a limit of 100 and side -1, x = 90 has depth 10 and
    // x = 130 has depth -30.
    const float fromDepth = (from.*coordinate - limit) * side;
    const float toDepth = (to.*coordinate - limit) * side;
    if (fromDepth >= 0) kept.Add(from);
    // Only a side that crosses the limit gains a corner, so the divisor cannot be zero. In the
    // example above, t is 10 / 40 = 0.25, which lands on x = 100.
    if ((fromDepth >= 0) != (toDepth >= 0)) kept.Add(Between(from, to, fromDepth / (fromDepth - toDepth)));
  }
  return kept;
}

}  // namespace

void Batcher::Use(const Texture* texture, BlendMode blend) {
  if (texture == texture_ && blend == blend_) return;
  // Must come before the new values are stored, since Flush draws with the stored texture and
  // blend mode.
  Flush();
  texture_ = texture;
  blend_ = blend;
}

void Batcher::AddRect(const Rect& rect, const Rect& uv, Rgba color) {
  // Read before the corners go in, while it still is the index of the first of them.
  const std::uint32_t first = NextIndex();
  vertices_.insert(vertices_.end(), {{rect.min.x, rect.min.y, uv.min.x, uv.min.y, color},
                                     {rect.max.x, rect.min.y, uv.max.x, uv.min.y, color},
                                     {rect.max.x, rect.max.y, uv.max.x, uv.max.y, color},
                                     {rect.min.x, rect.max.y, uv.min.x, uv.max.y, color}});
  indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Batcher::AddMesh(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
  const std::uint32_t first = NextIndex();
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  // The caller's indices count from its own first vertex; with 4 vertices already waiting, its
  // index 0 becomes 4.
  for (const std::uint32_t index : indices) indices_.push_back(first + index);
}

void Batcher::AddClippedMesh(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                             const Rect& clip) {
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    Polygon polygon{{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]}, 3};
    polygon = CutOff(polygon, &Vertex::x, clip.min.x, 1);
    polygon = CutOff(polygon, &Vertex::x, clip.max.x, -1);
    polygon = CutOff(polygon, &Vertex::y, clip.min.y, 1);
    polygon = CutOff(polygon, &Vertex::y, clip.max.y, -1);
    // Cutting a triangle along straight lines leaves it convex, so a fan covers it. One that lies
    // wholly outside has no corners left and adds nothing.
    AddFan(std::span(polygon.corners).first(polygon.count));
  }
}

void Batcher::AddFan(std::span<const Vertex> corners) {
  const std::uint32_t first = NextIndex();
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
  // Five corners give three triangles, all sharing the first corner; fewer than three give none.
  for (std::uint32_t i = 2; i < corners.size(); ++i) indices_.insert(indices_.end(), {first, first + i - 1, first + i});
}

int Batcher::Finish() {
  Flush();
  return std::exchange(drawCalls_, 0);
}

void Batcher::Flush() {
  if (!indices_.empty()) {
    renderer_.Draw({.texture = texture_, .vertices = vertices_, .indices = indices_, .blend = blend_});
    ++drawCalls_;
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace wendle
