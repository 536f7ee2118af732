// What passive skills and crystal traits add to a creature's stats and to the board.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "base/record.h"
#include "data/records/enums/effect_enums.h"

namespace wendle {

struct StatModifier {
  int healthModifier = 0;
  int speedModifier = 0;
  int skillModifier = 0;
  int moraleModifier = 0;
  float maxHealthModifier = 0;
  float damagePowerModifier = 0;
  float healingPowerModifier = 0;
  float shieldingPowerModifier = 0;
  float skillAffinityModifier = 0;
  float dodgeFactorModifier = 0;
  float accuracyFactorModifier = 0;
  float criticalFactorModifier = 0;
  float defenseFactorModifier = 0;
  RECORD_FIELDS(healthModifier, speedModifier, skillModifier, moraleModifier, maxHealthModifier, damagePowerModifier,
                healingPowerModifier, shieldingPowerModifier, skillAffinityModifier, dodgeFactorModifier,
                accuracyFactorModifier, criticalFactorModifier, defenseFactorModifier)

  void MergeModifier(const StatModifier& other);
  bool operator==(const StatModifier&) const = default;
};

// One count for each kind of gem: a gain, a cost or a tally.
struct BoardModifier {
  // The order of every per-colour array, which is not that of `ZiboGemType`.
  static constexpr std::size_t MOON = 0, STAR = 1, SUN = 2, POWER = 3;

  std::array<int, 4> gemModifiers{};
  RECORD_FIELDS(gemModifiers)

  BoardModifier() = default;
  BoardModifier(int moon, int star, int sun, int power) : gemModifiers{moon, star, sun, power} {}

  void MergeModifier(const BoardModifier& other);
  // Whether any count is above zero.
  bool HasValues() const;
  // As "[moon,star,sun,power]".
  std::string GetString() const;
  bool operator==(const BoardModifier&) const = default;
};

}  // namespace wendle
