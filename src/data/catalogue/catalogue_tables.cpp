// The catalogue's limits, cost tables, category lists and computer-player settings.
#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "data/catalogue/catalogue_index.h"
#include "data/catalogue/table_entry.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/rules/zibo_formula_helper.h"

namespace wendle {
namespace {

// Used when the asset's own limit is zero or negative.
constexpr int DEFAULT_MAX_MANA_CORE_GRADE = 5;
// Tiers 7 and 8 use the medium stone table, 9 and up the high one, and anything below 7 the normal
// one.
constexpr int MEDIUM_STONE_TIER = 7;
constexpr int HIGH_STONE_TIER = 9;

// The experience to rise from part levels 7, 8 and 9, for an asset whose table stops short of them.
constexpr int FIRST_FALLBACK_PART_INDEX = 6;
const std::vector FALLBACK_PART_EXP = {972000, 1944000, 3888000};

// Adds count entries starting at position first; a count of zero or less gives 0. From {10, 20,
// 30}, first 1 and count 2 give 50. The sum saturates instead of overflowing, and the 64-bit start
// keeps first + i from wrapping. Entries are read without a HasEntry test, so the caller must keep
// the range inside the table.
int SumOfEntries(const std::vector<int>& table, std::int64_t first, int count) {
  int sum = 0;
  for (int i = 0; i < count; ++i) sum = SaturatingAdd(sum, TableEntry(table, first + i));
  return sum;
}

// The highest tier is tested first, because tier 9 would also pass the medium test. The result
// refers into the tables passed in and must not outlive them.
const std::vector<int>& StoneTable(const CatalogueTables& tables, int tier) {
  if (tier >= HIGH_STONE_TIER) return tables.spiritGradeStoneRequiredTierHigh;
  if (tier >= MEDIUM_STONE_TIER) return tables.spiritGradeStoneRequiredTierMedium;
  return tables.spiritGradeStoneRequiredTierNormal;
}

// For positions that may lie outside the list, such as those from a rank of 0.
std::string EntryOrEmpty(const Labels& list, std::int64_t index) {
  return HasEntry(list, index) ? TableEntry(list, index) : std::string();
}

}  // namespace

int ZiboDatabaseHelper::GetStageGroupCount() { return Asset().limits.stageGroupCount; }
int ZiboDatabaseHelper::GetMaxLevel() { return Asset().limits.maxLevel; }
int ZiboDatabaseHelper::GetMaxPartEvoLevel() { return Asset().limits.maxPartEvoLevel; }
int ZiboDatabaseHelper::GetMaxSpiritGrade() { return Asset().limits.maxSpiritGrade; }
int ZiboDatabaseHelper::GetMaxSeasonLevel() { return Asset().limits.maxSeasonLevel; }
int ZiboDatabaseHelper::GetMaxPrimalGrade() { return Asset().limits.maxPrimalGrade; }
int ZiboDatabaseHelper::GetMaxMetaGrade() { return Asset().limits.maxMetaGrade; }
int ZiboDatabaseHelper::GetMinPriceDelta() { return Asset().limits.minPriceDelta; }
int ZiboDatabaseHelper::GetScrollMergeSpiritDustRequired() { return Asset().limits.scrollMergeSpiritDustRequired; }
int ZiboDatabaseHelper::GetScrollMergeShardRequired() { return Asset().limits.scrollMergeShardRequired; }
int ZiboDatabaseHelper::GetScrollCraftSpiritScrollRequired() { return Asset().limits.scrollCraftSpiritScrollRequired; }
int ZiboDatabaseHelper::GetScrollCraftShardRequired() { return Asset().limits.scrollCraftShardRequired; }
// This is the number of stages, which equals the highest stage number only while the stages run
// from 1 without gaps.
int ZiboDatabaseHelper::GetMaxStageLevel() { return static_cast<int>(Index().stageMap.size()); }
int ZiboDatabaseHelper::GetMaxPartLevel() { return ZiboFormulaHelper::GetMaxSkillLevel(); }

int ZiboDatabaseHelper::GetMaxManaCoreGrade() {
  const int grade = Asset().limits.maxManaCoreGrade;
  return grade > 0 ? grade : DEFAULT_MAX_MANA_CORE_GRADE;
}

// The level is the table position itself and is not tested here, unlike in GetSeasonExpRequired;
// pass only levels the table covers.
int ZiboDatabaseHelper::GetExpRequired(int level) { return TableEntry(Asset().tables.levelExpRequiredMap, level); }

// The asset's table has priority, and the built-in values serve only positions it lacks. Without
// an entry, an argument of 6 gives 972000 and 8 gives 3888000, while 5 or 9 gives 0.
int ZiboDatabaseHelper::GetPartExpRequired(int partLevel) {
  const auto& table = Asset().tables.partLevelExpRequiredMap;
  if (HasEntry(table, partLevel)) return TableEntry(table, partLevel);
  // Widened before the subtraction, so that a very low level cannot overflow an int.
  const std::int64_t fallback = std::int64_t{partLevel} - FIRST_FALLBACK_PART_INDEX;
  return HasEntry(FALLBACK_PART_EXP, fallback) ? TableEntry(FALLBACK_PART_EXP, fallback) : 0;
}

// An account's season level comes from the server: one outside the table needs nothing.
int ZiboDatabaseHelper::GetSeasonExpRequired(int level) {
  const auto& table = Asset().tables.seasonExpRequiredMap;
  return HasEntry(table, level) ? TableEntry(table, level) : 0;
}

int ZiboDatabaseHelper::GetSpiritShardRequired(int currSpiritGrade) {
  return TableEntry(Asset().tables.spiritGradeShardRequired, currSpiritGrade);
}

int ZiboDatabaseHelper::GetSpiritStoneRequired(int currSpiritGrade, int tier) {
  return TableEntry(StoneTable(Asset().tables, tier), currSpiritGrade);
}

// A creature's grade comes from the server: one past the table has climbed all of it.
int ZiboDatabaseHelper::GetTotalSpiritUpgradeStoneRequired(int currSpiritGrade, int tier) {
  const auto& table = StoneTable(Asset().tables, tier);
  // The grade acts as a count of steps already climbed: grade 3 adds entries 0, 1 and 2. The clamp
  // makes a negative grade cost nothing and keeps SumOfEntries inside the table.
  return SumOfEntries(table, 0, std::clamp(currSpiritGrade, 0, static_cast<int>(table.size())));
}

// The cost of climbing between the two grades at fromTier, less the cost of the same climb at
// toTier. If the tables start {10, 20} and {4, 8}, going from 0 to 2 gives 30 + 0 - 0 - 12 = 18.
// The result is negative when toTier is dearer, and 0 when both tiers use the same table, as 7 and
// 8 do.
int ZiboDatabaseHelper::GetDeltaSpiritStone(int fromSpiritGrade, int toSpiritGrade, int fromTier, int toTier) {
  // Totals are widened to 64 bits because two of them, each as large as an int allows, are added
  // before anything is subtracted.
  const auto total = [](int grade, int tier) -> std::int64_t {
    return GetTotalSpiritUpgradeStoneRequired(grade, tier);
  };
  const auto swapped = total(toSpiritGrade, fromTier) + total(fromSpiritGrade, toTier);
  return SaturateToInt(swapped - total(fromSpiritGrade, fromTier) - total(toSpiritGrade, toTier));
}

int ZiboDatabaseHelper::GetMorphPartCount(int spiritGrade, int tier) {
  return GetMorphPartCountFromTable(spiritGrade, tier);
}

// The table is flat, one row of MorphSpiritGradeCount entries per tier, starting with tier 1. Tier
// 2 at grade 3 reads position MorphSpiritGradeCount + 3, and tier 0 shares the row of tier 1. The
// grade is checked before the position is computed, since one beyond its row would land in the
// next tier's. Anything out of range, or past a short table, gives 0.
int ZiboDatabaseHelper::GetMorphPartCountFromTable(int spiritGrade, int tier) {
  if (spiritGrade < 0 || spiritGrade > MaxMorphSpiritGrade || tier < 0 || tier > MaxMorphTier) return 0;
  const auto& table = Asset().tables.morphCountByTierAndSpiritGrade;
  const int index = (NormalizeMorphTier(tier) - 1) * MorphSpiritGradeCount + spiritGrade;
  return HasEntry(table, index) ? TableEntry(table, index) : 0;
}

int ZiboDatabaseHelper::NormalizeMorphTier(int tier) { return tier == 0 ? 1 : tier; }

int ZiboDatabaseHelper::GetZiboMorphedPartCount(const Zibo& zibo) {
  return static_cast<int>(std::ranges::count_if(
      zibo.parts, [](const auto& part) { return part && StringUtil::IsNotBlank(part->morphPartId); }));
}

// Reads without a range test; GetScrollCraftEssenceListRequired reads the same table but checks
// first, because its grade comes from the server.
int ZiboDatabaseHelper::GetEssenceRequired(int spiritGrade) {
  return TableEntry(Asset().tables.essenceRequiredBySpiritGrade, spiritGrade);
}

// Classes share essences in pairs; a class outside these six gives None.
ItemBaseType ZiboDatabaseHelper::GetItemTypeByZiboClass(ZiboClass ziboClass) {
  switch (ziboClass) {
    case ZiboClass::Plant:
    case ZiboClass::Reptile: return ItemBaseType::CresenceEssence;
    case ZiboClass::Beast:
    case ZiboClass::Bug: return ItemBaseType::FieryEssence;
    case ZiboClass::Aquatic:
    case ZiboClass::Bird: return ItemBaseType::GlacierEssence;
    default: return ItemBaseType::None;
  }
}

// Charges the same amount for each part with a known base and totals it by essence, in order of
// first appearance. At 5 per part, Plant, Beast and Reptile parts give CresenceEssence 10 and
// FieryEssence 5. When the amount is 0, the types are still listed, with 0.
std::vector<std::pair<ItemBaseType, int>> ZiboDatabaseHelper::GetScrollCraftEssenceListRequired(const Zibo& zibo) {
  // The grade comes from the server: one outside the table needs nothing.
  const auto& table = Asset().tables.essenceRequiredBySpiritGrade;
  const int perPart = HasEntry(table, zibo.spiritGrade) ? TableEntry(table, zibo.spiritGrade) : 0;
  std::vector<std::pair<ItemBaseType, int>> essences;
  for (const auto& part : zibo.parts) {
    const auto base = GetPartBase(part.OrEmpty().id);
    // A part without a base has no class to charge for, so it adds nothing.
    if (!base) continue;
    const ItemBaseType type = GetItemTypeByZiboClass(base->partClass);
    auto entry = std::ranges::find(essences, type, &std::pair<ItemBaseType, int>::first);
    // Inserting can move the vector's storage, so the iterator is replaced by the one emplace
    // returns before it is used below.
    if (entry == essences.end()) entry = essences.emplace(entry, type, 0);
    entry->second = SaturatingAdd(entry->second, perPart);
  }
  return essences;
}

int ZiboDatabaseHelper::GetPrimalUpgradeDustRequired(int grade) {
  return TableEntry(Asset().tables.primalGradeDustRequiredMap, grade);
}

// Starts with the entry of the current grade: grade 2 with 3 upgrades adds entries 2, 3 and 4. The
// whole span must lie in the table.
int ZiboDatabaseHelper::GetPrimalUpgradeTotalDustRequired(int grade, int upgradeCount) {
  return SumOfEntries(Asset().tables.primalGradeDustRequiredMap, grade, upgradeCount);
}

int ZiboDatabaseHelper::GetPrimalResetDustObtained(int grade) {
  return TableEntry(Asset().tables.primalGradeDustObtainedMap, grade);
}

// Mana cores share the primal dust tables, so a change to those moves both costs.
int ZiboDatabaseHelper::GetManaUpgradeTotalDustRequired(int grade, int upgradeCount) {
  return GetPrimalUpgradeTotalDustRequired(grade, upgradeCount);
}

int ZiboDatabaseHelper::GetManaResetDustObtained(int grade) { return GetPrimalResetDustObtained(grade); }

const Labels& ZiboDatabaseHelper::GetShopCategoryList() { return Asset().shopCategoryList; }

const Labels& ZiboDatabaseHelper::GetItemCategoryList() { return Asset().itemCategoryList; }

const Labels& ZiboDatabaseHelper::GetListableItemTypeList() { return Asset().listableItemTypeList; }

int ZiboDatabaseHelper::GetShopCategoryIndexByName(const std::string& category) {
  return TableIndexOf(Asset().shopCategoryList, category);
}

int ZiboDatabaseHelper::GetItemCategoryIndexByName(const std::string& category) {
  return TableIndexOf(Asset().itemCategoryList, category);
}

int ZiboDatabaseHelper::GetListableItemTypeIndexByName(const std::string& itemType) {
  return TableIndexOf(Asset().listableItemTypeList, itemType);
}

int ZiboDatabaseHelper::GetQuestCategoryIndexByName(const std::string& category) {
  return TableIndexOf(Asset().questCategoryList, category);
}

// Unlike GetQuestCategoryByIndex, this does not test the index first, so callers must pass a valid
// one.
std::string ZiboDatabaseHelper::GetListableItemTypeNameByIndex(int index) {
  return TableEntry(Asset().listableItemTypeList, index);
}

int ZiboDatabaseHelper::GetQuestCategoryListCount() { return static_cast<int>(Asset().questCategoryList.size()); }

std::string ZiboDatabaseHelper::GetQuestCategoryByIndex(int index) {
  return EntryOrEmpty(Asset().questCategoryList, index);
}

// Ranks count from 1 and the list from 0, so rank 1 reads position 0. The rank is not tested here,
// whereas GetItemRankSprite answers an unlisted one with an empty string.
std::string ZiboDatabaseHelper::GetItemRankName(int rank) {
  return TableEntry(Asset().itemRankList, std::int64_t{rank} - 1);
}

std::string ZiboDatabaseHelper::GetItemRankSprite(int rank) {
  return EntryOrEmpty(Asset().itemRankSpriteList, std::int64_t{rank} - 1);
}

BlockAIType ZiboDatabaseHelper::GetBlockAITypeByIndex(int index) {
  return TableEntry(Asset().computerPlayer.blockAITypeList, index);
}

int ZiboDatabaseHelper::GetBlockAITypeIndex(BlockAIType blockAIType) {
  return TableIndexOf(Asset().computerPlayer.blockAITypeList, blockAIType);
}

// Derived from the default type's place in the list, so reordering the list does not change which
// type is the default.
int ZiboDatabaseHelper::GetDefaultBlockAITypeIndex() {
  return GetBlockAITypeIndex(Asset().computerPlayer.defaultBlockAIType);
}

int ZiboDatabaseHelper::GetBlockAITypeCount() {
  return static_cast<int>(Asset().computerPlayer.blockAITypeList.size());
}

SkillAIType ZiboDatabaseHelper::GetSkillAITypeByIndex(int index) {
  return TableEntry(Asset().computerPlayer.skillAITypeList, index);
}

int ZiboDatabaseHelper::GetSkillAITypeIndex(SkillAIType skillAIType) {
  return TableIndexOf(Asset().computerPlayer.skillAITypeList, skillAIType);
}

int ZiboDatabaseHelper::GetDefaultSkillAITypeIndex() {
  return GetSkillAITypeIndex(Asset().computerPlayer.defaultSkillAIType);
}

int ZiboDatabaseHelper::GetSkillAITypeCount() {
  return static_cast<int>(Asset().computerPlayer.skillAITypeList.size());
}

// The multipliers are matched to the types by position, so both lists need the same order and
// length.
int ZiboDatabaseHelper::GetBlockAITypeMultiplier(BlockAIType blockAIType) {
  return TableEntry(Asset().computerPlayer.blockAITypeMultiplierList, GetBlockAITypeIndex(blockAIType));
}

std::string ZiboDatabaseHelper::GetDefaultConfig() { return Asset().computerPlayer.defaultConfig; }

}  // namespace wendle
