// A switch of the HUD that the account may lack, and that says so when it is pressed while it is off.
#pragma once

#include <string>
#include <utility>

#include "engine/input/input_handler.h"

namespace wendle {

// On the switch's node, beside its button: a press on a button that is off does nothing else.
class LockedSwitch final : public InputHandler {
 public:
  // The text shows for a while on a plate in the middle of `place`.
  LockedSwitch(Node& place, std::string need) : place_(place), need_(std::move(need)) {}

 private:
  void OnClick(const Pointer&) override;

  Node& place_;
  std::string need_;
};

}  // namespace wendle
