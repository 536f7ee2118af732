// The one countdown that paces every event which shows something.
#pragma once

namespace wendle {

struct ZiboBattleTimer {
  float currTimer = 0;
  float timerDuration = 0;
  bool running = false;

  // Ignored while a countdown runs.
  void StartTimer(float duration) {
    if (!running) *this = {.timerDuration = duration, .running = true};
  }

  // The countdown ends once more than its duration has passed, so even one of 0 needs a tick that takes time.
  void Advance(float deltaTime) {
    if (!running) return;
    currTimer += deltaTime;
    running = currTimer <= timerDuration;
  }
};

}  // namespace wendle
