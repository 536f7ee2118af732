// Joins triangles, in window pixels, into as few draw calls as their order allows.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/geometry.h"
#include "platform/renderer.h"

namespace wendle {

// It clips the geometry itself, so that a mask never costs a draw call.
class Batcher {
 public:
  explicit Batcher(Renderer& renderer) : renderer_(renderer) {}

  // Holds for what is added next.
  void Use(const Texture* texture, BlendMode blend);

  void AddRect(const Rect& rect, const Rect& uv, Rgba color);
  void AddMesh(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
  void AddClippedMesh(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const Rect& clip);

  // Draws the rest, and answers the number of draw calls since it was last called.
  int Finish();

 private:
  std::uint32_t NextIndex() const { return static_cast<std::uint32_t>(vertices_.size()); }
  void AddFan(std::span<const Vertex> corners);
  void Flush();

  Renderer& renderer_;
  const Texture* texture_ = nullptr;
  BlendMode blend_ = BlendMode::Normal;
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  int drawCalls_ = 0;
};

}  // namespace wendle
