// What training a creature's part up to a skill level costs: the skill exp, the shards that buy it, the gems that top a
// shortfall up, and whether the creature's spirit grade allows the level at all. The rules read the catalogue and
// change nothing.
#pragma once

#include "base/ref.h"

namespace wendle {

struct Part;
struct Zibo;

struct PartTrainingUpgradePreview {
  static constexpr int ShardToSkillExpRate = 2;
  static constexpr int GemToShardRate = 1000;

  bool isValid = false;
  bool isMaxLevel = false;
  int currentLevel = 0;
  int currentExp = 0;
  int maxLevel = 0;
  int targetLevel = 0;  // as asked, never clamped
  int currentTargetSkillExp = 0;
  int totalTargetSkillExp = 0;
  int requiredSkillExp = 0;
  int requiredShardSpend = 0;
  int currentShardBalance = 0;
  int currentGemBalance = 0;
  int missingShardAmount = 0;
  int gemTopUpCost = 0;
  int topUpShardAmount = 0;
  int unusedTopUpShards = 0;
  int maxReachableLevel = 0;
  int currentSpiritGrade = 0;
  int requiredSpiritGrade = 0;
  bool isSpiritGradeLocked = false;

  // At most one of the two holds.
  bool CanAffordWithShards() const;
  bool CanAffordWithGemTopUp() const;
};

// A missing part, or creature, is a null pointer.
struct PartTrainingUpgradeHelper {
  static PartTrainingUpgradePreview BuildTargetPreview(const Part* part, int targetLevel, int shardBalance,
                                                       int gemBalance, const Zibo* zibo = nullptr);
  static PartTrainingUpgradePreview BuildNextPreview(const Part* part, int shardBalance, int gemBalance,
                                                     const Zibo* zibo = nullptr);

  // From the start of the part's level to the target: the length of a progress bar whose filled part is the exp.
  static int GetTotalTargetSkillExp(const Part* part, int targetLevel);
  // Only the first level is reduced by the exp already earned.
  static int GetRequiredSkillExp(const Part* part, int targetLevel);
  static int GetRequiredShardSpend(const Part* part, int targetLevel);
  static int GetGemTopUpCost(int missingShardAmount);
  // Without a creature the cap is the server's maximum.
  static int GetMaxReachableLevel(const Part* part, int shardBalance, const Zibo* zibo = nullptr);

 private:
  static PartTrainingUpgradePreview BuildInvalidPreview(const Part* part, int shardBalance, int gemBalance,
                                                        const Zibo* zibo);
};

}  // namespace wendle
