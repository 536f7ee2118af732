// A raid boss of the catalogue.
#pragma once

#include <string>

#include "base/record.h"

namespace wendle {

// Where a key comes in two spellings, the getter prefers the one ending in "ID".
struct BossRaidBaseObj {
  std::string id;
  std::string bossKey;
  std::string name;
  int tier = 0;
  int sequence = 0;
  int enabled = 0;
  std::string monsterID;
  std::string monsterId;
  std::string modeBaseKey;
  std::string summonStoneItemBaseType;
  std::string summonStoneItemBaseID;
  std::string summonStoneItemBaseId;
  int shardCost = 0;
  int maxHp = 0;
  int durationHours = 0;
  int attackTimeoutSeconds = 0;
  int maxParticipants = 0;
  int minDamage = 0;              // what a contributor must deal to be rewarded
  std::string ownerRewardBundle;  // this and the next two: JSON texts of `ProgressionRewardBundleObj`
  std::string contributorRewardBundle;
  std::string mvpRewardBundle;
  std::string manaCoreEffectBaseId;
  RECORD_FIELDS(id, bossKey, name, tier, sequence, enabled, monsterID, monsterId, modeBaseKey, summonStoneItemBaseType,
                summonStoneItemBaseID, summonStoneItemBaseId, shardCost, maxHp, durationHours, attackTimeoutSeconds,
                maxParticipants, minDamage, ownerRewardBundle, contributorRewardBundle, mvpRewardBundle,
                manaCoreEffectBaseId)

  std::string GetMonsterId() const;
  std::string GetSummonStoneItemBaseId() const;
  std::string GetSummonStoneItemBaseType() const { return summonStoneItemBaseType; }
  std::string GetDisplayName() const;
};

}  // namespace wendle
