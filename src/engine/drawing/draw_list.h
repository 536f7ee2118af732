// Collects a frame's triangles, in window pixels, into as few batches as their order allows.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/geometry.h"
#include "platform/renderer.h"

namespace wendle {

// It clips the geometry itself, so that a mask never costs a draw call. It keeps its memory from frame to frame.
class DrawList {
 public:
  void Begin(const Rect& screen);
  // Forgets what was added, because something opaque is about to cover it all.
  void Clear();
  const Rect& Screen() const { return screen_; }

  // Holds for what is added next.
  void Use(const Texture* texture, BlendMode blend);
  const Texture* CurrentTexture() const { return batches_.empty() ? nullptr : batches_.back().texture; }

  void AddRect(const Rect& rect, const Rect& uv, Rgba color);
  // The triangles of a mesh that lies wholly inside the clip.
  void AddMesh(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
  void AddClippedMesh(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const Rect& clip);
  // Room for a caller to put vertices together in.
  std::vector<Vertex>& Scratch() { return scratch_; }

  // Answers the number of draw calls.
  int Submit(Renderer& renderer) const;

 private:
  struct Batch {
    const Texture* texture;
    BlendMode blend;
    std::size_t firstVertex;
    std::size_t firstIndex;
  };

  std::uint32_t NextIndex() const { return static_cast<std::uint32_t>(vertices_.size() - batches_.back().firstVertex); }
  void AddFan(std::span<const Vertex> corners);

  Rect screen_;
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Batch> batches_;
  std::vector<Vertex> scratch_;
};

}  // namespace wendle
