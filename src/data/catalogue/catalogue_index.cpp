/*
 * Builds the look-up tables for one catalogue download and converts records into bases on request.
 * The constructor takes the class looks from the asset, then links classes, parts, effects and
 * skills, and only then resolves monsters and stages; the remaining lists are indexed after that.
 * Lists and maps share the same records, so a value written into a record shows through each of
 * them. A missing required list, an unknown reference or a repeated key in a unique map throws
 * CatalogueError and ends the construction.
 */
#include "data/catalogue/catalogue_index.h"

#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "data/catalogue/catalogue_error.h"

namespace wendle {
namespace {

// Entries past the sixth in a monster's text are ignored; fewer than six make the download
// unusable.
constexpr std::size_t PARTS_PER_MONSTER = 6;

// Tells a missing list from an empty one: only the missing list throws. The result refers into the
// download itself and may contain null entries, which callers must skip.
template <class T>
const std::vector<Ref<T>>& RequiredItems(const Ref<CatalogueList<T>>& list, const char* name) {
  if (!list || !list->items) throw CatalogueError(Format("{0} is missing", name));
  return *list->items;
}

template <class T>
Entries<T> Required(const Ref<CatalogueList<T>>& list, const char* name) {
  // Called for its check alone; the optional lists skip it and go straight to EntriesOf.
  RequiredItems(list, name);
  return EntriesOf(list);
}

template <class Map, class Value>
void AddUnique(Map& map, const typename Map::key_type& key, const Value& value, const char* what) {
  // emplace leaves an existing entry untouched and reports false, so the first record is still in
  // the map when the error is raised.
  if (!map.emplace(key, value).second) throw CatalogueError(Format("{0} '{1}' occurs twice", what, key));
}

// The returned reference points into the map and holds only while that entry exists.
template <class Map>
const typename Map::mapped_type& Referenced(const Map& map, const std::string& key, const char* what) {
  const auto found = map.find(key);
  if (found == map.end()) throw CatalogueError(Format("{0} '{1}' is unknown", what, key));
  return found->second;
}

// The entries of a nested list, for writing into them.
template <class T>
std::vector<Ref<T>> WritableEntries(const Ref<CatalogueList<T>>& list) {
  // Copies the vector but not the records, so removing nulls leaves the download's list alone
  // while writes through the entries do reach its records.
  auto entries = list.OrEmpty().items.value_or(std::vector<Ref<T>>());
  std::erase(entries, nullptr);
  return entries;
}

// One list per skill id, in download order.
template <class Effect>
auto GroupBySkill(const std::vector<Ref<Effect>>& effects) {
  // There can be no more groups than effects, so this bucket count spares rehashing.
  std::unordered_map<std::string, Ref<CatalogueList<Effect>>> groups(effects.size());
  for (const auto& effect : effects) {
    if (!effect) continue;
    // The first effect of a skill creates a null list here, which the next step fills. Effects for
    // skills A, B, A end as A with the first and third, and B with the second.
    auto& group = groups[effect->skillbaseID];
    if (!group) {
      group = MakeRef<CatalogueList<Effect>>();
      // items is optional and has to hold a vector before anything can be pushed into it.
      group->items.emplace();
    }
    group->items->push_back(effect);
  }
  return groups;
}

// Storing and looking up must both use this form: part "leaf-2" at level 3 gives "leaf-2_3".
std::string SkillKey(const std::string& partId, int level) { return partId + '_' + std::to_string(level); }

}  // namespace

CatalogueIndex::CatalogueIndex(const ZiboDatabase& asset) {
  for (const ClassLook& look : asset.ziboBaseList) {
    const auto base = MakeRef<ZiboBase>();
    base->ziboClass = look.ziboClass;
    base->classSprite = look.classSprite;
    // A colour text that cannot be parsed falls back to the default Color instead of failing.
    base->baseColor = Color::Parse(look.baseColor).value_or(Color());
    // If the asset lists a class twice, the first look stays.
    ziboBaseMap.emplace(look.ziboClass, base);
  }
}

// Delegating fills ziboBaseMap before the body runs, which the monsters need for their class
// bases.
CatalogueIndex::CatalogueIndex(const ZiboDatabase& asset, const GetAllResponseData& getAll) : CatalogueIndex(asset) {
  // The monsters need the parts, and the stages need the monsters.
  ResyncGetAllData(getAll);
  SetMonsterList(Required(getAll.listMonsters, "listMonsters"));
  SetStageList(Required(getAll.listStages, "listStages"));
  SetGymBaseList(Required(getAll.listGymBases, "listGymBases"));
  SetItemBaseList(Required(getAll.listItemBases, "listItemBases"));
  SetOfferBaseList(Required(getAll.listOfferBases, "listOfferBases"));
  SetPrimalCoreBaseList(Required(getAll.listPrimalCoreBases, "listPrimalCoreBases"));
  // Passed on without Required, so the missing-list error does not apply to this list or to the
  // others handled this way.
  SetManaCoreBaseList(EntriesOf(getAll.listManaCoreBases));
  SetQuestBaseList(Required(getAll.listQuestBases, "listQuestBases"));
  SetStarterZiboList(EntriesOf(getAll.listStarterZibos));
  newsList = EntriesOf(getAll.newsEntriesByTypeAndSequence);
  seasonList = EntriesOf(getAll.listSeasonEntries);
  SetProfileIconList(EntriesOf(getAll.listProfileIconBases));
  SetMetaBaseList(Required(getAll.listMetaBases, "listMetaBases"), asset.limits.maxMetaGrade);
  SetLandBaseList(Required(getAll.listLandBases, "listLandBases"));
  SetAccessoryBaseList(Required(getAll.listAccessoryBases, "listAccessoryBases"));
  SetPrimalEnchantBaseList(EntriesOf(getAll.listPrimalEnchantBases));
  SetScrollBaseList(Required(getAll.listScrollBases, "listScrollBases"));
  bossRaidBaseObjList = EntriesOf(getAll.listBossRaidBases);
}

// A class that the asset does not know gives null even if the download has it. A class known only
// to the asset gives the bare look without numbers, and one known to both gives a newly converted
// base.
Ref<const ZiboBase> CatalogueIndex::GetZiboBase(ZiboClass ziboClass) const {
  const auto reference = ValueUnder(ziboBaseMap, ziboClass);
  const auto record = ValueUnder(ziboBaseObjMap, ziboClass);
  if (!reference || !record) return reference;
  const auto base = record->ConvertToBase(*reference);
  base->baseObj = record;
  return base;
}

Ref<const PartBase> CatalogueIndex::GetPartBase(const std::string& partId) const {
  const auto record = ValueUnder(partBaseObjMap, partId);
  // at() cannot miss here, because ResyncGetAllData enters every part into both maps under the
  // same partId or throws.
  return record ? record->ConvertToBase(partBaseClassMap.at(partId)) : nullptr;
}

Ref<const ZiboSkillBase> CatalogueIndex::GetZiboSkillBase(const Ref<const PartBase>& partBase, int level) const {
  if (!partBase) return nullptr;
  const auto record = ValueUnder(ziboSkillBaseObjMap, SkillKey(partBase->partId, level));
  return record ? record->ConvertToBase(partBase) : nullptr;
}

void CatalogueIndex::AttachBases(Zibo& zibo) const {
  // An unrecognised type is treated as Plant, so a creature still gets a class base as long as the
  // asset lists that class.
  zibo.ziboBase = GetZiboBase(TryParseEnum<ZiboClass>(zibo.type, LetterCase::Ignore).value_or(ZiboClass::Plant));
  for (const auto& part : zibo.parts) {
    // An unknown part id replaces any earlier base with null.
    if (part) part->partBase = GetPartBase(part->id);
  }
}

// Classes come before parts and parts before skills, since each step looks up ids collected by the
// one before it.
void CatalogueIndex::ResyncGetAllData(const GetAllResponseData& getAll) {
  std::unordered_map<std::string, ZiboClass> classById;
  for (const auto& record : Required(getAll.listZiboBases, "listZiboBases")) {
    const auto ziboClass = ParseEnum<ZiboClass>(record->ziboClass, LetterCase::Ignore);
    AddUnique(classById, record->id, ziboClass, "Class id");
    // Two records with different ids may still name the same class, so the class needs its own
    // check. The message quotes the downloaded text, not the enum key.
    if (!ziboBaseObjMap.emplace(ziboClass, record).second) {
      throw CatalogueError(Format("Class '{0}' occurs twice", record->ziboClass));
    }
  }

  // Skills refer to a part by its record id, while the lasting maps use partId; this map bridges
  // the two and is dropped afterwards.
  ByText<PartBaseObj> partById;
  partBaseObjList = Required(getAll.listPartBases, "listPartBases");
  for (const auto& part : partBaseObjList) {
    AddUnique(partBaseObjMap, part->partId, part, "Part");
    AddUnique(partById, part->id, part, "Part id");
    partBaseClassMap.emplace(part->partId, Referenced(classById, part->zibobaseID, "Class id"));
  }

  // Grouping first lets each skill find its effects with one look-up instead of a scan over all
  // effects.
  const auto active = GroupBySkill(RequiredItems(getAll.listActiveSkillEffectBases, "listActiveSkillEffectBases"));
  const auto passive = GroupBySkill(RequiredItems(getAll.listPassiveSkillEffectBases, "listPassiveSkillEffectBases"));
  const auto trigger = GroupBySkill(RequiredItems(getAll.listTriggerSkillEffectBases, "listTriggerSkillEffectBases"));
  const auto& skills = RequiredItems(getAll.listSkillBases, "listSkillBases");
  ziboSkillBaseObjMap.reserve(skills.size());
  for (const auto& skill : skills) {
    if (!skill) continue;
    const auto& part = Referenced(partById, skill->partbaseID, "Part id");
    // A skill without effects of a kind gets a null list. Assigning, not appending, means that
    // indexing the same download again does not double the effects.
    skill->activeSkillEffectBases = ValueUnder(active, skill->id);
    skill->passiveSkillEffectBases = ValueUnder(passive, skill->id);
    skill->triggerSkillEffectBases = ValueUnder(trigger, skill->id);
    // Two skills of one part must differ in level, or their keys collide.
    AddUnique(ziboSkillBaseObjMap, SkillKey(part->partId, skill->level), skill, "Skill");
  }
}

// "leaf-2_3" gives part "leaf-2" at level 3, and "leaf" alone gives level 1. Because the text is
// cut at each '_', a part id used here must not contain one.
Ref<Part> CatalogueIndex::MakeMonsterPart(const std::string& entry) const {
  const auto pieces = Split(entry, '_');
  const auto level = pieces.size() > 1 ? ParseInt(pieces[1]) : 1;
  const auto base = GetPartBase(pieces[0]);
  // A level that is present but not a number is an error too; only a missing level defaults to 1.
  if (!base || !level) throw CatalogueError(Format("Monster part '{0}' is unknown", entry));

  const auto part = MakeRef<Part>();
  part->id = base->partId;
  part->name = base->partName;
  part->type = EnumName(base->partType);
  part->level = *level;
  part->partBase = base;
  return part;
}

void CatalogueIndex::SetMonsterList(const Entries<MonsterObj>& monsters) {
  for (const auto& record : monsters) {
    const auto monster = MakeRef<Zibo>();
    monster->id = record->id;
    monster->type = record->type;
    monster->name = record->name;
    monster->image = record->name;
    monster->level = record->level;
    monster->config = record->config;
    monster->primalEffectId = record->primalEffectBaseId;
    monster->manaCoreEffectBaseId = record->manaCoreEffectBaseId;
    // A monster has at least one turn: a downloaded 0 becomes 1.
    monster->turns = std::max(record->turns, 1);
    monster->isMonster = true;
    // The parts are still empty at this point, so this sets only the class base; MakeMonsterPart
    // gives each part its own.
    AttachBases(*monster);

    const auto entries = Split(record->parts, ',');
    if (entries.size() < PARTS_PER_MONSTER) throw CatalogueError(Format("Monster '{0}' lacks parts", record->id));
    for (std::size_t i = 0; i < PARTS_PER_MONSTER; ++i) monster->parts.push_back(MakeMonsterPart(entries[i]));

    AddUnique(monsterMap, monster->id, monster, "Monster");
    monsterList.push_back(monster);
  }
}

void CatalogueIndex::SetStageList(const Entries<ZiboStageBaseObj>& stages) {
  for (const auto& record : stages) {
    const auto stage = MakeRef<ZiboStage>();
    stage->id = record->id;
    stage->stageNo = record->stageNo;
    stage->totalExp = record->totalExp;
    stage->shardReward = record->shardReward;
    for (const auto& slot : EntriesOf(record->StageMonsters)) {
      // An unknown monster id leaves a null slot instead of throwing, which keeps the later
      // monsters in their positions. Readers of a stage must check for null.
      stage->monsters.push_back(ValueUnder(monsterMap, slot->monsterID));
    }
    AddUnique(stageMap, stage->stageNo, stage, "Stage");
  }
}

void CatalogueIndex::SetGymBaseList(Entries<GymBaseObj> gyms) {
  gymBaseObjList = std::move(gyms);
  for (const auto& gym : gymBaseObjList) AddUnique(gymBaseMap, gym->level, gym, "Dojo level");
}

void CatalogueIndex::SetItemBaseList(Entries<ItemBaseObj> items) {
  itemBaseObjList = std::move(items);
  for (const auto& item : itemBaseObjList) {
    itemBaseTypeMap[item->type].push_back(item);
    // Ids and names may repeat without an error: the first item keeps the map entry, while the
    // type group holds them all.
    itemBaseIdMap.emplace(item->id, item);
    itemBaseNameMap.emplace(item->name, item);
  }
}

void CatalogueIndex::SetOfferBaseList(Entries<OfferBaseObj> offers) {
  offerBaseObjList = std::move(offers);
  for (const auto& offer : offerBaseObjList) {
    AddUnique(offerBaseIdMap, offer->id, offer, "Offer");
    // Offers without an item are reachable only by their own id. When several offers name the same
    // item, the first one is found.
    if (!offer->offerBaseItemBaseId.empty()) offerBaseItemBaseIdMap.emplace(offer->offerBaseItemBaseId, offer);
  }
}

void CatalogueIndex::SetPrimalCoreBaseList(const Entries<PrimalCoreBaseObj>& cores) {
  for (const auto& core : cores) {
    AddUnique(primalCoreBaseObjMap, core->name, core, "Primal core");
    for (const auto& effect : WritableEntries(core->primalEffectBases)) {
      effect->primalCoreName = core->name;
      // Effect ids share one map across all cores, so they must be unique in the whole download
      // and not just within a core.
      AddUnique(primalEffectBaseObjMap, effect->id, effect, "Primal effect");
    }
  }
}

void CatalogueIndex::SetManaCoreBaseList(Entries<ManaCoreBaseObj> cores) {
  manaCoreBaseObjList = std::move(cores);
  for (const auto& core : manaCoreBaseObjList) {
    // An unnamed core stays in the list but is left out of the maps, together with its effects.
    // Unlike primal cores, repeated names and effect ids are tolerated, and the first one wins.
    if (core->name.empty()) continue;
    manaCoreBaseObjMap.emplace(core->name, core);
    for (const auto& effect : WritableEntries(core->manaCoreEffectBases)) {
      if (effect->id.empty()) continue;
      effect->manaCoreName = core->name;
      manaCoreEffectBaseObjMap.emplace(effect->id, effect);
    }
  }
}

void CatalogueIndex::SetQuestBaseList(const Entries<QuestBaseObj>& quests) {
  for (const auto& quest : quests) {
    auto& group = questBaseListByTypeMap[quest->type];
    // Must run before the push: an empty group is the sign that this type has not been seen yet.
    if (group.empty()) questTypeList.push_back(quest->type);
    group.push_back(quest);
  }
  for (auto& [type, group] : questBaseListByTypeMap) {
    // The stable sort keeps download order among equal sequences: 2, 1, 2 becomes 1, then the
    // first 2, then the second.
    std::ranges::stable_sort(group, {}, [](const auto& quest) { return quest->sequence; });
  }
}

void CatalogueIndex::SetStarterZiboList(Entries<StarterZiboObj> starters) {
  starterZiboObjList = std::move(starters);
  for (const auto& starter : starterZiboObjList) starterZiboListByStageUnlock[starter->stageUnlock].push_back(starter);
}

void CatalogueIndex::SetProfileIconList(Entries<ProfileIconBaseObj> icons) {
  fullProfileIconList = std::move(icons);
  for (const auto& icon : fullProfileIconList) {
    AddUnique(profileIconMap, icon->profileIconId, icon, "Profile icon");
    // Only the exact value 1 marks an icon as global.
    if (icon->global == 1) globalProfileIconList.push_back(icon);
  }
}

void CatalogueIndex::SetMetaBaseList(Entries<MetaBaseObj> metas, int maxMetaGrade) {
  metaBaseObjList = std::move(metas);
  for (const auto& meta : metaBaseObjList) {
    // Both ends are allowed: with a limit of 5, grades 0 and 5 pass while -1 and 6 throw.
    if (meta->grade < 0 || meta->grade > maxMetaGrade) {
      throw CatalogueError(Format("Meta crystal '{0}' has the impossible grade {1}", meta->name, meta->grade));
    }
    AddUnique(metaBaseObjMap, meta->name, meta, "Meta crystal");
    // Names must be unique, but a type and grade may repeat, and then the last crystal replaces
    // the earlier one.
    metaBaseObjTypeMap[{meta->type, meta->grade}] = meta;
    if (meta->craftable > 0) metaBaseObjCraftableList.push_back(meta);
  }
}

void CatalogueIndex::SetLandBaseList(Entries<LandBaseObj> lands) {
  landBaseObjList = std::move(lands);
  for (const auto& land : landBaseObjList) AddUnique(landBaseObjMap, land->key, land, "Land");
}

void CatalogueIndex::SetAccessoryBaseList(Entries<AccessoryBaseObj> accessories) {
  accessoryBaseObjList = std::move(accessories);
  for (const auto& accessory : accessoryBaseObjList) {
    AddUnique(accessoryBaseObjMap, accessory->key, accessory, "Accessory");
  }
}

void CatalogueIndex::SetPrimalEnchantBaseList(const Entries<PrimalEnchantBaseObj>& enchants) {
  for (const auto& enchant : enchants) {
    primalEnchantBasesMap[enchant->key].push_back(enchant);
    // Enchants may share a key, yet a pair of type and factor may occur only once across all keys.
    AddUnique(primalEnchantBasesUniqueKeyMap, PrimalEnchantUniqueKey(enchant->type, enchant->factor), enchant,
              "Enchant");
  }
}

void CatalogueIndex::SetScrollBaseList(Entries<ScrollBaseObj> scrolls) {
  scrollBaseObjList = std::move(scrolls);
  // Scrolls of the same name are collected in download order rather than rejected.
  for (const auto& scroll : scrollBaseObjList) scrollBaseObjMap[scroll->name].push_back(scroll);
}

}  // namespace wendle
