/*
 * Adds up bonuses from several sources, field by field for stats and slot by slot for gems.
 * Merging changes the object it is called on and leaves `other` alone, so a sum can start from a
 * default value and take in one source after another.
 */
#include "data/records/creature/modifiers.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/numbers.h"

namespace wendle {

void StatModifier::MergeModifier(const StatModifier& other) {
  // The whole-number stats stop at the limits of `int`, where a plain signed addition would
  // overflow.
  healthModifier = SaturatingAdd(healthModifier, other.healthModifier);
  speedModifier = SaturatingAdd(speedModifier, other.speedModifier);
  skillModifier = SaturatingAdd(skillModifier, other.skillModifier);
  moraleModifier = SaturatingAdd(moraleModifier, other.moraleModifier);
  // Fractions add and do not compound: two bonuses of 0.1 give 0.2, not 0.21.
  maxHealthModifier += other.maxHealthModifier;
  damagePowerModifier += other.damagePowerModifier;
  healingPowerModifier += other.healingPowerModifier;
  shieldingPowerModifier += other.shieldingPowerModifier;
  skillAffinityModifier += other.skillAffinityModifier;
  dodgeFactorModifier += other.dodgeFactorModifier;
  accuracyFactorModifier += other.accuracyFactorModifier;
  criticalFactorModifier += other.criticalFactorModifier;
  defenseFactorModifier += other.defenseFactorModifier;
}

void BoardModifier::MergeModifier(const BoardModifier& other) {
  for (std::size_t i = 0; i < gemModifiers.size(); ++i) {
    gemModifiers[i] = SaturatingAdd(gemModifiers[i], other.gemModifiers[i]);
  }
}

bool BoardModifier::HasValues() const {
  // Negative counts do not qualify, so [0,-2,0,0] has no values.
  return std::ranges::any_of(gemModifiers, [](int count) { return count > 0; });
}

std::string BoardModifier::GetString() const { return fmt::format("[{}]", fmt::join(gemModifiers, ",")); }

}  // namespace wendle
