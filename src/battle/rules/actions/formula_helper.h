// The formulas of an action that need no state.
#pragma once

namespace wendle {

class Random;

enum class HitResult { Miss, Hit, Critical };

namespace FormulaHelper {

// A critical always hits.
HitResult CalculateHit(float accuracyFactor, float criticalFactor, float dodgeFactor, Random& random);
// The raised power is rounded before the action's factor applies.
int CalculateBuffedAmount(int basePower, float totalIncrease, float actionFactor);
// The harmonic mean of the two powers.
int GetStealHealthPower(int damagePower, int healingPower);

}  // namespace FormulaHelper

}  // namespace wendle
