// The renderer on SDL, which draws with OpenGL where it can and with the processor where it cannot.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/drawing_state.h"
#include "platform/renderer.h"

struct SDL_Renderer;
union SDL_Event;

namespace wendle {

class SdlWindow;
class StatePreparation;

class SdlRenderer final : public Renderer {
 public:
  // Throws `std::runtime_error` when the window cannot be drawn into. Where the window is drawn by software OpenGL,
  // the states in `toPrepare` are compiled at once, on threads of their own, while the first frame is being made.
  explicit SdlRenderer(SdlWindow& window, std::span<const DrawingState> toPrepare = {});
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;
  ~SdlRenderer() override;

  std::unique_ptr<Texture> CreateTexture(PixelSize size) override;
  void BeginFrame(Rgba background) override;
  void Draw(const DrawBatch& batch) override;
  Image ReadPixels() override;
  void EndFrame() override;
  bool KeepsFrame() const override;
  void BeginPart(std::optional<Rgba> background, const PixelRect& part) override;

  // Waits until the driver has drawn all that it was given. Showing a frame in a window waits for that frame, but an
  // offscreen one may put its frames off, until something such as new pixels for a texture that they use needs them.
  void WaitUntilDrawn();

  // The states that the first frame drew with, in the order that it met them.
  const std::vector<DrawingState>& FirstFrameStates() const { return firstFrameStates_; }

 private:
  // Whether the window's back buffer still holds the last frame once that is shown.
  enum class Keeping { Never, Always, WhenOneFrameOld };

  Keeping HowFramesAreKept() const;
  // SDL's own drawing with the processor, or OpenGL drawn by the processor.
  bool IsProcessorRenderer() const;
  bool IsSoftwareOpenGl() const;
  // Where the window shows a rectangle of the back buffer on request, and leaves the buffer as it is.
  using CopyPart = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
  static CopyPart FindCopyPart();
  static void* GlxDisplay();
  static bool HasGlxExtension(std::string_view name);
  unsigned BackBufferAge() const;
  static int WatchWindow(void* self, SDL_Event* event);
  PixelSize OutputSize() const;
  // Answers false where nothing can be drawn, within the part that is being redrawn.
  bool SetClip(const std::optional<PixelRect>& clip);
  void CollectCorners(const DrawBatch& batch);
  void Prepare(std::span<const DrawingState> states);
  // Before the window's own context draws, clears or shows anything; textures may be made and filled meanwhile.
  void FinishPreparing();
  void AfterFirstFrame();

  SDL_Renderer* renderer_;

  // Colours are multiplied by their alpha before they are sampled, or edges would get dark fringes. Only the
  // processor's renderer cannot blend such colours.
  bool premultiplies_ = false;

  std::vector<Vertex> corners_;
  // Where pictures are converted on their way into textures.
  std::vector<Rgba> staging_;
  bool newTexturesAreClear_ = false;

  // A frame that changes a little then costs only its changed parts, rather than a redrawing of every layer.
  Keeping keeping_ = Keeping::Never;
  // Of the last frame that was drawn whole, while the window still shows it and its buffer still holds it.
  std::optional<PixelSize> keptSize_;
  // Of the last frame that was shown, or of the window as it opened; none once its size has changed since.
  std::optional<PixelSize> shownSize_;
  // Being redrawn: `Draw` stays within it.
  std::optional<PixelRect> part_;
  // Of a frame drawn in parts, which alone are then shown, where the driver can.
  std::vector<PixelRect> parts_;
  CopyPart copyPart_ = nullptr;
  std::unique_ptr<StatePreparation> preparation_;
  bool firstFrameShown_ = false;
  std::vector<DrawingState> firstFrameStates_;
};

}  // namespace wendle
