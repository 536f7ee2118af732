/*
 * Keeps the latest frame as a flat list of triangle corners, cut into batches that share ownership
 * of their textures' contents. `ReadPixels` replays that record into a real renderer made for the
 * occasion. If a mirror is set, each call is also passed on to it at once, with textures of its
 * own that are created on first use and updated from then on.
 */
#include "support/platform/recording_renderer.h"

#include <map>
#include <numeric>
#include <stdexcept>

#include "base/files.h"
#include "platform/driver_leaks.h"
#include "platform/image_codec.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"

namespace wendle {

// A texture as the list of its updates, which costs nothing for the empty stretches of a large atlas.
struct RecordingRenderer::Content {
  struct Patch {
    int x;
    int y;
    Image image;
  };

  std::unique_ptr<Texture> UploadTo(Renderer& renderer) const {
    auto texture = renderer.CreateTexture(size);
    // The patches are applied in the order they came, so where two overlap the later one wins, as
    // it did in the original texture.
    for (const Patch& patch : patches) texture->Update(patch.x, patch.y, patch.image);
    return texture;
  }

  PixelSize size;
  std::vector<Patch> patches;
  // The same texture in the renderer that draws along, made when it is first drawn there.
  std::unique_ptr<Texture> mirrored;
};

class RecordingRenderer::RecordedTexture final : public Texture {
 public:
  RecordedTexture(PixelSize size, std::shared_ptr<int> uploads)
      : content(std::make_shared<Content>(size)), uploads_(std::move(uploads)) {}

  PixelSize Size() const override { return content->size; }

  void Update(int x, int y, const Image& image) override {
    if (x < 0 || y < 0 || x + image.width > Size().width || y + image.height > Size().height) {
      throw std::out_of_range("The image does not fit into the texture.");
    }
    // An image that covers the whole texture hides everything before it, so the older patches are
    // dropped and the list doesn't grow with every full update.
    if (image.Size() == Size()) content->patches.clear();
    content->patches.push_back({x, y, image});
    if (content->mirrored) content->mirrored->Update(x, y, image);
    ++*uploads_;
  }

  // Batches share this content, so a recorded frame can still be replayed after the game has
  // destroyed the texture.
  const std::shared_ptr<Content> content;

 private:
  // Shared with the renderer, so a texture that outlives it still has a counter to raise.
  std::shared_ptr<int> uploads_;
};

std::unique_ptr<Texture> RecordingRenderer::CreateTexture(PixelSize size) {
  if (size.width < 1 || size.height < 1 || size.width > MAX_TEXTURE_SIDE || size.height > MAX_TEXTURE_SIDE) {
    throw std::runtime_error("Cannot create a texture of that size.");
  }
  return std::make_unique<RecordedTexture>(size, uploads_);
}

void RecordingRenderer::BeginFrame(Rgba background) {
  background_ = background;
  corners_.clear();
  batches_.clear();
  if (mirror_) mirror_->BeginFrame(background);
}

void RecordingRenderer::BeginPart(std::optional<Rgba> background, const PixelRect& part) {
  // Nothing is recorded of the part itself, and the batches so far are kept; only `BeginFrame`
  // empties them.
  if (mirror_) mirror_->BeginPart(background, part);
}

void RecordingRenderer::EndFrame() {
  ++frames;
  if (mirror_) mirror_->EndFrame();
}

void RecordingRenderer::Draw(const DrawBatch& batch) {
  // The cast is unchecked: a batch may only use textures that `CreateTexture` of this class made,
  // or none.
  const auto* texture = static_cast<const RecordedTexture*>(batch.texture);
  if (mirror_) {
    Texture* mirrored = nullptr;
    if (texture) {
      if (!texture->content->mirrored) texture->content->mirrored = texture->content->UploadTo(*mirror_);
      mirrored = texture->content->mirrored.get();
    }
    mirror_->Draw({mirrored, batch.vertices, batch.indices, batch.clip, batch.blend});
  }
  batches_.push_back(
      {texture ? texture->content : nullptr, corners_.size(), batch.indices.size(), batch.clip, batch.blend});
  for (const std::uint32_t index : batch.indices) corners_.push_back(batch.vertices[index]);
}

Image RecordingRenderer::ReadPixels() {
  // Declared first and so destroyed last, which keeps it in force while the renderer and the
  // window are torn down.
  const IgnoreDriverLeaks ignoreDriverLeaks;
  SdlWindow offscreen("", window_.Size(), WindowPlace::Offscreen);
  SdlRenderer renderer(offscreen);
  Replay(renderer);
  return renderer.ReadPixels();
}

// The qualified name reaches the free function, which this method's own name would otherwise hide.
void RecordingRenderer::SavePng(const std::string& path) { wendle::SavePng(ReadPixels(), path); }

void RecordingRenderer::Replay(Renderer& renderer) const {
  std::vector<std::uint32_t> indices(corners_.size());
  // The corners are already in drawing order, so the indices just count up. A batch that starts at
  // corner 6 with 6 corners draws the indices 6 to 11 of the shared list.
  std::iota(indices.begin(), indices.end(), 0);
  std::map<const Content*, std::unique_ptr<Texture>> textures;

  renderer.BeginFrame(background_);
  for (const Batch& batch : batches_) {
    // A content used by several batches is uploaded once. Batches without a texture share the null
    // key, whose entry stays null. The frame is left open at the end, since a real renderer's
    // pixels have to be read before `EndFrame`.
    auto& texture = textures[batch.texture.get()];
    if (batch.texture && !texture) texture = batch.texture->UploadTo(renderer);
    renderer.Draw({texture.get(), corners_, std::span(indices).subspan(batch.firstCorner, batch.cornerCount),
                   batch.clip, batch.blend});
  }
}

void SavePng(const Image& image, const std::string& path) {
  if (!ReplaceFile(path, ImageCodec::EncodePng(image))) throw std::runtime_error("Cannot write " + path);
}

}  // namespace wendle
