// The renderer on SDL, which draws with OpenGL where it can and with the processor where it cannot.
#pragma once

#include <memory>
#include <vector>

#include "platform/renderer.h"

struct SDL_Renderer;

namespace wendle {

class SdlWindow;

class SdlRenderer final : public Renderer {
 public:
  // Throws `std::runtime_error` when the window cannot be drawn into.
  explicit SdlRenderer(SdlWindow& window);
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;
  ~SdlRenderer() override;

  std::unique_ptr<Texture> CreateTexture(PixelSize size) override;
  void BeginFrame(Rgba background) override;
  void Draw(const DrawBatch& batch) override;
  Image ReadPixels() override;
  void EndFrame() override;

 private:
  void SetClip(const std::optional<PixelRect>& clip);
  void CollectCorners(const DrawBatch& batch);

  SDL_Renderer* renderer_;

  // Colours are multiplied by their alpha before they are sampled, or edges would get dark fringes. Only the
  // processor's renderer cannot blend such colours.
  bool premultiplies_ = false;

  std::vector<Vertex> corners_;
};

}  // namespace wendle
