#include "platform/sdl/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "base/format.h"
#include "base/log.h"
#include "platform/c_handle.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/state_preparation.h"

namespace wendle {
namespace {

// A state beyond these, or beyond the cores but one, is compiled by the first frame that draws with it.
constexpr std::size_t MOST_PREPARED_STATES = 6;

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

// Pixels in the window's own order, in which software OpenGL draws fastest, and premultiplied where the renderer
// blends so: rounded as `Premultiplied` rounds, but with red and blue side by side in one word and with no branch.
// `Words` is one pixel's word or several.
template <bool PREMULTIPLIES, class Words>
Words Converted(Words word) {
  Words redBlue = word & 0x00ff00ffU;
  Words green = word >> 8 & 0xffU;
  if constexpr (PREMULTIPLIES) {
    // Each half holds channel * alpha + 127, at most 65152, and then its quotient by 255.
    const Words alpha = word >> 24;
    redBlue = redBlue * alpha + 0x007f007fU;
    redBlue = (redBlue + 0x00010001U + (redBlue >> 8 & 0x00ff00ffU)) >> 8 & 0x00ff00ffU;
    green = green * alpha + 0x7fU;
    green = (green + 1 + (green >> 8)) >> 8;
  }
  return (word & 0xff000000U) | (redBlue & 0xffU) << 16 | green << 8 | redBlue >> 16;
}

// Four pixels at a time in vector registers, which the optimiser would not do by itself.
template <bool PREMULTIPLIES>
void Convert(std::span<const Rgba> from, Rgba* into) {
  using Words = std::uint32_t __attribute__((vector_size(16)));
  constexpr std::size_t LANES = sizeof(Words) / sizeof(Rgba);
  std::size_t at = 0;
  for (; at + LANES <= from.size(); at += LANES) {
    Words words;
    std::memcpy(&words, &from[at], sizeof words);
    words = Converted<PREMULTIPLIES>(words);
    std::memcpy(static_cast<void*>(into + at), &words, sizeof words);
  }
  for (; at < from.size(); ++at) {
    std::uint32_t word = 0;
    std::memcpy(&word, &from[at], sizeof word);
    word = Converted<PREMULTIPLIES>(word);
    std::memcpy(static_cast<void*>(into + at), &word, sizeof word);
  }
}

class SdlTexture final : public Texture {
 public:
  // `staging` is the renderer's, and is shared by all its textures. A texture that the driver hands out transparent
  // is not cleared again.
  SdlTexture(SDL_Renderer* renderer, std::vector<Rgba>& staging, PixelSize size, bool premultiplies, bool clear)
      : texture_(
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, size.width, size.height)),
        staging_(staging),
        size_(size),
        premultiplies_(premultiplies) {
    if (!texture_) Fail("Cannot create a texture");
    SDL_SetTextureScaleMode(Native(), SDL_ScaleModeLinear);
    if (clear) Clear();
  }

  PixelSize Size() const override { return size_; }

  // A few rows at a time pass through the small staging buffer, which stays in the processor's cache, rather than
  // the whole image through a converted copy of itself.
  void Update(int x, int y, const Image& image) override {
    if (x < 0 || y < 0 || x + image.width > size_.width || y + image.height > size_.height) {
      throw std::out_of_range("The image does not fit into the texture.");
    }
    if (image.Empty()) return;
    const int rows = StagedRows(image.width, image.height);
    const auto width = static_cast<std::size_t>(image.width);
    for (int top = 0; top < image.height; top += rows) {
      const int count = std::min(rows, image.height - top);
      const std::span<const Rgba> from(image.pixels.data() + static_cast<std::size_t>(top) * width,
                                       static_cast<std::size_t>(count) * width);
      premultiplies_ ? Convert<true>(from, staging_.data()) : Convert<false>(from, staging_.data());
      Upload({x, y + top, image.width, count});
    }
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
  static constexpr std::size_t STAGING_PIXELS = 64 * 1024;

  // How many rows of that width, of an image of that height, the staging buffer holds, which it is made to: no more
  // than the image needs. It at least doubles as it grows, so that a frame of many small pictures, each a little
  // larger than the last, makes it anew only a few times.
  int StagedRows(int width, int height) const {
    const int rows = std::clamp(static_cast<int>(STAGING_PIXELS / static_cast<std::size_t>(width)), 1, height);
    const std::size_t pixels = static_cast<std::size_t>(rows) * static_cast<std::size_t>(width);
    if (staging_.size() < pixels) {
      std::vector<Rgba>(std::max(pixels, std::min(2 * staging_.size(), STAGING_PIXELS))).swap(staging_);
    }
    return rows;
  }

  void Clear() {
    const int rows = StagedRows(size_.width, size_.height);
    std::fill_n(staging_.begin(), static_cast<std::size_t>(rows) * static_cast<std::size_t>(size_.width), Rgba());
    for (int y = 0; y < size_.height; y += rows) Upload({0, std::min(y, size_.height - rows), size_.width, rows});
  }

  // From the staging buffer, row after row.
  void Upload(const SDL_Rect& area) {
    SDL_UpdateTexture(Native(), &area, staging_.data(), area.w * static_cast<int>(sizeof(Rgba)));
  }

  CHandle<SDL_Texture, SDL_DestroyTexture> texture_;
  std::vector<Rgba>& staging_;
  PixelSize size_;
  bool premultiplies_;
  mutable bool smooth_ = true;
};

// Draws a few pixels once with the state, as `SdlRenderer::Draw` would draw with it, in a renderer of the same kind.
bool DrawWith(SDL_Renderer* renderer, const DrawingState& state, SDL_BlendMode blend) {
  // Only whether a side is a power of two matters, not its length.
  const auto side = [](bool powerOfTwo) { return powerOfTwo ? 4 : 3; };
  const CHandle<SDL_Texture, SDL_DestroyTexture> texture(
      state.textured ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC,
                                         side(state.powerOfTwoWidth), side(state.powerOfTwoHeight))
                     : nullptr);
  if (state.textured && !texture) return false;
  const bool set = texture ? SDL_SetTextureScaleMode(texture.get(),
                                                     state.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest) == 0 &&
                                 SDL_SetTextureBlendMode(texture.get(), blend) == 0
                           : SDL_SetRenderDrawBlendMode(renderer, blend) == 0;
  constexpr float SIDE = 8;
  constexpr SDL_Color WHITE{255, 255, 255, 255};
  const SDL_Vertex corners[] = {{{0, 0}, WHITE, {0, 0}},    {{SIDE, 0}, WHITE, {1, 0}},    {{0, SIDE}, WHITE, {0, 1}},
                                {{SIDE, 0}, WHITE, {1, 0}}, {{SIDE, SIDE}, WHITE, {1, 1}}, {{0, SIDE}, WHITE, {0, 1}}};
  return set &&
         SDL_RenderGeometry(renderer, texture.get(), corners, static_cast<int>(std::size(corners)), nullptr, 0) == 0 &&
         SDL_RenderFlush(renderer) == 0;
}

}  // namespace

SdlRenderer::SdlRenderer(SdlWindow& window, std::span<const DrawingState> toPrepare)
    : renderer_(SDL_CreateRenderer(window.Native(), -1, 0)) {
  if (!renderer_) Fail("Cannot draw into the window");
  premultiplies_ = SDL_SetRenderDrawBlendMode(renderer_, NativeBlend(BlendMode::Screen, true)) == 0;

  // SDL imitates a missing vertical sync by sleeping, which only gets in the way of the main loop's own pacing.
  if (SDL_GL_GetCurrentContext()) SDL_GL_SetSwapInterval(1);
  keeping_ = HowFramesAreKept();
  // The window's first buffer is made at the size that it opened with.
  shownSize_ = OutputSize();
  // Both fill a new texture's memory with zeros as they allocate it, so that clearing it again only costs time. A
  // graphics card's driver may not.
  newTexturesAreClear_ = IsProcessorRenderer() || IsSoftwareOpenGl();
  if (keeping_ == Keeping::Always && SDL_GL_GetCurrentContext()) copyPart_ = FindCopyPart();
  if (IsSoftwareOpenGl()) Prepare(toPrepare);
  SDL_AddEventWatch(&SdlRenderer::WatchWindow, this);
}

SdlRenderer::~SdlRenderer() {
  preparation_.reset();
  SDL_DelEventWatch(&SdlRenderer::WatchWindow, this);
  SDL_DestroyRenderer(renderer_);
}

// Only a quicker first frame hangs on it: where it cannot be done, that frame compiles the states itself.
void SdlRenderer::Prepare(std::span<const DrawingState> states) {
  const std::size_t cores = std::thread::hardware_concurrency();
  const std::size_t count = std::min({states.size(), MOST_PREPARED_STATES, cores > 1 ? cores - 1 : 0});
  if (count == 0) return;
  try {
    std::vector<StatePreparation::DrawOnce> draws;
    for (const DrawingState& state : states.first(count)) {
      draws.emplace_back([state, blend = NativeBlend(state.blend, premultiplies_)](SDL_Renderer* renderer) {
        return DrawWith(renderer, state, blend);
      });
    }
    preparation_ = std::make_unique<StatePreparation>(SDL_RenderGetWindow(renderer_), std::move(draws));
  } catch (const std::exception& error) {
    Log::Warning(Format("The drawing states are left for the first frame to compile: {0}", error.what()));
  }
}

void SdlRenderer::FinishPreparing() {
  if (preparation_) preparation_->Finish();
}

// The processor's renderer draws into the window's own picture. OpenGL's back buffer is undefined after it was shown,
// unless the driver says how many frames ago it was drawn; but the software OpenGL of X copies it into the window,
// which leaves it as it was. Elsewhere every frame is drawn whole, which a graphics card does at little cost.
SdlRenderer::Keeping SdlRenderer::HowFramesAreKept() const {
  if (IsProcessorRenderer()) return Keeping::Always;
  if (!SDL_GL_GetCurrentContext() || !GlxDisplay()) return Keeping::Never;
  if (IsSoftwareOpenGl()) return Keeping::Always;
  return HasGlxExtension("GLX_EXT_buffer_age") ? Keeping::WhenOneFrameOld : Keeping::Never;
}

// The X display of the current OpenGL context, or none where it is not drawn through X.
void* SdlRenderer::GlxDisplay() {
  using CurrentDisplay = void* (*)();
  const auto currentDisplay = reinterpret_cast<CurrentDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
  return currentDisplay ? currentDisplay() : nullptr;
}

bool SdlRenderer::HasGlxExtension(std::string_view name) {
  using ExtensionsOf = const char* (*)(void*, int);
  const auto extensionsOf = reinterpret_cast<ExtensionsOf>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  void* display = GlxDisplay();
  const char* extensions = display && extensionsOf ? extensionsOf(display, 0) : nullptr;
  return extensions && std::string_view(extensions).find(name) != std::string_view::npos;
}

bool SdlRenderer::IsProcessorRenderer() const {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool SdlRenderer::IsSoftwareOpenGl() const {
  if (!SDL_GL_GetCurrentContext()) return false;
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned GL_RENDERER = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
  const std::string_view renderer = name ? name : "";
  return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

// Software OpenGL on X shows a frame by copying all of it into the window; a frame that changed in a few places need
// copy only those.
SdlRenderer::CopyPart SdlRenderer::FindCopyPart() {
  const char* video = SDL_GetCurrentVideoDriver();
  if (!video || std::string_view(video) != "x11") return nullptr;
  if (!HasGlxExtension("GLX_MESA_copy_sub_buffer")) return nullptr;
  return reinterpret_cast<CopyPart>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
}

// How many frames ago the back buffer was drawn, or 0 when that is unknown.
unsigned SdlRenderer::BackBufferAge() const {
  using CurrentDisplay = void* (*)();
  using CurrentDrawable = unsigned long (*)();
  using QueryDrawable = void (*)(void*, unsigned long, int, unsigned*);
  constexpr int GLX_BACK_BUFFER_AGE_EXT = 0x20F4;
  static const auto currentDisplay = reinterpret_cast<CurrentDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
  static const auto currentDrawable = reinterpret_cast<CurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
  static const auto queryDrawable = reinterpret_cast<QueryDrawable>(SDL_GL_GetProcAddress("glXQueryDrawable"));
  if (!currentDisplay || !currentDrawable || !queryDrawable) return 0;
  unsigned age = 0;
  queryDrawable(currentDisplay(), currentDrawable(), GLX_BACK_BUFFER_AGE_EXT, &age);
  return age;
}

// What the window showed may be gone: it was uncovered, resized or restored, or the driver lost what it held. After a
// new size, the buffer may be the old one until a frame has been shown.
int SdlRenderer::WatchWindow(void* self, SDL_Event* event) {
  auto& renderer = *static_cast<SdlRenderer*>(self);
  const bool reset = event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET;
  const bool own = event->type == SDL_WINDOWEVENT &&
                   event->window.windowID == SDL_GetWindowID(SDL_RenderGetWindow(renderer.renderer_));
  const int change = own ? event->window.event : static_cast<int>(SDL_WINDOWEVENT_NONE);
  const bool resized = change == SDL_WINDOWEVENT_SIZE_CHANGED;
  if (reset || resized || change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_RESTORED) {
    renderer.keptSize_.reset();
  }
  if (reset || resized) renderer.shownSize_.reset();
  return 0;
}

bool SdlRenderer::KeepsFrame() const {
  if (keeping_ == Keeping::Never || keptSize_ != OutputSize()) return false;
  return keeping_ == Keeping::Always || BackBufferAge() == 1;
}

PixelSize SdlRenderer::OutputSize() const {
  PixelSize size;
  SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
  return size;
}

std::unique_ptr<Texture> SdlRenderer::CreateTexture(PixelSize size) {
  return std::make_unique<SdlTexture>(renderer_, staging_, size, premultiplies_, !newTexturesAreClear_);
}

void SdlRenderer::BeginFrame(Rgba background) {
  FinishPreparing();
  part_.reset();
  parts_.clear();
  SetClip(std::nullopt);
  SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_);
  // The software OpenGL of X, among others, gives the window's buffer its new size only as it shows a frame: the frame
  // drawn whole just after a resize may be drawn into the buffer of the old size, which is then set aside, and only
  // the next one is drawn into the buffer that stays.
  keptSize_ = shownSize_ == OutputSize() ? shownSize_ : std::nullopt;
}

void SdlRenderer::BeginPart(std::optional<Rgba> background, const PixelRect& part) {
  FinishPreparing();
  part_.reset();
  SetClip(part);
  part_ = part;
  parts_.push_back(part);
  if (!background) return;
  // Clearing ignores the clip.
  const SDL_Rect area{part.x, part.y, part.width, part.height};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, background->r, background->g, background->b, SDL_ALPHA_OPAQUE);
  SDL_RenderFillRect(renderer_, &area);
}

void SdlRenderer::Draw(const DrawBatch& batch) {
  if (batch.indices.empty() || (batch.clip && (batch.clip->width <= 0 || batch.clip->height <= 0))) return;
  FinishPreparing();
  if (!SetClip(batch.clip)) return;
  CollectCorners(batch);

  const auto* sdlTexture = static_cast<const SdlTexture*>(batch.texture);
  const bool smooth = sdlTexture && !IsPixelExact(corners_, sdlTexture->Size());
  if (sdlTexture) sdlTexture->SetSmooth(renderer_, smooth);
  if (!firstFrameShown_) {
    const DrawingState state = DrawingState::Of(batch.texture, batch.blend, smooth);
    if (std::ranges::find(firstFrameStates_, state) == firstFrameStates_.end()) firstFrameStates_.push_back(state);
  }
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
  FinishPreparing();
  PixelSize size;
  SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
  Image image(size.width, size.height);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.BytesPerRow()) != 0) {
    Fail("Cannot read the frame");
  }
  for (Rgba& pixel : image.pixels) pixel.a = SDL_ALPHA_OPAQUE;
  return image;
}

void SdlRenderer::EndFrame() {
  FinishPreparing();
  // Most frames upload nothing, so the staging buffer goes with the frame whose pictures it carried.
  std::vector<Rgba>().swap(staging_);
  part_.reset();
  const std::vector<PixelRect> parts = std::exchange(parts_, {});
  shownSize_ = OutputSize();
  if (!copyPart_ || parts.empty()) {
    SDL_RenderPresent(renderer_);
    AfterFirstFrame();
    return;
  }

  using CurrentDisplay = void* (*)();
  using CurrentDrawable = unsigned long (*)();
  static const auto currentDisplay = reinterpret_cast<CurrentDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
  static const auto currentDrawable = reinterpret_cast<CurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
  SDL_RenderFlush(renderer_);
  // OpenGL counts rows from the bottom.
  const int height = OutputSize().height;
  for (const PixelRect& part : parts) {
    copyPart_(currentDisplay(), currentDrawable(), part.x, height - part.y - part.height, part.width, part.height);
  }
  AfterFirstFrame();
}

// The hidden windows that prepared the first frame's states go once it stands.
void SdlRenderer::AfterFirstFrame() {
  if (std::exchange(firstFrameShown_, true)) return;
  preparation_.reset();
}

void SdlRenderer::WaitUntilDrawn() {
  FinishPreparing();
  SDL_RenderFlush(renderer_);
  using Finish = void (*)();
  static const auto finish =
      SDL_GL_GetCurrentContext() ? reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish")) : nullptr;
  if (finish) finish();
}

bool SdlRenderer::SetClip(const std::optional<PixelRect>& clip) {
  std::optional<SDL_Rect> area;
  if (clip) area = SDL_Rect{clip->x, clip->y, clip->width, clip->height};
  if (part_) {
    const SDL_Rect part{part_->x, part_->y, part_->width, part_->height};
    SDL_Rect both{};
    if (area && !SDL_IntersectRect(&*area, &part, &both)) both = {part.x, part.y, 0, 0};
    area = area ? both : part;
  }
  // An empty clip would mean none to SDL.
  if (area && (area->w <= 0 || area->h <= 0)) return false;
  SDL_RenderSetClipRect(renderer_, area ? &*area : nullptr);
  return true;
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
