// What a frame shows, in window pixels and from back to front.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/drawing/batcher.h"

namespace wendle {

// Without a graphics card a frame costs as much as the pixels it fills, so whatever lies beneath a large opaque
// rectangle, such as a backdrop or the middle of a panel, is left out. The list keeps its memory from frame to frame.
class DrawList {
 public:
  // In pixels: a smoothly sampled edge that moves by a quarter of a pixel changes the shade of the pixels along it by
  // no more than a quarter.
  static constexpr float HELD_DISTANCE = 0.25f;

  struct Paint {
    const Texture* texture = nullptr;
    BlendMode blend = BlendMode::Normal;
    Rgba color;

    bool operator==(const Paint&) const = default;
  };

  void Begin(const Rect& screen);
  const Rect& Screen() const { return screen_; }
  // Whether a cheaper way to fill that rectangle is worth a draw call of its own.
  bool IsLarge(const Rect& rect) const;
  const Texture* LastTexture() const { return shapes_.empty() ? nullptr : shapes_.back().paint.texture; }

  // One that is drawn with `BlendMode::Opaque` hides what came before.
  void AddRect(const Paint& paint, const Rect& rect, const Rect& uv);
  // A mesh is its vertices, one by one, and then the triangles between them.
  void AddVertex(const Vertex& vertex) { vertices_.push_back(vertex); }
  void EndMesh(const Paint& paint, std::span<const std::uint32_t> indices, const Rect& clip);

  // Whether one of its opaque rectangles covers all of that part of the screen.
  bool Hides(const PixelRect& part) const;

  void Submit(Batcher& batcher) const;
  // Only what overlaps that part of the screen; the renderer clips it to the part.
  void Submit(Batcher& batcher, const PixelRect& part) const;

  // A shape that has moved by less than `HELD_DISTANCE` since that frame, and is otherwise the same, takes back the
  // place that it had there, so that a slow motion, such as a creature's breathing, is redrawn only once it has gone
  // far enough for the eye to tell. Call it before `ChangesSince`, with the frame that the window still shows.
  void HoldPlacesOf(const DrawList& shown);

  // Where this frame's pixels may differ from those of an earlier one drawn with the same textures, in a few
  // rectangles that lie within the screen. None when the two show the same.
  std::vector<PixelRect> ChangesSince(const DrawList& before) const;

 private:
  struct Range {
    std::size_t first = 0;
    std::size_t count = 0;
  };
  struct Shape {
    Paint paint;
    Rect bounds;  // Within the clip.
    Rect uv;
    Range vertices;  // None for a rectangle.
    Range indices;
    bool clipped = false;
  };
  struct Cover {
    Rect rect;
    std::size_t shapeIndex;
  };

  bool SameShape(std::size_t index, const DrawList& other, std::size_t otherIndex) const;
  // Near: the same shape but for a move by less than `HELD_DISTANCE`.
  enum class Move { None, Near, Far };
  Move Moved(std::size_t index, const DrawList& other, std::size_t otherIndex) const;
  void TakePlace(std::size_t index, const DrawList& other, std::size_t otherIndex);
  void Submit(Batcher& batcher, const std::optional<PixelRect>& part) const;
  static void SubmitUncovered(Batcher& batcher, const Shape& shape, const Rect& piece, std::span<const Cover> covers);
  void SubmitMesh(Batcher& batcher, const Shape& shape, std::span<const Cover> covers) const;

  Rect screen_;
  float largeArea_ = 0;
  std::vector<Shape> shapes_;
  std::vector<Cover> covers_;
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::size_t meshStart_ = 0;
};

}  // namespace wendle
