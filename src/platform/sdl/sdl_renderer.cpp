#include "platform/sdl/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/c_handle.h"
#include "platform/sdl/sdl_window.h"

namespace wendle {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

Rgba Premultiplied(Rgba color) {
  const auto scale = [&](std::uint8_t channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
  return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

SDL_BlendMode Mix(SDL_BlendFactor source, SDL_BlendFactor destination) {
  return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                    SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode NativeBlend(BlendMode blend, bool premultiplied) {
  switch (blend) {
    case BlendMode::Normal:
      return premultiplied ? Mix(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA) : SDL_BLENDMODE_BLEND;
    case BlendMode::Additive: return premultiplied ? Mix(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE) : SDL_BLENDMODE_ADD;
    case BlendMode::Multiply:
      return premultiplied ? Mix(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA) : SDL_BLENDMODE_MUL;
    case BlendMode::Screen:
      return premultiplied ? Mix(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR) : SDL_BLENDMODE_ADD;
    case BlendMode::Opaque: break;
  }
  return SDL_BLENDMODE_NONE;
}

// Whether every pixel of the triangles falls on the middle of one texel: the picture is shown at its own size, on
// whole pixels. Smooth sampling then gives the texel itself, at several times the cost without a graphics card.
bool IsPixelExact(std::span<const Vertex> corners, PixelSize texture) {
  constexpr float SLACK = 1e-3F;
  const auto offset = [&](const Vertex& corner) {
    return std::pair{corner.u * static_cast<float>(texture.width) - corner.x,
                     corner.v * static_cast<float>(texture.height) - corner.y};
  };
  const auto [dx, dy] = offset(corners.front());
  if (std::abs(dx - std::round(dx)) > SLACK || std::abs(dy - std::round(dy)) > SLACK) return false;
  return std::ranges::all_of(corners, [&](const Vertex& corner) {
    const auto [x, y] = offset(corner);
    return std::abs(x - dx) <= SLACK && std::abs(y - dy) <= SLACK;
  });
}

class SdlTexture final : public Texture {
 public:
  SdlTexture(SDL_Renderer* renderer, PixelSize size, bool premultiplies)
      : texture_(
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, size.width, size.height)),
        size_(size),
        premultiplies_(premultiplies) {
    if (!texture_) Fail("Cannot create a texture");
    SDL_SetTextureScaleMode(Native(), SDL_ScaleModeLinear);
    Clear();
  }

  PixelSize Size() const override { return size_; }

  void Update(int x, int y, const Image& image) override {
    if (x < 0 || y < 0 || x + image.width > size_.width || y + image.height > size_.height) {
      throw std::out_of_range("The image does not fit into the texture.");
    }
    if (image.Empty()) return;
    Image converted = image;
    for (Rgba& pixel : converted.pixels) {
      if (premultiplies_) pixel = Premultiplied(pixel);
      std::swap(pixel.r, pixel.b);  // The window's own order, in which software OpenGL draws fastest.
    }
    Upload(x, y, converted);
  }

  SDL_Texture* Native() const { return texture_.get(); }

  // Queued triangles are drawn before the mode changes, since they were meant with the one they were queued with.
  void SetSmooth(SDL_Renderer* renderer, bool smooth) const {
    if (smooth == smooth_) return;
    SDL_RenderFlush(renderer);
    SDL_SetTextureScaleMode(Native(), smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    smooth_ = smooth;
  }

 private:
  // In strips, so that a large texture needs no second copy of itself.
  void Clear() {
    constexpr int STRIP_HEIGHT = 32;
    const Image strip(size_.width, std::min(STRIP_HEIGHT, size_.height));
    for (int y = 0; y < size_.height; y += strip.height) Upload(0, std::min(y, size_.height - strip.height), strip);
  }

  void Upload(int x, int y, const Image& image) {
    const SDL_Rect area{x, y, image.width, image.height};
    SDL_UpdateTexture(Native(), &area, image.pixels.data(), image.BytesPerRow());
  }

  CHandle<SDL_Texture, SDL_DestroyTexture> texture_;
  PixelSize size_;
  bool premultiplies_;
  mutable bool smooth_ = true;
};

}  // namespace

SdlRenderer::SdlRenderer(SdlWindow& window) : renderer_(SDL_CreateRenderer(window.Native(), -1, 0)) {
  if (!renderer_) Fail("Cannot draw into the window");
  premultiplies_ = SDL_SetRenderDrawBlendMode(renderer_, NativeBlend(BlendMode::Screen, true)) == 0;

  // SDL imitates a missing vertical sync by sleeping, which only gets in the way of the main loop's own pacing.
  if (SDL_GL_GetCurrentContext()) SDL_GL_SetSwapInterval(1);
}

SdlRenderer::~SdlRenderer() { SDL_DestroyRenderer(renderer_); }

std::unique_ptr<Texture> SdlRenderer::CreateTexture(PixelSize size) {
  return std::make_unique<SdlTexture>(renderer_, size, premultiplies_);
}

void SdlRenderer::BeginFrame(Rgba background) {
  SetClip(std::nullopt);
  SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::Draw(const DrawBatch& batch) {
  if (batch.indices.empty() || (batch.clip && (batch.clip->width <= 0 || batch.clip->height <= 0))) return;
  CollectCorners(batch);
  SetClip(batch.clip);

  const auto* sdlTexture = static_cast<const SdlTexture*>(batch.texture);
  if (sdlTexture) sdlTexture->SetSmooth(renderer_, !IsPixelExact(corners_, sdlTexture->Size()));
  SDL_Texture* texture = sdlTexture ? sdlTexture->Native() : nullptr;
  const SDL_BlendMode blend = NativeBlend(batch.blend, premultiplies_);
  texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer_, blend);

  static_assert(sizeof(Rgba) == sizeof(SDL_Color));
  constexpr int STRIDE = sizeof(Vertex);
  const Vertex& first = corners_.front();
  SDL_RenderGeometryRaw(renderer_, texture, &first.x, STRIDE, reinterpret_cast<const SDL_Color*>(&first.color), STRIDE,
                        &first.u, STRIDE, static_cast<int>(corners_.size()), nullptr, 0, 0);
}

Image SdlRenderer::ReadPixels() {
  PixelSize size;
  SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
  Image image(size.width, size.height);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.BytesPerRow()) != 0) {
    Fail("Cannot read the frame");
  }
  for (Rgba& pixel : image.pixels) pixel.a = SDL_ALPHA_OPAQUE;
  return image;
}

void SdlRenderer::EndFrame() { SDL_RenderPresent(renderer_); }

void SdlRenderer::SetClip(const std::optional<PixelRect>& clip) {
  const SDL_Rect area = clip ? SDL_Rect{clip->x, clip->y, clip->width, clip->height} : SDL_Rect{};
  SDL_RenderSetClipRect(renderer_, clip ? &area : nullptr);
}

void SdlRenderer::CollectCorners(const DrawBatch& batch) {
  corners_.clear();
  for (const std::uint32_t index : batch.indices) {
    if (index >= batch.vertices.size()) throw std::out_of_range("A triangle names a vertex that its batch lacks.");
    Vertex& corner = corners_.emplace_back(batch.vertices[index]);
    // SDL drops the whole batch for one coordinate that is a rounding error outside the texture.
    corner.u = std::clamp(corner.u, 0.0F, 1.0F);
    corner.v = std::clamp(corner.v, 0.0F, 1.0F);
    if (premultiplies_) corner.color = Premultiplied(corner.color);
  }
}

}  // namespace wendle
