// A renderer that only remembers the latest frame. OpenGL is set up, offscreen, when a test asks for its pixels.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/renderer.h"
#include "platform/window.h"

namespace wendle {

class RecordingRenderer final : public Renderer {
 public:
  explicit RecordingRenderer(const Window& window) : window_(window) {}

  std::unique_ptr<Texture> CreateTexture(PixelSize size) override;
  void BeginFrame(Rgba background) override;
  void Draw(const DrawBatch& batch) override;
  void EndFrame() override;
  bool KeepsFrame() const override { return mirror_ && mirror_->KeepsFrame(); }
  void BeginPart(std::optional<Rgba> background, const PixelRect& part) override;

  // Also draws every frame with that renderer, as the game would, so that a benchmark sees what a frame costs. It
  // must outlive this one. While it keeps its frames, the latest frame recorded here may be only the part redrawn.
  void DrawAlsoWith(Renderer& mirror) { mirror_ = &mirror; }

  // Unlike a real renderer's, this also works after `EndFrame`.
  Image ReadPixels() override;

  // Writes the latest frame as a PNG, making the folders as needed.
  void SavePng(const std::string& path);

  // Of the latest frame.
  int Batches() const { return static_cast<int>(batches_.size()); }
  int Triangles() const { return static_cast<int>(corners_.size() / 3); }

  int frames = 0;

  // How often any texture was given pixels.
  int Uploads() const { return *uploads_; }

 private:
  struct Content;
  class RecordedTexture;

  struct Batch {
    std::shared_ptr<const Content> texture;
    std::size_t firstCorner;
    std::size_t cornerCount;
    std::optional<PixelRect> clip;
    BlendMode blend;
  };

  void Replay(Renderer& renderer) const;

  const Window& window_;
  Renderer* mirror_ = nullptr;
  std::shared_ptr<int> uploads_ = std::make_shared<int>(0);
  Rgba background_;
  std::vector<Vertex> corners_;
  std::vector<Batch> batches_;
};

// Writes the image as a PNG, making the folders as needed.
void SavePng(const Image& image, const std::string& path);

}  // namespace wendle
