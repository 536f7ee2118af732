/*
 * Plain arithmetic on the retry count: the functions take the present count and return the next
 * one, and storing it is up to the caller.
 */
#include "screens/modes/arena/arena_auto_retry.h"

#include <algorithm>

namespace wendle::ArenaAutoRetry {
namespace {

constexpr int FIVES_FROM = 15;
constexpr int TENS_FROM = 50;
constexpr int TOGGLE_ON = 10;

}  // namespace

int Cap(int dailyLimit, int dailyCount, int badges) { return std::min(dailyLimit - dailyCount, badges); }

int Add(int count, int cap) {
  // 14 goes to 15, 15 to 20 and 50 to 60, before the cap cuts the result.
  const int step = count < FIVES_FROM ? 1 : count < TENS_FROM ? 5 : 10;
  return std::min(std::max(count + step, 0), cap);
}

int Minus(int count) {
  int next = 0;
  // 51 drops to 41, but 50 only to 45; likewise 16 drops to 11 and 15 to 14.
  if (count >= TENS_FROM + 1) {
    next = count - 10;
  } else if (count >= FIVES_FROM + 1) {
    next = count - 5;
  } else if (count != 2) {
    next = std::max(count - 1, 0);
  }
  return std::min(next, MAX_COUNT);
}

int Toggle(int count, int cap) { return count > 0 ? 0 : std::min(std::max(count + TOGGLE_ON, 0), cap); }

int Stored(int requested, int cap) { return requested < 0 ? 0 : std::min(requested, cap); }

}  // namespace wendle::ArenaAutoRetry
