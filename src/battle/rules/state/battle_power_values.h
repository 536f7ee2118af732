// What a creature's four stats come to in battle.
#pragma once

namespace wendle {

struct ZiboBattlePowerValues {
  int maxHealth = 0;
  int damagePower = 0;
  int healingPower = 0;
  int shieldingPower = 0;
  float skillAffinity = 0;
  float dodgeFactor = 0;
  float accuracyFactor = 0;
  float criticalFactor = 0;
  float defenseFactor = 0;
};

}  // namespace wendle
