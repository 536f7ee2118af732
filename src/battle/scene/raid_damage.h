// How much of a raid boss's shared health the running attack has taken.
#pragma once

#include "base/ref.h"

namespace wendle {

class BattleState;
struct BossRaidData;

int GetCurrentBossRaidDamage(const BattleState& state, const Ref<BossRaidData>& raidContext);

}  // namespace wendle
