// The base of components that react to the pointer or the keyboard.
#pragma once

#include <string_view>

#include "engine/geometry.h"
#include "engine/nodes/component.h"
#include "platform/window.h"

namespace wendle {

// In world units.
struct Pointer {
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;  // Since the last event.
};

// Its node catches presses, with or without a picture. A press on a descendant goes to the nearest handler above it.
class InputHandler : public Component {
 public:
  virtual void OnPointerDown(const Pointer&) {}
  // Ends every press, also one that a drag or the loss of the window's focus took away.
  virtual void OnPointerUp(const Pointer&) {}
  // The pointer came up on the node that it went down on.
  virtual void OnClick(const Pointer&) {}

  // Once a press has travelled a little, the nearest handler that takes it drags, and there is no click.
  virtual bool TakesDrag(Vec2 /*travel*/) const { return false; }
  virtual void OnDrag(const Pointer&) {}
  virtual void OnDragEnd(const Pointer&) {}

  // False passes the steps on to the next handler above.
  virtual bool OnWheel(Vec2 /*steps*/) { return false; }

  // While it has the keyboard (`Input::GiveKeyboardTo`).
  virtual void OnKey(const KeyEvent&) {}
  virtual void OnText(std::string_view /*text*/) {}
  virtual void OnKeyboardLost() {}
};

}  // namespace wendle
