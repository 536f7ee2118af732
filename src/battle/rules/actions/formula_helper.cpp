/*
 * Rolls an attack's outcome and computes buffed and lifesteal power from plain numbers.
 */
#include "battle/rules/actions/formula_helper.h"

#include "base/numbers.h"
#include "base/random.h"

namespace wendle::FormulaHelper {

HitResult CalculateHit(float accuracyFactor, float criticalFactor, float dodgeFactor, Random& random) {
  constexpr float BASE_HIT_CHANCE = 0.7f;
  if (random.Float01() <= criticalFactor) return HitResult::Critical;
  // With 0.1 accuracy against 0.2 dodge the chance is 0.6. Above 1, no second number is drawn.
  const float hitChance = accuracyFactor + BASE_HIT_CHANCE - dodgeFactor;
  return hitChance > 1 || random.Float01() <= hitChance ? HitResult::Hit : HitResult::Miss;
}

int CalculateBuffedAmount(int basePower, float totalIncrease, float actionFactor) {
  // Power 33 raised by 0.2 is 39.6, rounded to 40; a factor of 2.5 then gives 100, not 99.
  return RoundToInt(RoundToInt((1 + totalIncrease) * basePower) * actionFactor);
}

int GetStealHealthPower(int damagePower, int healingPower) {
  const float damage = damagePower;
  const float healing = healingPower;
  const float sum = damage + healing;
  // A zero sum would divide by zero. Powers of 100 and 50 give 33.3 + 33.3, so 67.
  return sum == 0 ? 0 : RoundToInt((1 - damage / sum) * damage + (1 - healing / sum) * healing);
}

}  // namespace wendle::FormulaHelper
