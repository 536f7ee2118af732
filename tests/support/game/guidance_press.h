// Presses where a guidance hook of the hub points, as the quest guidance would have the player do.
#pragma once

#include <optional>

#include "lobby/screens/lobby_hooks.h"
#include "support/game/game.h"

namespace wendle {

// False when the hook points nowhere.
inline bool PressGuidanceTarget(Game& game, const GuidanceTarget& hook) {
  std::optional<Rect> target;
  hook(target);
  if (!target) return false;
  game.Step();
  game.PressAt(target->Center());
  game.Settle();
  return true;
}

}  // namespace wendle
