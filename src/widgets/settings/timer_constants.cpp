/*
 * Sets the time scale and the battle pauses together. The two effects multiply: a fast short pause
 * of 0.05 lasts about 0.017 real seconds at scale 3.
 */
#include "widgets/settings/timer_constants.h"

#include "engine/time.h"

namespace wendle {

void TimerConstants::UpdateSpeed(bool fastSpeed) {
  Time::SetScale(fastSpeed ? 3 : 1);
  TimerConstants& timers = Instance();
  timers.SHORT_BATTLE_EVENT_DURATION = fastSpeed ? 0.05f : 0.2f;
  timers.MEDIUM_BATTLE_EVENT_DURATION = fastSpeed ? 0.1f : 0.4f;
  timers.LONG_BATTLE_EVENT_DURATION = fastSpeed ? 0.2f : 0.6f;
}

}  // namespace wendle
