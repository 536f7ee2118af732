// The window on SDL, and the clipboard, which the window system ties to it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clipboard.h"
#include "platform/sdl/sdl_subsystem.h"
#include "platform/window.h"

struct SDL_Window;

namespace wendle {

enum class WindowPlace { Desktop, Offscreen };

// Sets what the software OpenGL reads from the environment. It changes the environment, so it runs before any thread.
void PrepareSoftwareDrawing();

// What the window system draws round the window: the title bar above it, and its edges.
struct FrameBorders {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Where the window stands and how large it is, in the desktop's points, so that the next run opens it there again.
struct WindowPlacement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool maximized = false;

  // "x,y,width,height,maximized"; none for anything else.
  static std::optional<WindowPlacement> Parse(std::string_view text);
  std::string Text() const;

  // The placement made to fit whole, with its frame, on the display that holds most of its title bar. None when it is
  // too small, or no display holds enough of its title bar for the player to take hold of it.
  std::optional<WindowPlacement> FitTo(const std::vector<PixelRect>& displays, FrameBorders frame = {}) const;
};

// The size asked for where `room` holds it, or else the largest of the same proportions that it holds.
PixelSize FitWithin(PixelSize wanted, PixelSize room);

// Where a window opens first: as large as `wanted`, or the largest of its proportions that fits the usable part of the
// display together with its frame, and the whole frame in the middle there.
WindowPlacement FirstPlacement(PixelSize wanted, PixelRect usable, FrameBorders frame);

class SdlWindow final : public Window, public Clipboard {
 public:
  // On the desktop, the window and its frame fit in the usable part of the display, however large `size`. Throws
  // `std::runtime_error` when there is no display to open it on.
  SdlWindow(const std::string& title, PixelSize size, WindowPlace place);
  ~SdlWindow() override;

  std::optional<InputEvent> PollEvent() override;
  PixelSize Size() const override;
  bool IsMinimized() const override;
  void SetTextInput(bool enabled) override;
  void SetKeepAwake(bool keepAwake) override;

  std::string Text() const override;
  void SetText(std::string_view text) override;

  void SetIcon(Image icon);
  WindowPlacement Placement() const;
  // Fitted to the display (`WindowPlacement::FitTo`). False, and nothing moves, when it is too small or lies on no
  // display that is still there.
  bool Restore(const WindowPlacement& placement);
  SDL_Window* Native() const { return window_; }

 private:
  float PixelsPerPoint() const;
  // As `FirstPlacement` has it on the window's display.
  void PlaceFirst();
  // Once more when the window manager first tells the frame, which it may do only after the window is shown: the
  // first placement, or the one restored, is fitted again with it.
  void PlaceOnceFramed();

  SdlSubsystem video_;
  SDL_Window* window_ = nullptr;
  PixelSize wanted_;
  bool awaitsFrame_ = false;
  std::optional<WindowPlacement> restored_;
};

}  // namespace wendle
