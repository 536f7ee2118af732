/*
 * Turns window events into calls on the input handlers of nodes. Poll empties the event queue, and
 * each event goes to the Take for its kind; pointer events drive a single press through
 * BeginPress, MovePress and EndPress. Keys and text go to the handler that owns the keyboard;
 * without one, keys are kept for KeyWentDown until the next Poll.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input/hit_test.h"

namespace wendle {
namespace {

// A copy, because a handler may change the node's components.
std::vector<InputHandler*> HandlersOf(const Node* node) {
  std::vector<InputHandler*> handlers;
  if (!node) return handlers;
  for (const auto& component : node->Components()) {
    auto* handler = dynamic_cast<InputHandler*>(component.get());
    if (handler && handler->IsActiveAndEnabled()) handlers.push_back(handler);
  }
  return handlers;
}

void Tell(const Node* node, void (InputHandler::*event)(const Pointer&), const Pointer& pointer) {
  for (InputHandler* handler : HandlersOf(node)) {
    const auto call = [&] { (handler->*event)(pointer); };
    Guarded("a pointer event", call, &typeid(*handler));
  }
}

template <class Accepts>
InputHandler* NearestHandler(const Node* node, Accepts accepts) {
  for (; node; node = node->Parent()) {
    for (InputHandler* handler : HandlersOf(node)) {
      if (accepts(*handler)) return handler;
    }
  }
  return nullptr;
}

}  // namespace

bool Input::KeyWentDown(Key key) { return std::ranges::count(Instance().keys_, key) > 0; }

void Input::GiveKeyboardTo(InputHandler* handler) {
  // The new owner is in place before the old one is told, so OnKeyboardLost already sees the
  // change.
  InputHandler* previous = std::exchange(Instance().keyboardOwner_, handler).Get();
  if (previous == handler) return;
  Instance().window_.SetTextInput(handler != nullptr);
  if (previous) previous->OnKeyboardLost();
}

void Input::Poll() {
  wentDown_ = cameUp_ = false;
  keys_.clear();
  while (const std::optional<InputEvent> event = window_.PollEvent()) {
    Guarded("an input event", [&] { std::visit([this](const auto& kind) { Take(kind); }, *event); });
  }
}

void Input::Take(const PointerEvent& event) {
  const Vec2 position = ToWorld(event.x, event.y);
  pointer_.delta = position - std::exchange(pointer_.position, position);
  if (event.phase == PointerPhase::Down) return BeginPress();
  if (pointer_.delta != Vec2()) MovePress();
  if (event.phase == PointerPhase::Up) EndPress(true);
}

void Input::Take(const WheelEvent& event) {
  // The search itself delivers the event: it climbs until a handler's OnWheel returns true.
  NearestHandler(HitTest(canvas_, ToWorld(event.x, event.y)), [&](InputHandler& handler) {
    return handler.OnWheel({event.stepsX, event.stepsY});
  });
}

void Input::Take(const KeyEvent& event) {
  if (keyboardOwner_) {
    keyboardOwner_->OnKey(event);
  } else {
    keys_.push_back(event.key);
  }
}

void Input::Take(const TextEvent& event) {
  if (keyboardOwner_) keyboardOwner_->OnText(event.text);
}

void Input::Take(const FocusEvent& event) {
  focused_ = event.focused;
  if (!event.focused) EndPress(false);
  focusChanged_.Emit(event.focused);
}

void Input::Take(const QuitEvent&) { Engine::Quit(); }

void Input::BeginPress() {
  // A press that is still open ends here without a click.
  EndPress(false);
  pointerDown_ = wentDown_ = true;
  pointer_.pressPosition = pointer_.position;
  pressed_ = PressTarget(canvas_, pointer_.position);
  // Done before the press is told, so that a pressed handler can claim the keyboard in
  // OnPointerDown.
  if (keyboardOwner_ && pressed_ != &keyboardOwner_->GetNode()) GiveKeyboardTo(nullptr);
  Tell(pressed_.Get(), &InputHandler::OnPointerDown, pointer_);
}

void Input::MovePress() {
  if (!pointerDown_) return;
  if (!dragged_) TryBeginDrag();
  if (dragged_ && dragged_->IsActiveAndEnabled()) dragged_->OnDrag(pointer_);
}

void Input::TryBeginDrag() {
  const Vec2 travel = pointer_.position - pointer_.pressPosition;
  if (travel.Length() < DRAG_THRESHOLD) return;
  dragged_ =
      NearestHandler(pressed_.Get(), [travel](const InputHandler& handler) { return handler.TakesDrag(travel); });
  if (!dragged_) return;
  // The first step of a drag covers the whole way since the press, so that what lies below the
  // threshold is not lost.
  pointer_.delta = travel;
  if (pressed_ != &dragged_->GetNode()) {
    // When an ancestor takes the drag, the pressed node is released now. Its handle is cleared, so
    // EndPress does not tell it a second time.
    Tell(std::exchange(pressed_, nullptr).Get(), &InputHandler::OnPointerUp, pointer_);
  }
}

void Input::EndPress(bool mayClick) {
  if (!std::exchange(pointerDown_, false)) return;
  cameUp_ = true;
  const Handle<Node> pressed = std::exchange(pressed_, nullptr);
  const Handle<InputHandler> dragged = std::exchange(dragged_, nullptr);
  // Decided before any handler runs, since OnPointerUp may change the nodes under the pointer.
  const bool clicks = mayClick && !dragged && pressed == PressTarget(canvas_, pointer_.position);
  Tell(pressed.Get(), &InputHandler::OnPointerUp, pointer_);
  if (clicks) Tell(pressed.Get(), &InputHandler::OnClick, pointer_);
  if (dragged) dragged->OnDragEnd(pointer_);
}

Vec2 Input::ToWorld(float x, float y) const {
  const PixelSize window = window_.Size();
  // Window positions count down from the top and the canvas counts up: in a window of 1280 x 720,
  // (320, 180) becomes the fraction (0.25, 0.75). A window without size divides by 1.
  return canvas_.LocalRect().PointAt(
      {x / static_cast<float>(std::max(window.width, 1)), 1 - y / static_cast<float>(std::max(window.height, 1))});
}

}  // namespace wendle
