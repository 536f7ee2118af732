// A switch that a click turns on and off.
#pragma once

#include "engine/nodes/widget.h"
#include "engine/signal.h"
#include "engine/ui/control.h"

namespace wendle {

class Toggle final : public Widget<Toggle, Control> {
 public:
  // The one is shown while it is on, the other while it is off. It starts off.
  explicit Toggle(Node& onLook, Node* offLook = nullptr);

  // The player switched it. `SetOn` stays silent.
  Signal<bool> changed;

  bool IsOn() const { return on_; }
  Toggle& SetOn(bool on);

 private:
  void OnClick(const Pointer&) override;

  Node& onLook_;
  Node* offLook_;
  bool on_ = false;
};

}  // namespace wendle
