/*
 * Rounds the system's wall clock down to whole milliseconds.
 */
#include "base/clock.h"

#include <chrono>

namespace wendle {

std::int64_t SystemClock::NowMs() const {
  return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now()).time_since_epoch().count();
}

}  // namespace wendle
