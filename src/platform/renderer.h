// Draws batches of textured triangles into the window.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "platform/image.h"

namespace wendle {

// A picture that can be drawn, sampled smoothly. It must not outlive its renderer.
class Texture {
 public:
  virtual ~Texture() = default;

  virtual PixelSize Size() const = 0;

  // Replaces the part whose top left corner is at (x, y). The image must fit.
  virtual void Update(int x, int y, const Image& image) = 0;
};

struct Vertex {
  float x = 0;  // Window pixels.
  float y = 0;
  float u = 0;  // 0 to 1 across the texture, from its top left corner.
  float v = 0;
  Rgba color{255, 255, 255, 255};  // Multiplies the texture.

  bool operator==(const Vertex&) const = default;
};

// `Opaque` ignores alpha. Without a graphics card it is much the cheapest, so use it for backdrops.
enum class BlendMode { Normal, Additive, Multiply, Screen, Opaque };

struct DrawBatch {
  const Texture* texture = nullptr;  // Without one the triangles have their vertex colours.
  std::span<const Vertex> vertices;
  std::span<const std::uint32_t> indices;  // Three for each triangle, counted from the start of `vertices`.
  std::optional<PixelRect> clip;
  BlendMode blend = BlendMode::Normal;
};

class Renderer {
 public:
  // The longest side that every renderer supports.
  static constexpr int MAX_TEXTURE_SIDE = 4096;

  virtual ~Renderer() = default;

  // The new texture is transparent all over.
  virtual std::unique_ptr<Texture> CreateTexture(PixelSize size) = 0;

  std::unique_ptr<Texture> CreateTextureFrom(const Image& image) {
    auto texture = CreateTexture(image.Size());
    texture->Update(0, 0, image);
    return texture;
  }

  virtual void BeginFrame(Rgba background) = 0;
  virtual void Draw(const DrawBatch& batch) = 0;

  // Whether the last frame that was shown is still at hand, so that the next one may redraw only where it differs, or
  // be left out when it would show the same. It is not when the window was covered, nor after a change of size until
  // a frame has been shown at the new size.
  virtual bool KeepsFrame() const { return false; }
  // Instead of `BeginFrame`, while it keeps the frame: redraws only a part of it, within which `Draw` then paints until
  // the next part begins. One frame may have several parts. The part is cleared to the background, unless there is
  // none because what is drawn next hides all of it.
  virtual void BeginPart(std::optional<Rgba> /*background*/, const PixelRect& /*part*/) {}

  // What has been drawn since `BeginFrame`. Call it before `EndFrame`.
  virtual Image ReadPixels() = 0;

  // Shows the frame. It may or may not wait for the display, so the main loop keeps its own pace.
  virtual void EndFrame() = 0;
};

}  // namespace wendle
