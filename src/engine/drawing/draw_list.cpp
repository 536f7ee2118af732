#include "engine/drawing/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace wendle {
namespace {

constexpr float LARGE_SHARE_OF_SCREEN = 0.08f;
// Each part that a frame redraws is a pass over the list, and a draw call or more.
constexpr std::size_t MOST_PARTS = 8;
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

// The whole pixels that it touches, and one more all round for smooth sampling, within the screen.
PixelRect Touched(const Rect& rect, const Rect& screen) {
  const Rect within = rect.Inset(-1).Intersection(screen);
  if (within.IsEmpty()) return {};
  const int left = static_cast<int>(std::floor(within.min.x));
  const int top = static_cast<int>(std::floor(within.min.y));
  return {left, top, static_cast<int>(std::ceil(within.max.x)) - left, static_cast<int>(std::ceil(within.max.y)) - top};
}

std::int64_t Area(const PixelRect& rect) { return std::int64_t{rect.width} * rect.height; }

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  const int left = std::min(a.x, b.x);
  const int top = std::min(a.y, b.y);
  return {left, top, std::max(a.x + a.width, b.x + b.width) - left, std::max(a.y + a.height, b.y + b.height) - top};
}

// Overlapping or side by side.
bool Touch(const PixelRect& a, const PixelRect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

// Adds the rectangle, joined with every part that it touches.
void AddPart(std::vector<PixelRect>& parts, PixelRect part) {
  if (part.width <= 0 || part.height <= 0) return;
  for (auto other = parts.begin(); other != parts.end();) {
    if (Touch(*other, part)) {
      part = Union(part, *other);
      parts.erase(other);
      other = parts.begin();
    } else {
      ++other;
    }
  }
  parts.push_back(part);
}

// Joins the two parts whose union adds the fewest pixels, until few are left.
void JoinParts(std::vector<PixelRect>& parts) {
  while (parts.size() > MOST_PARTS) {
    std::pair<std::size_t, std::size_t> best{0, 1};
    std::int64_t bestCost = INT64_MAX;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      for (std::size_t j = i + 1; j < parts.size(); ++j) {
        const std::int64_t cost = Area(Union(parts[i], parts[j])) - Area(parts[i]) - Area(parts[j]);
        if (cost < bestCost) best = {i, j}, bestCost = cost;
      }
    }
    const PixelRect joined = Union(parts[best.first], parts[best.second]);
    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(best.second));
    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(best.first));
    AddPart(parts, joined);
  }
}

}  // namespace

void DrawList::Begin(const Rect& screen) {
  screen_ = screen;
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

bool DrawList::Hides(const PixelRect& part) const {
  const Rect area{{static_cast<float>(part.x), static_cast<float>(part.y)},
                  {static_cast<float>(part.x + part.width), static_cast<float>(part.y + part.height)}};
  return std::ranges::any_of(covers_, [&](const Cover& cover) { return cover.rect.Contains(area); });
}

void DrawList::Submit(Batcher& batcher) const { Submit(batcher, std::nullopt); }

void DrawList::Submit(Batcher& batcher, const PixelRect& part) const { Submit(batcher, std::optional(part)); }

void DrawList::Submit(Batcher& batcher, const std::optional<PixelRect>& part) const {
  const auto pixels = [](int from, int length) {
    return std::pair{static_cast<float>(from), static_cast<float>(from + length)};
  };
  Rect area = screen_;
  if (part) {
    const auto [left, right] = pixels(part->x, part->width);
    const auto [top, bottom] = pixels(part->y, part->height);
    area = {{left, top}, {right, bottom}};
  }
  std::span<const Cover> later = covers_;
  for (std::size_t i = 0; i < shapes_.size(); ++i) {
    if (!later.empty() && later.front().shapeIndex == i) later = later.subspan(1);
    const Shape& shape = shapes_[i];
    if (part && !shape.bounds.Overlaps(area)) continue;
    if (shape.vertices.count > 0) {
      SubmitMesh(batcher, shape, later);
    } else {
      SubmitUncovered(batcher, shape, shape.bounds, later);
    }
  }
}

void DrawList::HoldPlacesOf(const DrawList& shown) {
  if (screen_ != shown.screen_) return;
  const std::size_t count = shapes_.size();
  const std::size_t shownCount = shown.shapes_.size();
  // Each part of a figure is held on its own: a quarter of a pixel between two of them is as little to be seen, and
  // a part that moves quickly then costs only its own area.
  const auto hold = [&](std::size_t index, std::size_t shownIndex) {
    const Move move = Moved(index, shown, shownIndex);
    if (move == Move::Near) TakePlace(index, shown, shownIndex);
    return move != Move::Far;
  };
  // With as many shapes as before, each is paired with the one in its place. Otherwise only those before and after
  // what was added or taken away are.
  if (count == shownCount) {
    for (std::size_t i = 0; i < count; ++i) hold(i, i);
    return;
  }
  std::size_t first = 0;
  while (first < count && first < shownCount && hold(first, first)) ++first;
  for (std::size_t last = 0; first + last < count && first + last < shownCount; ++last) {
    if (!hold(count - 1 - last, shownCount - 1 - last)) break;
  }
}

DrawList::Move DrawList::Moved(std::size_t index, const DrawList& other, std::size_t otherIndex) const {
  if (SameShape(index, other, otherIndex)) return Move::None;
  const Shape& shape = shapes_[index];
  const Shape& otherShape = other.shapes_[otherIndex];
  // An opaque rectangle also hides what lies beneath it, and large ones seldom drift.
  if (shape.paint != otherShape.paint || shape.paint.blend == BlendMode::Opaque || shape.uv != otherShape.uv ||
      shape.clipped != otherShape.clipped || shape.vertices.count != otherShape.vertices.count ||
      shape.indices.count != otherShape.indices.count) {
    return Move::Far;
  }
  const auto near = [](Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) < HELD_DISTANCE && std::abs(a.y - b.y) < HELD_DISTANCE;
  };
  // Within its clip, so that a clip that moves with it takes it along.
  if (!near(shape.bounds.min, otherShape.bounds.min) || !near(shape.bounds.max, otherShape.bounds.max)) {
    return Move::Far;
  }
  const auto part = [](const auto& list, const Range& range) {
    return std::span(list).subspan(range.first, range.count);
  };
  if (!std::ranges::equal(part(indices_, shape.indices), part(other.indices_, otherShape.indices))) return Move::Far;
  const std::span<const Vertex> vertices = part(vertices_, shape.vertices);
  const std::span<const Vertex> otherVertices = part(other.vertices_, otherShape.vertices);
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& vertex = vertices[i];
    const Vertex& otherVertex = otherVertices[i];
    if (vertex.u != otherVertex.u || vertex.v != otherVertex.v || vertex.color != otherVertex.color ||
        !near({vertex.x, vertex.y}, {otherVertex.x, otherVertex.y})) {
      return Move::Far;
    }
  }
  return Move::Near;
}

void DrawList::TakePlace(std::size_t index, const DrawList& other, std::size_t otherIndex) {
  Shape& shape = shapes_[index];
  const Shape& otherShape = other.shapes_[otherIndex];
  std::ranges::copy(std::span(other.vertices_).subspan(otherShape.vertices.first, otherShape.vertices.count),
                    vertices_.begin() + static_cast<std::ptrdiff_t>(shape.vertices.first));
  shape.bounds = otherShape.bounds;
}

std::vector<PixelRect> DrawList::ChangesSince(const DrawList& before) const {
  if (screen_ != before.screen_) return {Touched(screen_, screen_)};
  const std::size_t count = shapes_.size();
  const std::size_t beforeCount = before.shapes_.size();
  // Most frames add, take away or move a few shapes among many that stay as they were.
  std::size_t first = 0;
  while (first < count && first < beforeCount && SameShape(first, before, first)) ++first;
  std::size_t last = 0;
  while (first + last < count && first + last < beforeCount &&
         SameShape(count - 1 - last, before, beforeCount - 1 - last)) {
    ++last;
  }
  // Where as many stand between, those that are the same change no pixel. Otherwise all between may have.
  const bool paired = count == beforeCount;
  std::vector<PixelRect> parts;
  for (std::size_t i = first; i < count - last; ++i) {
    if (paired && SameShape(i, before, i)) continue;
    AddPart(parts, Touched(shapes_[i].bounds, screen_));
    if (paired) AddPart(parts, Touched(before.shapes_[i].bounds, screen_));
  }
  for (std::size_t i = first; !paired && i < beforeCount - last; ++i) {
    AddPart(parts, Touched(before.shapes_[i].bounds, screen_));
  }
  JoinParts(parts);
  return parts;
}

bool DrawList::SameShape(std::size_t index, const DrawList& other, std::size_t otherIndex) const {
  const Shape& shape = shapes_[index];
  const Shape& otherShape = other.shapes_[otherIndex];
  const auto part = [](const auto& list, const Range& range) {
    return std::span(list).subspan(range.first, range.count);
  };
  return shape.paint == otherShape.paint && shape.bounds == otherShape.bounds && shape.uv == otherShape.uv &&
         shape.clipped == otherShape.clipped &&
         std::ranges::equal(part(vertices_, shape.vertices), part(other.vertices_, otherShape.vertices)) &&
         std::ranges::equal(part(indices_, shape.indices), part(other.indices_, otherShape.indices));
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
