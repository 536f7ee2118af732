// Takes the window's events, hands them to the handlers they are meant for, and answers those who would rather poll.
#pragma once

#include <vector>

#include "base/service.h"
#include "engine/input/input_handler.h"
#include "engine/signal.h"

namespace wendle {

class Input : public Service<Input> {
 public:
  // How far a press travels, in units, before it is a drag.
  static constexpr float DRAG_THRESHOLD = 16;

  Input(Window& window, Node& canvas) : window_(window), canvas_(canvas) {}

  static const Pointer& GetPointer() { return Instance().pointer_; }
  static bool IsPointerDown() { return Instance().pointerDown_; }
  // In this frame, wherever it was. A quick tap does both in one frame.
  static bool PointerWentDown() { return Instance().wentDown_; }
  static bool PointerCameUp() { return Instance().cameUp_; }
  // In this frame, and not into a text field.
  static bool KeyWentDown(Key key);

  // Null takes it away. So does a press elsewhere.
  static void GiveKeyboardTo(InputHandler* handler);
  static bool HasKeyboard(const InputHandler& handler) { return Instance().keyboardOwner_ == &handler; }

  static bool HasFocus() { return Instance().focused_; }
  // The window gained (true) or lost the focus.
  static Signal<bool>& FocusChanged() { return Instance().focusChanged_; }

  void Poll();

 private:
  void Take(const PointerEvent& event);
  void Take(const WheelEvent& event);
  void Take(const KeyEvent& event);
  void Take(const TextEvent& event);
  void Take(const FocusEvent& event);
  void Take(const QuitEvent& event);

  void BeginPress();
  void MovePress();
  void EndPress(bool mayClick);
  void TryBeginDrag();
  Vec2 ToWorld(float x, float y) const;

  Window& window_;
  Node& canvas_;
  Pointer pointer_;
  bool pointerDown_ = false;
  bool wentDown_ = false;
  bool cameUp_ = false;
  bool focused_ = true;
  std::vector<Key> keys_;
  Handle<Node> pressed_;
  Handle<InputHandler> dragged_;
  Handle<InputHandler> keyboardOwner_;
  Signal<bool> focusChanged_;
};

}  // namespace wendle
