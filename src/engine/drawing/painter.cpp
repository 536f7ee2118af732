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
// In fractions of an image.
constexpr float ROUNDING_ALLOWANCE = 1e-4f;
constexpr std::array<std::uint32_t, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};
// The rasteriser tells positions apart no finer than this many to a pixel.
constexpr float SUBPIXELS = 256;

// A corner that was snapped to a whole pixel comes back from the canvas with a rounding error, and one that lies a
// fraction from it inherits that error, which differs as the node moves. Rounded to what the rasteriser can tell, the
// rectangle of a picture that floats by less than a pixel stays the same, and the kept frame is not redrawn for it.
Vec2 OnSubpixels(Vec2 pixel) {
  return {std::round(pixel.x * SUBPIXELS) / SUBPIXELS, std::round(pixel.y * SUBPIXELS) / SUBPIXELS};
}

Rgba ToRgba(Color color) {
  const auto channel = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

bool IsOpaqueIn(const AtlasRegion& image, const Rect& part) {
  return image.opaquePart.Inset(-ROUNDING_ALLOWANCE).Contains(part);
}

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

const AtlasRegion* Painter::StandIn(const AtlasKey& key, const AtlasKey& shown, ImageBaker::Make bake) {
  if (atlas_.Find(key)) return nullptr;
  const AtlasRegion* standIn = atlas_.Find(shown);
  if (standIn && !atlas_.IsComing(key)) atlas_.AddSoon(key, std::move(bake));
  return standIn;
}

AtlasRegion Painter::White() { return atlas_.White(list_.LastTexture()); }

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
  const Vec2 first = OnSubpixels(toPixels * Vec2{rect.min.x, rect.max.y});
  const Vec2 last = OnSubpixels(toPixels * Vec2{rect.max.x, rect.min.y});
  const Rect shown = Rect{first, first}.Including(last).Intersection(state_.clip);
  DrawList::Paint paint{image.texture, blend, ToRgba(color * state_.tint)};
  if (shown.IsEmpty() || paint.color.a == 0) return;

  const Rect whole{first, last};
  const Rect shownPart{part.PointAt(whole.FractionAt(shown.min)), part.PointAt(whole.FractionAt(shown.max))};
  if (list_.IsLarge(shown)) {
    const bool isPlain = image.uv.min == image.uv.max;
    if (isPlain) paint.texture = nullptr;
    const bool isOpaque = blend == BlendMode::Normal && paint.color.a == 255 && IsOpaqueIn(image, shownPart);
    if (isOpaque) paint.blend = BlendMode::Opaque;
  }
  list_.AddRect(paint, shown, {image.uv.PointAt(shownPart.min), image.uv.PointAt(shownPart.max)});
}

void Painter::Triangles(const AtlasRegion& image, std::span<const MeshVertex> vertices,
                        std::span<const std::uint32_t> indices, Color color, BlendMode blend) {
  const Rgba rgba = ToRgba(color * state_.tint);
  const auto isOutside = [&](std::uint32_t index) { return index >= vertices.size(); };
  if (!image.texture || rgba.a == 0 || indices.size() < 3 || std::ranges::any_of(indices, isOutside)) return;

  for (const MeshVertex& vertex : vertices) {
    const Vec2 pixel = state_.toPixels * vertex.position;
    const Vec2 uv = image.uv.PointAt(vertex.uv);
    list_.AddVertex({pixel.x, pixel.y, uv.x, uv.y, rgba});
  }
  list_.EndMesh({image.texture, blend, rgba}, indices.first(indices.size() / 3 * 3), state_.clip);
}

}  // namespace wendle
