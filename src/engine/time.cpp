#include "engine/time.h"

#include <algorithm>

namespace wendle {
namespace {

// After a stall the game goes on from where it was instead of leaping ahead.
constexpr float LONGEST_GAME_STEP = 1.0f / 3;

}  // namespace

void Time::BeginFrame(float seconds) {
  unscaled_.delta = seconds > 0 ? seconds : 0;
  scaled_.delta = std::min(unscaled_.delta, LONGEST_GAME_STEP) * scale_;
  unscaled_.now += unscaled_.delta;
  scaled_.now += scaled_.delta;
  ++frameCount_;
}

}  // namespace wendle
