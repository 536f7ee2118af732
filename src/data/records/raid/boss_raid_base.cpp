/*
 * Settles which of two spellings of a boss's keys to use, and finds a name to show for it.
 */
#include "data/records/raid/boss_raid_base.h"

#include "data/records/twin_keys.h"

namespace wendle {

std::string BossRaidBaseObj::GetMonsterId() const { return FirstFilled(monsterID, monsterId); }

std::string BossRaidBaseObj::GetSummonStoneItemBaseId() const {
  return FirstFilled(summonStoneItemBaseID, summonStoneItemBaseId);
}

// Tries `name`, then `bossKey`, then the fixed text. An empty name with the key "drake" shows
// "drake", and the result is never empty.
std::string BossRaidBaseObj::GetDisplayName() const { return FirstFilled(name, FirstFilled(bossKey, "Boss Raid")); }

}  // namespace wendle
