// The catalogue's look-ups by key, and its lists.
#include <algorithm>

#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "data/catalogue/catalogue_index.h"
#include "data/catalogue/table_entry.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/rules/skill_desc_helper.h"

namespace wendle {

Ref<const ZiboBase> ZiboDatabaseHelper::GetZiboBase(ZiboClass ziboClass) { return Index().GetZiboBase(ziboClass); }

Ref<const PartBase> ZiboDatabaseHelper::GetPartBase(const std::string& partId) { return Index().GetPartBase(partId); }

// The evolution test reads the list's own record, but what is handed out is GetPartBase's answer
// for its id, so callers get the same record as a look-up by id gives them.
Entries<PartBase> ZiboDatabaseHelper::GetOriginalPartBaseList() {
  Entries<PartBase> parts;
  for (const auto& part : Index().partBaseObjList) {
    if (SkillDescHelper::GetEvoLevel(part->partId) == 1) parts.push_back(GetPartBase(part->partId));
  }
  return parts;
}

Ref<const ZiboSkillBase> ZiboDatabaseHelper::GetZiboSkillBase(const Ref<const PartBase>& partBase, int level) {
  return Index().GetZiboSkillBase(partBase, level);
}

// The two asset lists run in parallel: the position of the class in partGemClasses picks the
// sprite in partGemSprites, so they must keep the same order. HasEntry guards the second list, and
// a position it lacks gives an empty string.
std::string ZiboDatabaseHelper::GetPartGemSprite(ZiboClass ziboClass) {
  const int index = TableIndexOf(Asset().partGemClasses, ziboClass);
  return HasEntry(Asset().partGemSprites, index) ? TableEntry(Asset().partGemSprites, index) : std::string();
}

// An empty id gives null without touching the map. The creature is not const, unlike the record
// GetPartBase returns, so the type does not stop a caller from changing it.
Ref<Zibo> ZiboDatabaseHelper::GetMonsterById(const std::string& monsterId) {
  return monsterId.empty() ? nullptr : ValueUnder(Index().monsterMap, monsterId);
}

// The vector is a copy, so a caller may sort or trim it without disturbing the index's list.
std::vector<Ref<Zibo>> ZiboDatabaseHelper::GetMonsterList() { return Index().monsterList; }

Ref<const ZiboStage> ZiboDatabaseHelper::GetZiboStage(int stageNo) { return ValueUnder(Index().stageMap, stageNo); }

Ref<const GymBaseObj> ZiboDatabaseHelper::GetGymBase(int level) { return ValueUnder(Index().gymBaseMap, level); }

Entries<GymBaseObj> ZiboDatabaseHelper::GetGymBaseList() { return Index().gymBaseObjList; }

Entries<StarterZiboObj> ZiboDatabaseHelper::GetStarterZiboListByStageUnlock(int stageUnlock) {
  return ValueUnder(Index().starterZiboListByStageUnlock, stageUnlock);
}

Entries<StarterZiboObj> ZiboDatabaseHelper::GetStarterZibos() { return Index().starterZiboObjList; }

// A linear scan over the starters. A starter may carry no creature, so the reference is tested
// before its id is read; with no starters the answer is false.
bool ZiboDatabaseHelper::IsStarterZibo(const std::string& ziboId) {
  return std::ranges::any_of(Index().starterZiboObjList,
                             [&](const auto& starter) { return starter->zibo && starter->zibo->id == ziboId; });
}

Entries<BossRaidBaseObj> ZiboDatabaseHelper::GetBossRaidBaseList() { return Index().bossRaidBaseObjList; }

std::vector<Ref<TeamObj>> ZiboDatabaseHelper::GetTeamList() { return Asset().teamList; }

// The reference points at the asset's own string and is good only as long as that string is; copy
// the text to keep it longer.
const std::string& ZiboDatabaseHelper::GetZiboBriefListResponse() { return Asset().getZiboBriefListResponse; }

const std::string& ZiboDatabaseHelper::GetMonsterBriefListResponse() { return Asset().getMonsterBriefListResponse; }

Ref<const ItemBaseObj> ZiboDatabaseHelper::GetItemBaseById(const std::string& id) {
  return id.empty() ? nullptr : ValueUnder(Index().itemBaseIdMap, id);
}

Ref<const ItemBaseObj> ZiboDatabaseHelper::GetItemBaseByName(const std::string& name) {
  return ValueUnder(Index().itemBaseNameMap, name);
}

// Several items can share a type; this gives the first one filed under it, or null for an empty or
// unknown type. Calling front() relies on the index never filing an empty list under a type.
Ref<const ItemBaseObj> ZiboDatabaseHelper::GetItemBaseByType(const std::string& type) {
  const auto found = Index().itemBaseTypeMap.find(type);
  return type.empty() || found == Index().itemBaseTypeMap.end() ? nullptr : found->second.front();
}

// Reads the same map as GetItemBaseByType, with the enum's name as the key, so enum names and the
// type texts of the items must be spelled alike.
Entries<ItemBaseObj> ZiboDatabaseHelper::GetItemBaseListByType(ItemBaseType type) {
  return ValueUnder(Index().itemBaseTypeMap, EnumName(type));
}

Entries<ItemBaseObj> ZiboDatabaseHelper::GetItemBaseList() { return Index().itemBaseObjList; }

Ref<const OfferBaseObj> ZiboDatabaseHelper::GetOfferBaseById(const std::string& id) {
  return ValueUnder(Index().offerBaseIdMap, id);
}

Ref<const OfferBaseObj> ZiboDatabaseHelper::GetSingleOfferBaseByItemBaseId(const std::string& itemBaseId) {
  return ValueUnder(Index().offerBaseItemBaseIdMap, itemBaseId);
}

Entries<OfferBaseObj> ZiboDatabaseHelper::GetOfferList() { return Index().offerBaseObjList; }

Entries<ScrollBaseObj> ZiboDatabaseHelper::GetScrollBasesByName(const std::string& name) {
  return ValueUnder(Index().scrollBaseObjMap, name);
}

Entries<ScrollBaseObj> ZiboDatabaseHelper::GetScrollBaseList() { return Index().scrollBaseObjList; }

Ref<const PrimalCoreBaseObj> ZiboDatabaseHelper::GetPrimalCoreBase(const std::string& primalCoreName) {
  return ValueUnder(Index().primalCoreBaseObjMap, primalCoreName);
}

Ref<const PrimalEffectBaseObj> ZiboDatabaseHelper::GetPrimalEffectBase(const std::string& primalEffectBaseId) {
  return primalEffectBaseId.empty() ? nullptr : ValueUnder(Index().primalEffectBaseObjMap, primalEffectBaseId);
}

// Selects by the effect's own grade field, whereas RetrievePrimalEffectByGrade goes by position.
// With effects of grades 1, 2 and 2, asking for 2 leaves the last two, in download order.
// EntriesOf builds a new vector, so erasing from it leaves the catalogue's list whole. A missing
// core is read through OrEmpty and ends as an empty list.
Entries<PrimalEffectBaseObj> ZiboDatabaseHelper::GetPrimalEffectBases(const std::string& primalCoreName, int grade) {
  auto effects = EntriesOf(GetPrimalCoreBase(primalCoreName).OrEmpty().primalEffectBases);
  std::erase_if(effects, [grade](const auto& effect) { return effect->grade != grade; });
  return effects;
}

// Builds an equipped core from the one id that is known: the id leads to the effect, the effect's
// core name to the kind, and the effect also supplies the grade. If either step fails, a warning
// is logged and the result is null, which callers should read as an empty slot. An empty id takes
// the first of these exits too, warning included.
Ref<PrimalCoreObj> ZiboDatabaseHelper::GetPrimalCoreFromEffectBaseId(const std::string& primalEffectBaseId) {
  const auto effect = GetPrimalEffectBase(primalEffectBaseId);
  if (!effect) {
    Log::Warning(Format("Unknown primal effect id '{0}'. Treating the slot as unequipped.", primalEffectBaseId));
    return nullptr;
  }
  // This step depends on the core name that the catalogue writes into the effect; an effect
  // without it cannot be traced back to its kind.
  const auto coreBase = GetPrimalCoreBase(effect->primalCoreName);
  if (!coreBase) {
    Log::Warning(Format("Missing primal core base '{0}' for effect '{1}'. Treating the slot as unequipped.",
                        effect->primalCoreName, primalEffectBaseId));
    return nullptr;
  }
  // A new object for each call, so a caller may alter this core without touching another one; the
  // kind it points to stays shared and const.
  const auto core = MakeRef<PrimalCoreObj>();
  core->primalCoreBase = coreBase;
  core->grade = effect->grade;
  return core;
}

Entries<PrimalEnchantBaseObj> ZiboDatabaseHelper::GetPrimalEnchantBasesByKey(const std::string& key) {
  return ValueUnder(Index().primalEnchantBasesMap, key);
}

Ref<const PrimalEnchantBaseObj> ZiboDatabaseHelper::GetPrimalEnchantBasesByUniqueKey(const std::string& uniqueKey) {
  return ValueUnder(Index().primalEnchantBasesUniqueKeyMap, uniqueKey);
}

// The metadata's value serves as the enchant type and joins the factor in one text key. The match
// is on that exact text, so the map's keys must write the factor the same way; building them with
// PrimalEnchantUniqueKey ensures it. Null metadata gives null.
Ref<const PrimalEnchantBaseObj> ZiboDatabaseHelper::GetPrimalEnchantBaseByEnchantMetadata(
    const Ref<const AccountItemMetadataObj>& enchantMetadata) {
  if (!enchantMetadata) return nullptr;
  return GetPrimalEnchantBasesByUniqueKey(PrimalEnchantUniqueKey(enchantMetadata->value, enchantMetadata->factor));
}

Ref<const ManaCoreBaseObj> ZiboDatabaseHelper::GetManaCoreBase(const std::string& manaCoreName) {
  return ValueUnder(Index().manaCoreBaseObjMap, manaCoreName);
}

Entries<ManaCoreBaseObj> ZiboDatabaseHelper::GetManaCoreBaseList() { return Index().manaCoreBaseObjList; }

Ref<const ManaCoreEffectBaseObj> ZiboDatabaseHelper::GetManaCoreEffectBase(const std::string& manaCoreEffectBaseId) {
  return ValueUnder(Index().manaCoreEffectBaseObjMap, manaCoreEffectBaseId);
}

// The order is that of RetrieveManaEffectByGrade: by threshold, then kind, then id. A missing core
// is read through OrEmpty, so it yields no effects instead of a null access.
Entries<ManaCoreEffectBaseObj> ZiboDatabaseHelper::GetManaCoreEffectBases(const std::string& manaCoreName, int grade) {
  return GetManaCoreBase(manaCoreName).OrEmpty().RetrieveManaEffectByGrade(grade);
}

// The mana counterpart of GetPrimalCoreFromEffectBaseId, but an unknown id gives null without a
// warning.
Ref<ManaCoreObj> ZiboDatabaseHelper::GetManaCoreFromEffectBaseId(const std::string& manaCoreEffectBaseId) {
  const auto effect = GetManaCoreEffectBase(manaCoreEffectBaseId);
  if (!effect) return nullptr;
  const auto core = MakeRef<ManaCoreObj>();
  core->manaCoreBase = GetManaCoreBase(effect->manaCoreName);
  core->grade = effect->grade;
  // Takes no arguments, so it can work only from what the core already holds: the kind and grade
  // must be set before it.
  core->RefreshManaCoreEffectBases();
  return core;
}

Ref<const MetaBaseObj> ZiboDatabaseHelper::GetMetaBase(const std::string& metaName) {
  return ValueUnder(Index().metaBaseObjMap, metaName);
}

// The key is the pair of type and grade, so a crystal of the right type at another grade is not
// found.
Ref<const MetaBaseObj> ZiboDatabaseHelper::GetMetaBaseByTypeAndGrade(const std::string& type, int grade) {
  return ValueUnder(Index().metaBaseObjTypeMap, {type, grade});
}

Entries<MetaBaseObj> ZiboDatabaseHelper::GetMetaBaseList() { return Index().metaBaseObjList; }

Entries<MetaBaseObj> ZiboDatabaseHelper::GetCraftableMetaBaseList() { return Index().metaBaseObjCraftableList; }

std::vector<std::string> ZiboDatabaseHelper::GetQuestTypes() { return Index().questTypeList; }

Entries<QuestBaseObj> ZiboDatabaseHelper::GetQuestBaseListByType(const std::string& type) {
  return ValueUnder(Index().questBaseListByTypeMap, type);
}

Entries<SeasonEntryObj> ZiboDatabaseHelper::GetSeasonList() { return Index().seasonList; }

// Goes by the dates and ignores the season's active field. For a season from 1000 to 2000, a clock
// at 1000 is inside and one at 2000 is outside, so back-to-back seasons hand over without a gap or
// an overlap. Where seasons do overlap, the first in the list wins; between seasons the result is
// null.
Ref<const SeasonEntryObj> ZiboDatabaseHelper::GetActiveSeason() {
  // Read once, so that the whole list is judged against the same moment.
  const std::int64_t now = Clock::Instance().NowMs();
  for (const auto& season : Index().seasonList) {
    if (season->startDate <= now && now < season->endDate) return season;
  }
  return nullptr;
}

Entries<NewsEntryObj> ZiboDatabaseHelper::GetNewsList() { return Index().newsList; }

Ref<const ProfileIconBaseObj> ZiboDatabaseHelper::GetProfileIconById(const std::string& profileIconId) {
  return ValueUnder(Index().profileIconMap, profileIconId);
}

Entries<ProfileIconBaseObj> ZiboDatabaseHelper::GetGlobalProfileIconList() { return Index().globalProfileIconList; }

// Owned icons come first, then the global ones the account does not own. The callback must be
// callable and give steady answers, because an icon present in both lists is asked about twice.
Entries<ProfileIconBaseObj> ZiboDatabaseHelper::GetGlobalAndAccountProfileIconList(
    const std::function<bool(const std::string& profileIconId)>& hasProfileIcon) {
  Entries<ProfileIconBaseObj> icons;
  for (const auto& icon : Index().fullProfileIconList) {
    if (hasProfileIcon(icon->profileIconId)) icons.push_back(icon);
  }
  for (const auto& icon : Index().globalProfileIconList) {
    // An owned global icon was already added from the full list, so this test keeps it from
    // appearing twice. With a full list of A, B and C, globals A and B, and A owned, the first
    // loop adds A and this one adds B.
    if (!hasProfileIcon(icon->profileIconId)) icons.push_back(icon);
  }
  return icons;
}

Ref<const LandBaseObj> ZiboDatabaseHelper::GetLandBaseByKey(const std::string& key) {
  return ValueUnder(Index().landBaseObjMap, key);
}

Entries<LandBaseObj> ZiboDatabaseHelper::GetLandBaseList() { return Index().landBaseObjList; }

Ref<const AccessoryBaseObj> ZiboDatabaseHelper::GetAccessoryBaseByKey(const std::string& key) {
  return ValueUnder(Index().accessoryBaseObjMap, key);
}

Entries<AccessoryBaseObj> ZiboDatabaseHelper::GetAccessoryBaseList() { return Index().accessoryBaseObjList; }

}  // namespace wendle
