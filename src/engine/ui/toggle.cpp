/*
 * Keeps the state and its looks in step through `SetOn`; a click on a usable toggle flips it and
 * then emits.
 */
#include "engine/ui/toggle.h"

namespace wendle {

Toggle::Toggle(Node& onLook, Node* offLook) : onLook_(onLook), offLook_(offLook) { SetOn(false); }

Toggle& Toggle::SetOn(bool on) {
  on_ = on;
  onLook_.SetActive(on);
  if (offLook_) offLook_->SetActive(!on);
  return *this;
}

void Toggle::OnClick(const Pointer&) {
  if (!IsUsable()) return;
  SetOn(!on_);
  changed.Emit(on_);
}

}  // namespace wendle
