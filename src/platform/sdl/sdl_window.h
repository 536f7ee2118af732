// The window on SDL, and the clipboard, which the window system ties to it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clipboard.h"
#include "platform/sdl/sdl_subsystem.h"
#include "platform/window.h"

struct SDL_Window;

namespace wendle {

enum class WindowPlace { Desktop, Offscreen };

// Sets what the software OpenGL reads from the environment. It changes the environment, so it runs before any thread.
void PrepareSoftwareDrawing();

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
};

class SdlWindow final : public Window, public Clipboard {
 public:
  // Throws `std::runtime_error` when there is no display to open it on.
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
  // False, and nothing moves, when the placement is too small or lies on no display that is still there.
  bool Restore(const WindowPlacement& placement);
  SDL_Window* Native() const { return window_; }

 private:
  float PixelsPerPoint() const;

  SdlSubsystem video_;
  SDL_Window* window_ = nullptr;
};

}  // namespace wendle
