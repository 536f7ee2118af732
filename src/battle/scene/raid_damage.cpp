#include "battle/scene/raid_damage.h"

#include <algorithm>

#include "base/numbers.h"
#include "battle/rules/state/battle_state.h"
#include "data/records/raid/boss_raid.h"

namespace wendle {

int GetCurrentBossRaidDamage(const BattleState& state, const Ref<BossRaidData>& raidContext) {
  // Until the battle has been initialized, the boss's health is only a placeholder.
  if (state.turnSequence.empty()) return 0;

  int startingHealth = state.bossRaidStartingHealth;
  if (startingHealth <= 0 && raidContext) startingHealth = raidContext->GetRemainingHp();
  if (startingHealth <= 0) return std::max(state.player1.bossRaidEffectiveDamage, 0);
  return std::clamp(SaturatingSubtract(startingHealth, state.player2.currentHealth), 0, startingHealth);
}

}  // namespace wendle
