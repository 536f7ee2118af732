// What a drawable draws with, in its node's coordinates. The node's transform, fade and clip apply by themselves.
#pragma once

#include <cstdint>
#include <span>

#include "engine/drawing/atlas.h"
#include "engine/drawing/drawable.h"

namespace wendle {

class DrawList;

struct MeshVertex {
  Vec2 position;
  Vec2 uv;  // 0 to 1 across the image, from its top left corner.
};

class Painter {
 public:
  static constexpr Rect WHOLE_IMAGE{{0, 0}, {1, 1}};

  Painter(DrawList& list, Atlas& atlas, const DrawState& state, float canvasScale)
      : list_(list), atlas_(atlas), state_(state), canvasScale_(canvasScale) {}

  const Rect& Bounds() const { return state_.bounds; }
  bool IsVisible(const Rect& rect) const { return state_.toPixels.Bounds(rect).Overlaps(state_.clip); }

  // Window pixels for each unit of the canvas.
  float CanvasScale() const { return canvasScale_; }
  // Window pixels for each of the node's units.
  float PixelsPerUnit() const;
  // The same, rounded up to one of a few steps: rasterise at this, and a node that grows or pulses keeps its image.
  float RasterScale() const;
  // Moves a point onto the pixel grid, unless the node is scaled or turned.
  Vec2 Snap(Vec2 point) const;

  // The image of that key; `bake` makes it (an `Image`) only when the atlas does not hold it.
  template <class Bake>
  const AtlasRegion& Baked(const AtlasKey& key, Bake&& bake) {
    const AtlasRegion* held = atlas_.Find(key);
    return held ? *held : atlas_.Add(key, bake());
  }
  // For a picture last drawn as `shown` at another scale of the canvas, which the atlas still holds, while `key` is
  // not there: `shown` stands in, drawn at the new size, and `bake` runs on another thread. So a window that takes a
  // new size shows its frame at once, and each picture at its own size a few frames later. None otherwise.
  const AtlasRegion* StandIn(const AtlasKey& key, const AtlasKey& shown, ImageBaker::Make bake);
  Atlas& GetAtlas() { return atlas_; }
  // An image of plain white, which costs no draw call of its own.
  AtlasRegion White();

  void Fill(const Rect& rect, Color color) { Quad(White(), rect, color); }
  // `part` is in fractions of the image from its top left corner; swap its sides to mirror it.
  void Quad(const AtlasRegion& image, const Rect& rect, Color color = {}, const Rect& part = WHOLE_IMAGE,
            BlendMode blend = BlendMode::Normal);
  void Triangles(const AtlasRegion& image, std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices,
                 Color color = {}, BlendMode blend = BlendMode::Normal);

 private:
  DrawList& list_;
  Atlas& atlas_;
  const DrawState& state_;
  float canvasScale_;
};

}  // namespace wendle
