/*
 * Adds each amount to a running total that saturates instead of overflowing, and keeps the largest
 * single amount beside it.
 */
#include "battle/rules/state/player_statistics.h"

#include <algorithm>

#include "base/numbers.h"

namespace wendle {
namespace {

// Amounts of 10 and then 25 give a total of 35 and a highest of 25.
void Count(int amount, int& total, int& highest) {
  total = SaturatingAdd(total, amount);
  highest = std::max(highest, amount);
}

}  // namespace

void PlayerStatistics::CountDamage(int amount, bool isCritical) {
  if (isCritical) ++playerCrit;
  Count(amount, playerDamage, playerHighestDamage);
}

void PlayerStatistics::CountLifesteal(int amount) { Count(amount, playerLifesteal, playerHighestLifesteal); }

void PlayerStatistics::CountHeal(int amount) { Count(amount, playerHeal, playerHighestHeal); }

void PlayerStatistics::CountShield(int amount) { Count(amount, playerShield, playerHighestShield); }

}  // namespace wendle
