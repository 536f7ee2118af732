// One download of the catalogue with the maps that its look-ups read. A new download gets a new index, so a bad one
// never leaves the catalogue half replaced.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/catalogue/get_all_response.h"
#include "data/catalogue/zibo_database.h"

namespace wendle {

// The value under a key, or an absent or empty one.
template <class Map>
typename Map::mapped_type ValueUnder(const Map& map, const typename Map::key_type& key) {
  // Uses find rather than operator[], so a miss adds nothing and the map can stay const. The
  // result is a copy: a null Ref for a missing record, an empty list for a missing group.
  const auto found = map.find(key);
  return found == map.end() ? typename Map::mapped_type{} : found->second;
}

struct CatalogueIndex {
  template <class T>
  using ByText = std::unordered_map<std::string, Ref<const T>>;
  template <class T>
  using ByNumber = std::unordered_map<int, Ref<const T>>;
  template <class T>
  using GroupedByText = std::unordered_map<std::string, Entries<T>>;

  // Everything is empty, so even GetZiboBase returns null.
  CatalogueIndex() = default;
  // The index of no download: it knows only what the asset says about the classes.
  explicit CatalogueIndex(const ZiboDatabase& asset);
  // Throws when the download is unusable. Writes into its skills and core effects what they belong to.
  CatalogueIndex(const ZiboDatabase& asset, const GetAllResponseData& getAll);

  // The three getters return null for an unknown key, and callers have to check. A converted base
  // is built on each call, so two calls for the same key give different objects with equal
  // content.
  Ref<const ZiboBase> GetZiboBase(ZiboClass ziboClass) const;
  Ref<const PartBase> GetPartBase(const std::string& partId) const;
  Ref<const ZiboSkillBase> GetZiboSkillBase(const Ref<const PartBase>& partBase, int level) const;
  // Changes the creature passed in, not the index.
  void AttachBases(Zibo& zibo) const;

  // Filled from the asset, whereas the next map comes from the download; GetZiboBase joins the two
  // by class.
  std::map<ZiboClass, Ref<const ZiboBase>> ziboBaseMap;
  std::map<ZiboClass, Ref<const ZiboBaseObj>> ziboBaseObjMap;
  Entries<PartBaseObj> partBaseObjList;
  ByText<PartBaseObj> partBaseObjMap;
  // Has the same keys as partBaseObjMap. A part record names its class only by record id, so the
  // resolved class is kept here for conversion.
  std::unordered_map<std::string, ZiboClass> partBaseClassMap;
  // The key joins partId and level with '_'.
  ByText<ZiboSkillBaseObj> ziboSkillBaseObjMap;

  // These are mutable and shared with monsterMap and the stages, so a change to one monster is
  // seen through all three.
  std::vector<Ref<Zibo>> monsterList;
  std::unordered_map<std::string, Ref<Zibo>> monsterMap;
  // Keyed by stageNo, not by the record id.
  ByNumber<ZiboStage> stageMap;
  Entries<GymBaseObj> gymBaseObjList;
  // Keyed by dojo level, which must therefore be unique.
  ByNumber<GymBaseObj> gymBaseMap;
  Entries<StarterZiboObj> starterZiboObjList;
  std::unordered_map<int, Entries<StarterZiboObj>> starterZiboListByStageUnlock;
  Entries<BossRaidBaseObj> bossRaidBaseObjList;

  Entries<ItemBaseObj> itemBaseObjList;
  // Neither map is sure to reach every item, because repeated ids or names keep only the first;
  // itemBaseObjList is complete.
  ByText<ItemBaseObj> itemBaseIdMap, itemBaseNameMap;
  GroupedByText<ItemBaseObj> itemBaseTypeMap;
  Entries<OfferBaseObj> offerBaseObjList;
  ByText<OfferBaseObj> offerBaseIdMap, offerBaseItemBaseIdMap;
  Entries<ScrollBaseObj> scrollBaseObjList;
  GroupedByText<ScrollBaseObj> scrollBaseObjMap;

  ByText<PrimalCoreBaseObj> primalCoreBaseObjMap;
  ByText<PrimalEffectBaseObj> primalEffectBaseObjMap;
  GroupedByText<PrimalEnchantBaseObj> primalEnchantBasesMap;
  // The key comes from PrimalEnchantUniqueKey over type and factor; look-ups must build it the
  // same way.
  ByText<PrimalEnchantBaseObj> primalEnchantBasesUniqueKeyMap;
  Entries<ManaCoreBaseObj> manaCoreBaseObjList;
  ByText<ManaCoreBaseObj> manaCoreBaseObjMap;
  ByText<ManaCoreEffectBaseObj> manaCoreEffectBaseObjMap;
  // The craftable list is a subset that shares its records with the full one.
  Entries<MetaBaseObj> metaBaseObjList, metaBaseObjCraftableList;
  ByText<MetaBaseObj> metaBaseObjMap;
  std::map<std::pair<std::string, int>, Ref<const MetaBaseObj>> metaBaseObjTypeMap;  // By type and grade.

  // Keeps the types in the order of their first quest, which the unordered map below cannot do.
  std::vector<std::string> questTypeList;
  GroupedByText<QuestBaseObj> questBaseListByTypeMap;
  Entries<NewsEntryObj> newsList;
  Entries<SeasonEntryObj> seasonList;
  Entries<ProfileIconBaseObj> fullProfileIconList, globalProfileIconList;
  ByText<ProfileIconBaseObj> profileIconMap;
  Entries<LandBaseObj> landBaseObjList;
  ByText<LandBaseObj> landBaseObjMap;
  Entries<AccessoryBaseObj> accessoryBaseObjList;
  ByText<AccessoryBaseObj> accessoryBaseObjMap;

 private:
  // Has to run before SetMonsterList, which reads the part and class maps filled here.
  void ResyncGetAllData(const GetAllResponseData& getAll);
  void SetMonsterList(const Entries<MonsterObj>& monsters);
  // Needs a filled monsterMap; otherwise every monster slot would be null.
  void SetStageList(const Entries<ZiboStageBaseObj>& stages);
  void SetGymBaseList(Entries<GymBaseObj> gyms);
  void SetItemBaseList(Entries<ItemBaseObj> items);
  void SetOfferBaseList(Entries<OfferBaseObj> offers);
  void SetPrimalCoreBaseList(const Entries<PrimalCoreBaseObj>& cores);
  void SetManaCoreBaseList(Entries<ManaCoreBaseObj> cores);
  void SetQuestBaseList(const Entries<QuestBaseObj>& quests);
  void SetStarterZiboList(Entries<StarterZiboObj> starters);
  void SetProfileIconList(Entries<ProfileIconBaseObj> icons);
  // maxMetaGrade is the highest grade still accepted.
  void SetMetaBaseList(Entries<MetaBaseObj> metas, int maxMetaGrade);
  void SetLandBaseList(Entries<LandBaseObj> lands);
  void SetAccessoryBaseList(Entries<AccessoryBaseObj> accessories);
  void SetPrimalEnchantBaseList(const Entries<PrimalEnchantBaseObj>& enchants);
  void SetScrollBaseList(Entries<ScrollBaseObj> scrolls);

  // Never returns null; an unknown part or unreadable level throws.
  Ref<Part> MakeMonsterPart(const std::string& entry) const;
};

}  // namespace wendle
