/*
 * Opens a window through SDL, places it with its frame on a display, and turns SDL's events into
 * the program's own. Construction goes from hints to video, window and first placement, and each
 * step needs the one before. After that `PollEvent` refits the window once its frame is known,
 * then translates what is queued. Placing works in points and drawing in pixels, and
 * `PixelsPerPoint` joins the two for the pointer. A placement leaves as text through `Placement`
 * and `Text`, and comes back through `Parse`, `FitTo` and `Restore`.
 */
#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "base/numbers.h"
#include "base/text.h"
#include "platform/c_handle.h"

namespace wendle {
namespace {

// In points, as the window's limits are. `FitWithin` goes no lower, and `FitTo` refuses a stored
// placement that is smaller.
constexpr PixelSize MIN_SIZE{640, 360};

struct KeyBinding {
  SDL_Keycode code;
  Key key;
  // False takes the key with or without Control: Control and 0 together are still `Digit0`.
  bool needsControl = false;
};

// The first match wins, so a key's Control entry must stand before its plain one: with Control, A
// is `SelectAll`, and without it the search goes on to `Key::A`. X, C and V have no plain entry
// and give no key event alone.
constexpr auto KEY_BINDINGS = std::to_array<KeyBinding>({
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_a, Key::SelectAll, true},
    {SDLK_x, Key::Cut, true},
    {SDLK_c, Key::Copy, true},
    {SDLK_v, Key::Paste, true},
    {SDLK_SPACE, Key::Space},
    {SDLK_a, Key::A},
    {SDLK_0, Key::Digit0},
    {SDLK_1, Key::Digit1},
    {SDLK_2, Key::Digit2},
    {SDLK_3, Key::Digit3},
    {SDLK_4, Key::Digit4},
    {SDLK_5, Key::Digit5},
    {SDLK_6, Key::Digit6},
    {SDLK_7, Key::Digit7},
    {SDLK_8, Key::Digit8},
});

// Without a graphics card, OpenGL draws with a thread for every core. A frame that redraws only what moved fills a few
// small rectangles, which so many threads share out at more cost than the filling; a few fill a whole window in time.
constexpr const char* SOFTWARE_DRAWING_THREADS = "4";

// SDL reads the video driver hint while video starts, so the hints come first. The override
// priority beats a driver named in the environment; the plain hints give way to the environment.
SdlSubsystem StartVideo(WindowPlace place) {
  if (place == WindowPlace::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // The first finger acts as the mouse.
  // The click that gives the window focus also arrives as a click.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL would otherwise hold the screen saver off from the start; here that is left to
  // `SetKeepAwake`.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  return SdlSubsystem(SDL_INIT_VIDEO);
}

SDL_Window* OpenWindow(const std::string& title, PixelSize size, Uint32 flags) {
  return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                          flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

std::optional<InputEvent> TranslateKey(const SDL_Keysym& pressed) {
  const bool control = (pressed.mod & KMOD_CTRL) != 0;
  for (const KeyBinding& binding : KEY_BINDINGS) {
    if (binding.code == pressed.sym && (control || !binding.needsControl)) {
      return KeyEvent{binding.key, (pressed.mod & KMOD_SHIFT) != 0};
    }
  }
  return std::nullopt;
}

std::optional<InputEvent> Translate(const SDL_Event& event, float pixelsPerPoint) {
  // SDL gives pointer positions in points: at 2 pixels per point, x 100 becomes 200.
  const auto pixels = [pixelsPerPoint](int points) { return static_cast<float>(points) * pixelsPerPoint; };
  switch (event.type) {
    case SDL_MOUSEMOTION: return PointerEvent{PointerPhase::Move, pixels(event.motion.x), pixels(event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return PointerEvent{event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                          pixels(event.button.x), pixels(event.button.y)};
    case SDL_MOUSEWHEEL:
      // Only the position is scaled; the other two values are amounts of scrolling, not places in
      // the window.
      return WheelEvent{pixels(event.wheel.mouseX), pixels(event.wheel.mouseY), event.wheel.preciseX,
                        event.wheel.preciseY};
    case SDL_KEYDOWN: return TranslateKey(event.key.keysym);
    case SDL_TEXTINPUT: return TextEvent{event.text.text};
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return FocusEvent{true};
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return FocusEvent{false};
      return std::nullopt;
    case SDL_QUIT: return QuitEvent{};
    default: return std::nullopt;
  }
}

// The usable part of the display; none when the display cannot say.
std::optional<PixelSize> UsableRoom(int display) {
  SDL_Rect usable;
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return std::nullopt;
  return PixelSize{usable.w, usable.h};
}

FrameBorders BordersOf(SDL_Window* window) {
  FrameBorders frame;
  // SDL takes the edges in the order top, left, bottom, right, unlike the struct. A failure reads
  // as no frame at all.
  if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) frame = {};
  return frame;
}

bool HasFrame(SDL_Window* window) {
  const FrameBorders frame = BordersOf(window);
  return frame.left != 0 || frame.top != 0 || frame.right != 0 || frame.bottom != 0;
}

// These open windows that nobody can see: a game in one would run on for ever, unseen and unstoppable.
bool ShowsNothing(const char* driver) {
  return driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
}

}  // namespace

// A player's own setting stands.
void PrepareSoftwareDrawing() { setenv("LP_NUM_THREADS", SOFTWARE_DRAWING_THREADS, 0); }

// `video_` is the first member, so video starts before the body runs and stops after the
// destructor has destroyed the window. `wanted_` keeps the size as asked, since `size` may shrink
// below and the later fit must start from the full one.
SdlWindow::SdlWindow(const std::string& title, PixelSize size, WindowPlace place)
    : video_(StartVideo(place)), wanted_(size) {
  if (place == WindowPlace::Desktop && video_.IsRunning() && ShowsNothing(SDL_GetCurrentVideoDriver())) {
    throw std::runtime_error(
        std::string("Cannot open a window: there is no display, only the video driver \"") +
        SDL_GetCurrentVideoDriver() +
        "\", which shows nothing. Start the game on a desktop, or set DISPLAY or WAYLAND_DISPLAY.");
  }
  // The frame is known only once the window stands: it is opened to fit without one, and fitted again with it.
  const auto room = UsableRoom(0);
  if (place == WindowPlace::Desktop && room) size = FitWithin(size, *room);
  if (video_.IsRunning()) {
    window_ = OpenWindow(title, size, SDL_WINDOW_OPENGL);
    // Where no OpenGL window can be had, a plain one will do. The error thrown below is then that
    // of this second try.
    if (!window_) window_ = OpenWindow(title, size, 0);
  }
  if (!window_) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
  if (place == WindowPlace::Desktop) {
    SDL_SetWindowMinimumSize(window_, MIN_SIZE.width, MIN_SIZE.height);
    // The window manager has framed the shown window by now, and says so in an event that is already on its way; it
    // is not waited for, as without a window manager there is no frame to wait for.
    SDL_PumpEvents();
    // Read before placing: if the frame is already known, `PlaceFirst` counts it in and
    // `PollEvent` has nothing to fit again.
    awaitsFrame_ = !HasFrame(window_);
    PlaceFirst();
  }
  // SDL can start with text input on; text events are to come only after `SetTextInput(true)`.
  SDL_StopTextInput();
}

SdlWindow::~SdlWindow() { SDL_DestroyWindow(window_); }

PixelSize FitWithin(PixelSize wanted, PixelSize room) {
  if (wanted.width <= room.width && wanted.height <= room.height) return wanted;
  // The tighter side decides: 1600x900 in a room of 800x600 gives scales 0.5 and 0.67, so 800x450.
  // In 400x300 it would be 400x225, which the minimum raises to 640x360, larger than the room.
  const double scale =
      std::min(static_cast<double>(room.width) / wanted.width, static_cast<double>(room.height) / wanted.height);
  return {std::max(MIN_SIZE.width, static_cast<int>(wanted.width * scale)),
          std::max(MIN_SIZE.height, static_cast<int>(wanted.height * scale))};
}

WindowPlacement FirstPlacement(PixelSize wanted, PixelRect usable, FrameBorders frame) {
  const PixelSize room{usable.width - frame.left - frame.right, usable.height - frame.top - frame.bottom};
  const PixelSize size = FitWithin(wanted, room);
  // The position is that of the content, inside the frame. With 1920x1040 usable at 0,0 and a
  // title bar of 40, the room is 1920x1000, and 1280x720 goes to x 320 and y 40 + 140 = 180.
  return {.x = usable.x + frame.left + (room.width - size.width) / 2,
          .y = usable.y + frame.top + (room.height - size.height) / 2,
          .width = size.width,
          .height = size.height};
}

void SdlWindow::PlaceFirst() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_), &usable) != 0) return;
  const WindowPlacement placement =
      FirstPlacement(wanted_, {usable.x, usable.y, usable.w, usable.h}, BordersOf(window_));
  SDL_SetWindowSize(window_, placement.width, placement.height);
  SDL_SetWindowPosition(window_, placement.x, placement.y);
}

void SdlWindow::PlaceOnceFramed() {
  if (!awaitsFrame_ || !HasFrame(window_)) return;
  // Cleared first, so that this happens once. `restored_` holds the placement as it was before
  // fitting, so the second fit does not build on the first.
  awaitsFrame_ = false;
  restored_ ? static_cast<void>(Restore(*restored_)) : PlaceFirst();
}

std::optional<InputEvent> SdlWindow::PollEvent() {
  PlaceOnceFramed();
  SDL_Event event;
  // Events without a translation are passed over, so none means that the queue is empty, not that
  // one event was of no use. The scale is asked for anew each time, as it can change with the
  // display.
  while (SDL_PollEvent(&event) != 0) {
    if (auto translated = Translate(event, PixelsPerPoint())) return translated;
  }
  return std::nullopt;
}

PixelSize SdlWindow::Size() const {
  PixelSize size;
  SDL_GetWindowSizeInPixels(window_, &size.width, &size.height);
  // At least 1 each way, so that no caller divides by zero or draws into an empty frame.
  return {std::max(size.width, 1), std::max(size.height, 1)};
}

bool SdlWindow::IsMinimized() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }

void SdlWindow::SetTextInput(bool enabled) { enabled ? SDL_StartTextInput() : SDL_StopTextInput(); }

void SdlWindow::SetKeepAwake(bool keepAwake) { keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

std::string SdlWindow::Text() const {
  // SDL hands over memory that must go back through `SDL_free`, which the handle does after the
  // text is copied.
  const CHandle<char, SDL_free> text(SDL_GetClipboardText());
  return text ? text.get() : "";
}

// The copy adds the closing zero that SDL needs and a view need not have.
void SdlWindow::SetText(std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); }

void SdlWindow::SetIcon(Image icon) {
  // The surface borrows the icon's pixels, which must live through this call. SDL keeps a
  // converted copy for the window, so both may go afterwards.
  const CHandle<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      icon.pixels.data(), icon.width, icon.height, 0, icon.BytesPerRow(), SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(window_, surface.get());
}

// "100,80,1280,720,1" is a maximized window at 100,80. Only the form is checked here; a size too
// small is left for `FitTo` to refuse.
std::optional<WindowPlacement> WindowPlacement::Parse(std::string_view text) {
  const auto fields = Split(text, ',');
  if (fields.size() != 5) return std::nullopt;
  std::array<int, 5> numbers{};
  for (size_t i = 0; i < fields.size(); ++i) {
    const auto number = ParseInt(fields[i]);
    if (!number) return std::nullopt;
    numbers[i] = *number;
  }
  return WindowPlacement{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4] != 0};
}

// Must keep the order and count of fields that `Parse` reads, or stored placements are lost.
std::string WindowPlacement::Text() const {
  return std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(width) + "," + std::to_string(height) +
         "," + (maximized ? "1" : "0");
}

WindowPlacement SdlWindow::Placement() const {
  WindowPlacement placement{.maximized = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0};
  SDL_GetWindowPosition(window_, &placement.x, &placement.y);
  // In points, as `Restore` sets it; the pixels of `Size` would make the window grow at each start
  // on a dense display.
  SDL_GetWindowSize(window_, &placement.width, &placement.height);
  return placement;
}

std::optional<WindowPlacement> WindowPlacement::FitTo(const std::vector<PixelRect>& displays,
                                                      FrameBorders frame) const {
  // Enough of the title bar must lie on some display for the player to take hold of the window.
  constexpr int GRIP = 64;
  if (width < MIN_SIZE.width || height < MIN_SIZE.height) return std::nullopt;
  const SDL_Rect grip{x, y, width, GRIP};
  const PixelRect* chosen = nullptr;
  int chosenWidth = 0;
  for (const PixelRect& display : displays) {
    const SDL_Rect bounds{display.x, display.y, display.width, display.height};
    SDL_Rect overlap;
    // At least 64 points wide and 32 high must show, and the widest share wins, the earlier
    // display on a tie. With displays 1920 wide at 0 and 1920, a window at x 1800 and 1280 wide
    // has 120 on the first and 1160 on the second, which is chosen; x then becomes 1920.
    if (SDL_IntersectRect(&grip, &bounds, &overlap) && overlap.w >= GRIP && overlap.h >= GRIP / 2 &&
        overlap.w > chosenWidth) {
      chosen = &display;
      chosenWidth = overlap.w;
    }
  }
  if (!chosen) return std::nullopt;
  // A window larger than the display would keep its title bar's buttons out of reach, and the window system would
  // squeeze it without telling the game.
  WindowPlacement fitted = *this;
  fitted.width = std::min(width, chosen->width - frame.left - frame.right);
  fitted.height = std::min(height, chosen->height - frame.top - frame.bottom);
  const int left = chosen->x + frame.left;
  const int top = chosen->y + frame.top;
  // Uses the width already cut, so that the far edge fits too. `std::clamp` is undefined when its
  // upper bound lies below the lower, which `std::max` rules out.
  fitted.x = std::clamp(x, left, std::max(left, chosen->x + chosen->width - frame.right - fitted.width));
  fitted.y = std::clamp(y, top, std::max(top, chosen->y + chosen->height - frame.bottom - fitted.height));
  return fitted;
}

bool SdlWindow::Restore(const WindowPlacement& placement) {
  std::vector<PixelRect> displays;
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(display, &bounds) == 0) displays.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
  }
  const auto fitted = placement.FitTo(displays, BordersOf(window_));
  if (!fitted) return false;
  // Stored unfitted and only on success: before the frame is known its borders count as zero, and
  // `PlaceOnceFramed` fits this again.
  restored_ = placement;
  SDL_SetWindowSize(window_, fitted->width, fitted->height);
  SDL_SetWindowPosition(window_, fitted->x, fitted->y);
  // Last, so that the size and position set above are the ones to return to when the player ends
  // the maximizing.
  if (fitted->maximized) SDL_MaximizeWindow(window_);
  return true;
}

float SdlWindow::PixelsPerPoint() const {
  int widthInPoints = 0;
  SDL_GetWindowSize(window_, &widthInPoints, nullptr);
  // 2560 pixels over 1280 points give 2. The width alone is measured, and the result serves for
  // both directions.
  return static_cast<float>(Size().width) / static_cast<float>(std::max(widthInPoints, 1));
}

}  // namespace wendle
