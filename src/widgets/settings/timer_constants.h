// The pauses of the battle events, in seconds of game time. Fast mode rewrites them, and they outlive the scene.
#pragma once

#include "base/service.h"

namespace wendle {

class TimerConstants : public Service<TimerConstants> {
 public:
  float SHORT_BATTLE_EVENT_DURATION = 0.8f;
  float MEDIUM_BATTLE_EVENT_DURATION = 1.2f;
  float LONG_BATTLE_EVENT_DURATION = 1.6f;

  // Also sets the time scale.
  static void UpdateSpeed(bool fastSpeed);
};

}  // namespace wendle
