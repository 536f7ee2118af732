#include "engine/drawing/painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/drawing/draw_list.h"

namespace wendle {
namespace {

// A node that is scaled up by no more than this keeps the image of its plain size.
constexpr float SCALE_ALLOWANCE = 1.12f;
constexpr float SMALLEST_SCALE_STEP = 0.125f;
// From this share of the screen on, cheaper blending is worth a draw call of its own.
constexpr float LARGE_SHARE = 0.25f;
constexpr std::array<std::uint32_t, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};

Rgba ToRgba(Color color) {
  const auto channel = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

float Area(const Rect& rect) { return rect.Width() * rect.Height(); }

}  // namespace

float Painter::PixelsPerUnit() const {
  return std::max(state_.toPixels.xAxis.Length(), state_.toPixels.yAxis.Length());
}

// Steps of two: smooth sampling halves an image without loss.
float Painter::RasterScale() const {
  const float needed = PixelsPerUnit() / canvasScale_ / SCALE_ALLOWANCE;
  if (needed > 0.5f && needed <= 1) return canvasScale_;
  return canvasScale_ * std::exp2(std::ceil(std::log2(std::max(SMALLEST_SCALE_STEP, needed))));
}

Vec2 Painter::Snap(Vec2 point) const {
  const Affine& toPixels = state_.toPixels;
  if (std::abs(toPixels.xAxis.x) != canvasScale_ || std::abs(toPixels.yAxis.y) != canvasScale_) return point;
  const Vec2 pixel = toPixels * point;
  return point + Vec2{(std::floor(pixel.x + 0.5f) - pixel.x) / toPixels.xAxis.x,
                      (std::floor(pixel.y + 0.5f) - pixel.y) / toPixels.yAxis.y};
}

AtlasRegion Painter::White() { return atlas_.White(list_.CurrentTexture()); }

void Painter::Quad(const AtlasRegion& image, const Rect& rect, Color color, const Rect& part, BlendMode blend) {
  if (!image.texture || rect.IsEmpty()) return;
  const Affine& toPixels = state_.toPixels;
  if (!toPixels.IsUpright()) {
    const auto [bottomLeft, topLeft, topRight, bottomRight] = rect.Corners();
    const std::array<MeshVertex, 4> corners{{{topLeft, part.min},
                                             {topRight, {part.max.x, part.min.y}},
                                             {bottomRight, part.max},
                                             {bottomLeft, {part.min.x, part.max.y}}}};
    return Triangles(image, corners, QUAD_INDICES, color, blend);
  }

  // Where the image's first and last corner land; a mirroring parent puts them the other way round.
  const Vec2 first = toPixels * Vec2{rect.min.x, rect.max.y};
  const Vec2 last = toPixels * Vec2{rect.max.x, rect.min.y};
  const Rect shown = Rect{first, first}.Including(last).Intersection(state_.clip);
  const Rgba rgba = ToRgba(color * state_.tint);
  if (shown.IsEmpty() || rgba.a == 0) return;

  const Texture* texture = image.texture;
  if (Area(shown) >= Area(list_.Screen()) * LARGE_SHARE) {
    if (image.uv.min == image.uv.max) texture = nullptr;
    if (image.opaque && rgba.a == 255 && blend == BlendMode::Normal) blend = BlendMode::Opaque;
    if (blend == BlendMode::Opaque && shown.Contains(list_.Screen().Inset(0.5f))) list_.Clear();
  }
  const Vec2 perPixel{1 / (last.x - first.x), 1 / (last.y - first.y)};
  const auto uvAt = [&](Vec2 pixel) { return image.uv.PointAt(part.PointAt((pixel - first) * perPixel)); };
  list_.Use(texture, blend);
  list_.AddRect(shown, {uvAt(shown.min), uvAt(shown.max)}, rgba);
}

void Painter::Triangles(const AtlasRegion& image, std::span<const MeshVertex> vertices,
                        std::span<const std::uint32_t> indices, Color color, BlendMode blend) {
  const Rgba rgba = ToRgba(color * state_.tint);
  const auto isOutside = [&](std::uint32_t index) { return index >= vertices.size(); };
  if (!image.texture || rgba.a == 0 || indices.size() < 3 || std::ranges::any_of(indices, isOutside)) return;

  std::vector<Vertex>& placed = list_.Scratch();
  placed.clear();
  const Vec2 start = state_.toPixels * vertices.front().position;
  Rect bounds{start, start};
  for (const MeshVertex& vertex : vertices) {
    const Vec2 pixel = state_.toPixels * vertex.position;
    const Vec2 uv = image.uv.PointAt(vertex.uv);
    placed.push_back({pixel.x, pixel.y, uv.x, uv.y, rgba});
    bounds = bounds.Including(pixel);
  }
  if (!bounds.Overlaps(state_.clip)) return;

  list_.Use(image.texture, blend);
  if (state_.clip.Contains(bounds)) {
    list_.AddMesh(placed, indices.first(indices.size() / 3 * 3));
  } else {
    list_.AddClippedMesh(placed, indices, state_.clip);
  }
}

}  // namespace wendle
