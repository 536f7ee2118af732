/*
 * Prices the training of a part up to a chosen level and reports whether the player's shards, or
 * gems on top, cover it. The steps build on one another: missing exp gives the shard spend, the
 * spend minus the balance gives the shortfall, and the shortfall gives the gem cost.
 * BuildNextPreview is BuildTargetPreview for one level up, and that starts from
 * BuildInvalidPreview. Sums run in 64 bits and are clamped when they return to int.
 */
#include "data/rules/part_training_upgrade_helper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/numbers.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/creature/part.h"
#include "data/records/creature/zibo.h"
#include "data/rules/zibo_formula_helper.h"

namespace wendle {
namespace {

using Preview = PartTrainingUpgradePreview;

int MaxLevel() { return ZiboDatabaseHelper::GetMaxPartLevel(); }

// The exp that takes a part from `level` to the next.
std::int64_t Need(int level) { return std::max(0, ZiboDatabaseHelper::GetPartExpRequired(level - 1)); }

// The inner max keeps the upper bound at 1 or more; std::clamp is undefined when the upper bound
// lies below the lower.
int CurrentLevel(const Part& part) { return std::clamp(part.level, 1, std::max(1, MaxLevel())); }
int CurrentExp(const Part& part) { return std::max(0, part.exp); }

int ToInt(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX)); }

// The sum of what the levels from `first` up to, not including, `end` need.
std::int64_t NeedBetween(int first, int end) {
  std::int64_t sum = 0;
  for (int level = first; level < end; ++level) sum += Need(level);
  return sum;
}

}  // namespace

bool Preview::CanAffordWithShards() const { return isValid && missingShardAmount <= 0; }

// Excludes CanAffordWithShards, since it requires a shortfall: a preview never satisfies both.
bool Preview::CanAffordWithGemTopUp() const {
  return isValid && missingShardAmount > 0 && gemTopUpCost > 0 && currentGemBalance >= gemTopUpCost;
}

// Fills in only what does not depend on a target, and leaves `isValid` untouched. Negative
// balances count as 0, as does the grade when there is no creature.
Preview PartTrainingUpgradeHelper::BuildInvalidPreview(const Part* part, int shardBalance, int gemBalance,
                                                       const Zibo* zibo) {
  Preview preview;
  preview.maxLevel = MaxLevel();
  preview.currentShardBalance = std::max(0, shardBalance);
  preview.currentGemBalance = std::max(0, gemBalance);
  preview.currentSpiritGrade = zibo ? std::max(0, zibo->spiritGrade) : 0;
  if (!part) return preview;
  preview.currentLevel = CurrentLevel(*part);
  preview.currentExp = CurrentExp(*part);
  preview.maxReachableLevel = GetMaxReachableLevel(part, shardBalance, zibo);
  preview.isMaxLevel = preview.currentLevel >= preview.maxLevel;
  return preview;
}

Preview PartTrainingUpgradeHelper::BuildTargetPreview(const Part* part, int targetLevel, int shardBalance,
                                                      int gemBalance, const Zibo* zibo) {
  Preview preview = BuildInvalidPreview(part, shardBalance, gemBalance, zibo);
  if (!part) return preview;
  preview.targetLevel = targetLevel;
  preview.requiredSpiritGrade = ZiboFormulaHelper::GetRequiredSpiritGradeForSkillLevel(targetLevel);
  // Without a creature there is no grade to compare, so the lock does not apply.
  preview.isSpiritGradeLocked =
      zibo && preview.requiredSpiritGrade > 0 && preview.currentSpiritGrade < preview.requiredSpiritGrade;

  preview.totalTargetSkillExp = GetTotalTargetSkillExp(part, targetLevel);
  // Capped at the total, so that progress never exceeds its own goal when the part holds more exp
  // than the target needs.
  preview.currentTargetSkillExp =
      preview.totalTargetSkillExp > 0 ? std::clamp(preview.currentExp, 0, preview.totalTargetSkillExp) : 0;
  preview.requiredSkillExp = GetRequiredSkillExp(part, targetLevel);
  preview.requiredShardSpend = GetRequiredShardSpend(part, targetLevel);
  preview.missingShardAmount = std::max(preview.requiredShardSpend - preview.currentShardBalance, 0);
  preview.gemTopUpCost = GetGemTopUpCost(preview.missingShardAmount);
  // In 64 bits: a large shortfall times the rate does not fit an int.
  const std::int64_t topUp = std::int64_t{preview.gemTopUpCost} * Preview::GemToShardRate;
  preview.topUpShardAmount = ToInt(topUp);
  preview.unusedTopUpShards = ToInt(std::max<std::int64_t>(topUp - preview.missingShardAmount, 0));
  preview.isValid = !preview.isMaxLevel && preview.currentLevel < targetLevel && preview.maxLevel >= targetLevel &&
                    preview.requiredShardSpend > 0 && !preview.isSpiritGradeLocked;
  return preview;
}

Preview PartTrainingUpgradeHelper::BuildNextPreview(const Part* part, int shardBalance, int gemBalance,
                                                    const Zibo* zibo) {
  if (!part) return BuildInvalidPreview(nullptr, shardBalance, gemBalance, zibo);
  // The saturating add keeps a level at the top of the int range from overflowing.
  return BuildTargetPreview(part, SaturatingAdd(part->level, 1), shardBalance, gemBalance, zibo);
}

// Counts the full need of each level and ignores exp already gained. If levels 1 and 2 need 100
// and 150, going from 1 to 3 totals 250.
int PartTrainingUpgradeHelper::GetTotalTargetSkillExp(const Part* part, int targetLevel) {
  if (!part) return 0;
  const int level = CurrentLevel(*part);
  const int max = MaxLevel();
  if (level >= max) return 0;
  return ToInt(NeedBetween(level, std::clamp(targetLevel, level, max)));
}

int PartTrainingUpgradeHelper::GetRequiredSkillExp(const Part* part, int targetLevel) {
  if (!part) return 0;
  const int level = CurrentLevel(*part);
  const int max = MaxLevel();
  if (level >= max) return 0;
  const int target = std::clamp(targetLevel, level, max);
  if (target <= level) return 0;
  // Exp in hand reduces only the current level's need, and any surplus is not carried on. With
  // needs of 100 and 150 and 30 exp, reaching level 3 takes 70 + 150 = 220; with 120 exp it takes
  // 0 + 150.
  return ToInt(std::max<std::int64_t>(Need(level) - CurrentExp(*part), 0) + NeedBetween(level + 1, target));
}

// Single precision, as the figures shown to the player have always been worked out.
int PartTrainingUpgradeHelper::GetRequiredShardSpend(const Part* part, int targetLevel) {
  // Half a shard per exp, rounded up: 220 exp costs 110 shards, 221 costs 111.
  return static_cast<int>(std::ceil(static_cast<float>(GetRequiredSkillExp(part, targetLevel)) * 0.5f));
}

int PartTrainingUpgradeHelper::GetGemTopUpCost(int missingShardAmount) {
  if (missingShardAmount <= 0) return 0;
  // Each started thousand costs a whole gem, so 1 missing shard costs 1 gem and 2500 cost 3.
  return static_cast<int>(std::ceil(static_cast<float>(missingShardAmount) / 1000.0f));
}

int PartTrainingUpgradeHelper::GetMaxReachableLevel(const Part* part, int shardBalance, const Zibo* zibo) {
  if (!part) return 0;
  int level = CurrentLevel(*part);
  const int cap = zibo ? ZiboFormulaHelper::GetMaxSkillLevelForZibo(zibo) : MaxLevel();
  // A part already at or above the cap keeps its level and is not lowered to it.
  if (level >= cap) return level;
  std::int64_t budget = std::int64_t{std::max(0, shardBalance)} * Preview::ShardToSkillExpRate;
  if (budget == 0) return level;
  std::int64_t carried = CurrentExp(*part);
  // Buys one level at a time. With needs of 100, 150 and 200, 30 exp in hand and a budget of 250
  // exp, level 1 takes 70 and level 2 takes 150; the remaining 30 do not cover 200, so the answer
  // is 3. Each pass either raises the level or returns, so the loop ends at the cap at the latest.
  while (true) {
    const std::int64_t still = Need(level) - carried;
    // Exp in hand counts towards the first level only, in step with GetRequiredSkillExp.
    carried = 0;
    if (still <= 0) {
      if (++level >= cap) return level;
      continue;
    }
    if (budget < still) return level;
    budget -= still;
    if (++level >= cap || budget == 0) return level;
  }
}

}  // namespace wendle
