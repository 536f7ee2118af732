/*
 * Works out what spirit work on a creature costs and allows, from the tables and catalogues of the
 * world. Stone costs pass through StoneTable, which picks a table by tier, and Entry, which reads
 * it; trades compare sums of such entries. Essences and part entries go from a part to its
 * catalogue record and on to the creature class that the record names. Nothing here changes the
 * creature, the account or the world: callers apply the results.
 */
#include "devserver/rules/spirit_work.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "base/named_enum.h"
#include "base/numbers.h"
#include "base/text.h"
#include "data/records/enums/creature_enums.h"

namespace wendle::devserver {
namespace {

constexpr int SPIRIT_GRADES_PER_TIER = 7;
constexpr int MAX_MORPH_TIER = 10;

// An index outside the table reads as 0, so the callers need no bounds checks of their own, but a
// cost of 0 can also mean that the table has no such grade.
int Entry(const std::vector<int>& table, int index) {
  return index >= 0 && index < static_cast<int>(table.size()) ? table[index] : 0;
}

// Tiers up to 6 share the normal table, 7 and 8 the medium one, and 9 and above the high one.
const std::vector<int>& StoneTable(const World& world, int tier) {
  if (tier <= 6) return world.tables.spiritGradeStoneRequiredTierNormal;
  return tier <= 8 ? world.tables.spiritGradeStoneRequiredTierMedium : world.tables.spiritGradeStoneRequiredTierHigh;
}

// The stones of every grade below this one.
std::int64_t StonesBelow(const World& world, int spiritGrade, int tier) {
  // Grade 3 adds entries 0, 1 and 2; grade 0 costs nothing. The sum is 64 bits wide so that it is
  // cut to int only once, at the end of a trade.
  std::int64_t total = 0;
  for (int grade = 0; grade < spiritGrade; ++grade) total += Entry(StoneTable(world, tier), grade);
  return total;
}

// Two classes share each essence. Another class gives an empty name, which EssencesToCraft takes
// as a part to skip.
std::string EssenceOfClass(std::string_view ziboClass) {
  const std::string name = ToLower(ziboClass);
  if (name == "plant" || name == "reptile") return "CresenceEssence";
  if (name == "beast" || name == "bug") return "FieryEssence";
  if (name == "aquatic" || name == "bird") return "GlacierEssence";
  return {};
}

// The pointer refers into the world's own catalogue and is valid only as long as that entry is.
const ZiboBaseObj* ClassOf(const World& world, const PartBaseObj& part) {
  for (const auto& base : world.ziboBases) {
    if (base && base->id == part.zibobaseID) return &*base;
  }
  return nullptr;
}

}  // namespace

int StonesToRefine(const World& world, int spiritGrade, int tier) {
  return Entry(StoneTable(world, tier), spiritGrade);
}

int ShardsToRefine(const World& world, int spiritGrade) {
  return Entry(world.tables.spiritGradeShardRequired, spiritGrade);
}

// The cost is the stones held in both creatures after the swap less those before it. With entries
// 1, 2 in the normal table and 10, 20 in the high one, swapping grade 0 at tier 1 with grade 2 at
// tier 9 gives 3 + 0 - 0 - 30 = -27. Tiers that share a table cancel out to 0.
int StonesToTrade(const World& world, int fromGrade, int toGrade, int fromTier, int toTier) {
  const std::int64_t traded = StonesBelow(world, toGrade, fromTier) + StonesBelow(world, fromGrade, toTier) -
                              StonesBelow(world, fromGrade, fromTier) - StonesBelow(world, toGrade, toTier);
  return SaturateToInt(traded);
}

// The table is flat, with seven grades to a tier: tier 3 at grade 2 reads index 2 * 7 + 2 = 16.
// The range check is needed because grade 7 would otherwise read the first entry of the next tier.
// Tier 0 uses the row of tier 1.
int MorphAllowance(const World& world, int spiritGrade, int tier) {
  if (spiritGrade < 0 || spiritGrade >= SPIRIT_GRADES_PER_TIER || tier < 0 || tier > MAX_MORPH_TIER) return 0;
  return Entry(world.tables.morphCountByTierAndSpiritGrade,
               (std::max(tier, 1) - 1) * SPIRIT_GRADES_PER_TIER + spiritGrade);
}

// A morph id of nothing but spaces counts as no morph.
int MorphedParts(const Zibo& zibo) {
  return static_cast<int>(
      std::ranges::count_if(zibo.parts, [](const auto& part) { return part && !Trim(part->morphPartId).empty(); }));
}

// Each part with a known class adds the same amount, set by the creature's grade. At 5 a part, two
// beasts, a bug and a bird give FieryEssence 15 and GlacierEssence 5, in the order in which the
// essences first appear.
std::vector<std::pair<std::string, int>> EssencesToCraft(const World& world, const Zibo& zibo) {
  const int perPart = Entry(world.tables.essenceRequiredBySpiritGrade, zibo.spiritGrade);
  std::vector<std::pair<std::string, int>> essences;
  for (const auto& part : zibo.parts) {
    const auto base = part ? FindBy(world.parts, &PartBaseObj::partId, part->id) : nullptr;
    const ZiboBaseObj* ziboClass = base ? ClassOf(world, *base) : nullptr;
    const std::string essence = ziboClass ? EssenceOfClass(ziboClass->ziboClass) : std::string();
    if (essence.empty()) continue;
    auto entry = std::ranges::find(essences, essence, &std::pair<std::string, int>::first);
    // Taking the returned iterator is necessary, as growing the vector can invalidate the old one.
    if (entry == essences.end()) entry = essences.emplace(entry, essence, 0);
    entry->second = SaturatingAdd(entry->second, perPart);
  }
  return essences;
}

Ref<const PartBase> PartBaseOf(const World& world, std::string_view partId) {
  const auto base = FindBy(world.parts, &PartBaseObj::partId, std::string(partId));
  const ZiboBaseObj* ziboClass = base ? ClassOf(world, *base) : nullptr;
  if (!ziboClass) return nullptr;
  // A class name that the enum does not know still yields an entry, with class None; only a
  // missing part or class record gives null.
  return base->ConvertToBase(
      TryParseEnum<ZiboClass>(ziboClass->ziboClass, LetterCase::Ignore).value_or(ZiboClass::None));
}

// Compared without case; the first match wins.
Ref<Part> PartAt(const Zibo& zibo, std::string_view position) {
  for (const auto& part : zibo.parts) {
    if (part && ToLower(part->type) == ToLower(position)) return part;
  }
  return nullptr;
}

Ref<Part> PartWithId(const Zibo& zibo, std::string_view partId) { return FindById(zibo.parts, partId); }

// Built afresh on each call and not stored; the id derives from the creature's, so it stays the
// same between replies.
Ref<ZiboExtDataObj> ProgressOf(const Account& account, const Zibo& zibo) {
  return MakeRef<ZiboExtDataObj>(ZiboExtDataObj{.id = zibo.id + "-progress",
                                                .ziboId = zibo.id,
                                                .level = zibo.level,
                                                .exp = zibo.exp,
                                                .mastery = zibo.mastery,
                                                .spiritGrade = zibo.spiritGrade,
                                                .ziboExtDataAccountWalletId = account.id});
}

}  // namespace wendle::devserver
