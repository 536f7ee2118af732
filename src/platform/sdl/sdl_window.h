// The window on SDL, and the clipboard, which the window system ties to it.
#pragma once

#include <string>

#include "platform/clipboard.h"
#include "platform/sdl/sdl_subsystem.h"
#include "platform/window.h"

struct SDL_Window;

namespace wendle {

enum class WindowPlace { Desktop, Offscreen };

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
  SDL_Window* Native() const { return window_; }

 private:
  float PixelsPerPoint() const;

  SdlSubsystem video_;
  SDL_Window* window_ = nullptr;
};

}  // namespace wendle
