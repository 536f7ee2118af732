// The game's window and the input that arrives through it.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "platform/image.h"

namespace wendle {

enum class PointerPhase { Down, Move, Up };

// The left mouse button or the first finger on the screen, in pixels of `Window::Size`.
struct PointerEvent {
  PointerPhase phase = PointerPhase::Move;
  float x = 0;
  float y = 0;
};

// Notches of the wheel at a pointer position; `stepsY` is positive away from the player.
struct WheelEvent {
  float x = 0;
  float y = 0;
  float stepsX = 0;
  float stepsY = 0;
};

// The last four are the editing shortcuts, whichever keys the system uses for them.
enum class Key {
  Escape,
  Enter,
  Tab,
  Backspace,
  Delete,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  SelectAll,
  Cut,
  Copy,
  Paste,
  Space,
  A,
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8
};

// A key went down, or repeats because it is held.
struct KeyEvent {
  Key key = Key::Escape;
  bool shift = false;
};

// Typed UTF-8 text. It arrives only while text input is on.
struct TextEvent {
  std::string text;
};

struct FocusEvent {
  bool focused = false;
};

struct QuitEvent {};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, FocusEvent, QuitEvent>;

class Window {
 public:
  virtual ~Window() = default;

  // The oldest event not yet taken.
  virtual std::optional<InputEvent> PollEvent() = 0;

  // The drawable area, which changes when the player resizes the window.
  virtual PixelSize Size() const = 0;

  // A minimised window need not be drawn.
  virtual bool IsMinimized() const = 0;

  virtual void SetTextInput(bool enabled) = 0;

  // Keeps the screen saver away, for battles that play themselves.
  virtual void SetKeepAwake(bool keepAwake) = 0;
};

}  // namespace wendle
