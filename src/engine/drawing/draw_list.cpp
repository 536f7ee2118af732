#include "engine/drawing/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace wendle {
namespace {

constexpr float LARGE_SHARE_OF_SCREEN = 0.08f;
// Cutting a rectangle up pays only when it saves at least this many pixels.
constexpr float SMALLEST_SAVING = 2000;

float Area(const Rect& rect) { return rect.Width() * rect.Height(); }

// The pixels that it covers wholly, so that no rounding can open a seam around it.
Rect WholePixels(const Rect& rect) {
  return {{std::ceil(rect.min.x), std::ceil(rect.min.y)}, {std::floor(rect.max.x), std::floor(rect.max.y)}};
}

// Some of the four may be empty.
std::array<Rect, 4> Around(const Rect& hole, const Rect& whole) {
  return {{{whole.min, {whole.max.x, hole.min.y}},
           {{whole.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
           {{hole.max.x, hole.min.y}, {whole.max.x, hole.max.y}},
           {{whole.min.x, hole.max.y}, whole.max}}};
}

}  // namespace

void DrawList::Begin(const Rect& screen) {
  largeArea_ = Area(screen) * LARGE_SHARE_OF_SCREEN;
  shapes_.clear();
  covers_.clear();
  vertices_.clear();
  indices_.clear();
  meshStart_ = 0;
}

bool DrawList::IsLarge(const Rect& rect) const { return Area(rect) >= largeArea_; }

void DrawList::AddRect(const Paint& paint, const Rect& rect, const Rect& uv) {
  // A hair's breadth more, for a rectangle that fills the window but for a rounding error.
  if (paint.blend == BlendMode::Opaque) covers_.push_back({WholePixels(rect.Inset(-0.01f)), shapes_.size()});
  shapes_.push_back({.paint = paint, .bounds = rect, .uv = uv});
}

void DrawList::EndMesh(const Paint& paint, std::span<const std::uint32_t> indices, const Rect& clip) {
  const Range vertices{meshStart_, vertices_.size() - meshStart_};
  meshStart_ = vertices_.size();
  if (vertices.count == 0) return;

  const Vec2 last{vertices_.back().x, vertices_.back().y};
  Rect bounds{last, last};
  for (const Vertex& vertex : std::span(vertices_).last(vertices.count))
    bounds = bounds.Including({vertex.x, vertex.y});
  if (!bounds.Overlaps(clip)) return;
  shapes_.push_back({.paint = paint,
                     .bounds = bounds.Intersection(clip),
                     .vertices = vertices,
                     .indices = {indices_.size(), indices.size()},
                     .clipped = !clip.Contains(bounds)});
  indices_.insert(indices_.end(), indices.begin(), indices.end());
}

void DrawList::Submit(Batcher& batcher) const {
  std::span<const Cover> later = covers_;
  for (std::size_t i = 0; i < shapes_.size(); ++i) {
    if (!later.empty() && later.front().shapeIndex == i) later = later.subspan(1);
    const Shape& shape = shapes_[i];
    if (shape.vertices.count > 0) {
      SubmitMesh(batcher, shape, later);
    } else {
      SubmitUncovered(batcher, shape, shape.bounds, later);
    }
  }
}

void DrawList::SubmitUncovered(Batcher& batcher, const Shape& shape, const Rect& piece, std::span<const Cover> covers) {
  for (; !covers.empty(); covers = covers.subspan(1)) {
    const Rect hole = covers.front().rect.Intersection(piece);
    if (hole == piece) return;
    if (hole.IsEmpty() || Area(hole) < SMALLEST_SAVING) continue;
    for (const Rect& rest : Around(hole, piece)) {
      if (!rest.IsEmpty()) SubmitUncovered(batcher, shape, rest, covers.subspan(1));
    }
    return;
  }
  const auto uvAt = [&shape](Vec2 pixel) { return shape.uv.PointAt(shape.bounds.FractionAt(pixel)); };
  batcher.Use(shape.paint.texture, shape.paint.blend);
  batcher.AddRect(piece, piece == shape.bounds ? shape.uv : Rect{uvAt(piece.min), uvAt(piece.max)}, shape.paint.color);
}

void DrawList::SubmitMesh(Batcher& batcher, const Shape& shape, std::span<const Cover> covers) const {
  if (std::ranges::any_of(covers, [&shape](const Cover& cover) { return cover.rect.Contains(shape.bounds); })) return;
  const auto vertices = std::span(vertices_).subspan(shape.vertices.first, shape.vertices.count);
  const auto indices = std::span(indices_).subspan(shape.indices.first, shape.indices.count);
  batcher.Use(shape.paint.texture, shape.paint.blend);
  if (shape.clipped) {
    batcher.AddClippedMesh(vertices, indices, shape.bounds);
  } else {
    batcher.AddMesh(vertices, indices);
  }
}

}  // namespace wendle
