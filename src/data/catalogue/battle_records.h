// The battle content of the catalogue download: classes, parts, skills, stages, monsters, dojo kinds and starters.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/catalogue/bases.h"
#include "data/catalogue/catalogue_list.h"
#include "data/records/creature/zibo.h"

namespace wendle {

// In the three effect records a missing kind text means None, while an empty or unknown one makes the conversion throw.
struct ActiveSkillEffectBaseObj {
  std::string id;
  std::string skillbaseID;
  std::optional<std::string> activeEffectType;
  float factor = 0;
  RECORD_FIELDS(id, skillbaseID, activeEffectType, factor)

  ActiveSkillEffectBase ConvertToBase() const;
};
using ActiveSkillEffectBaseObjList = CatalogueList<ActiveSkillEffectBaseObj>;

struct PassiveSkillEffectBaseObj {
  std::string id;
  std::string skillbaseID;
  std::optional<std::string> passiveEffectType;
  float factor = 0;
  RECORD_FIELDS(id, skillbaseID, passiveEffectType, factor)

  PassiveSkillEffectBase ConvertToBase() const;
};
using PassiveSkillEffectBaseObjList = CatalogueList<PassiveSkillEffectBaseObj>;

struct TriggerSkillEffectBaseObj {
  std::string id;
  std::string skillbaseID;
  std::optional<std::string> triggerEventType;
  std::optional<std::string> triggerEffectType;
  float factor = 0;
  RECORD_FIELDS(id, skillbaseID, triggerEventType, triggerEffectType, factor)

  TriggerSkillEffectBase ConvertToBase() const;
};
using TriggerSkillEffectBaseObjList = CatalogueList<TriggerSkillEffectBaseObj>;

struct ZiboSkillBaseObj {
  std::string id;
  std::string partbaseID;
  int level = 0;
  int moonReq = 0, starReq = 0, sunReq = 0;
  // The effects travel in lists of their own; the catalogue sorts them into these.
  Ref<ActiveSkillEffectBaseObjList> activeSkillEffectBases;
  Ref<PassiveSkillEffectBaseObjList> passiveSkillEffectBases;
  Ref<TriggerSkillEffectBaseObjList> triggerSkillEffectBases;
  RECORD_FIELDS(id, partbaseID, level, moonReq, starReq, sunReq, activeSkillEffectBases, passiveSkillEffectBases,
                triggerSkillEffectBases)

  Ref<ZiboSkillBase> ConvertToBase(Ref<const PartBase> partBase) const;
};
using ZiboSkillBaseObjList = CatalogueList<ZiboSkillBaseObj>;

struct PartBaseObj {
  std::string id;
  std::string zibobaseID;
  std::string partId;  // The identifier used everywhere else; evolved forms end in "-2" or "-3".
  std::string partName;
  std::string specialType;
  std::string partType;
  Ref<ZiboSkillBaseObjList> skillBases;
  RECORD_FIELDS(id, zibobaseID, partId, partName, specialType, partType, skillBases)

  Ref<PartBase> ConvertToBase(ZiboClass ziboClassEnum) const;
};
using PartBaseObjList = CatalogueList<PartBaseObj>;

struct ZiboBaseObj {
  std::string id;
  std::string ziboClass;
  int baseHealth = 0, baseSpeed = 0, baseSkill = 0, baseMorale = 0;
  std::string baseAffinity;
  int addHealth = 0, addSpeed = 0, addSkill = 0, addMorale = 0;
  int evoHealth = 0, evoSpeed = 0, evoSkill = 0, evoMorale = 0;
  int spiritBaseHealth = 0, spiritBaseSpeed = 0, spiritBaseSkill = 0, spiritBaseMorale = 0;
  int spiritAddHealth = 0, spiritAddSpeed = 0, spiritAddSkill = 0, spiritAddMorale = 0;
  int baseStamina = 0, baseHeart = 0;
  Ref<PartBaseObjList> partBases;
  RECORD_FIELDS(id, ziboClass, baseHealth, baseSpeed, baseSkill, baseMorale, baseAffinity, addHealth, addSpeed,
                addSkill, addMorale, evoHealth, evoSpeed, evoSkill, evoMorale, spiritBaseHealth, spiritBaseSpeed,
                spiritBaseSkill, spiritBaseMorale, spiritAddHealth, spiritAddSpeed, spiritAddSkill, spiritAddMorale,
                baseStamina, baseHeart, partBases)

  // `reference` is the client's own base of the class, which supplies the colour and the class sprite.
  Ref<ZiboBase> ConvertToBase(const ZiboBase& reference) const;
};
using ZiboBaseObjList = CatalogueList<ZiboBaseObj>;

struct ZiboStageMonsterObj {
  std::string monsterID;
  RECORD_FIELDS(monsterID)
};
using ZiboStageMonsterObjList = CatalogueList<ZiboStageMonsterObj>;

struct ZiboStageBaseObj {
  std::string id;
  int stageNo = 0;
  int totalExp = 0;
  int shardReward = 0;
  Ref<ZiboStageMonsterObjList> StageMonsters;
  RECORD_FIELDS(id, stageNo, totalExp, shardReward, StageMonsters)
};
using ZiboStageBaseObjList = CatalogueList<ZiboStageBaseObj>;

struct MonsterObj {
  std::string id;
  std::string name;  // Also the name of its picture and figure.
  int level = 0;
  std::string parts;  // Six "<partId>" or "<partId>_<level>" entries joined by ",".
  std::string type;
  std::string primalEffectBaseId;
  std::string manaCoreEffectBaseId;
  std::string config;
  int turns = 0;
  RECORD_FIELDS(id, name, level, parts, type, primalEffectBaseId, manaCoreEffectBaseId, config, turns)
};
using MonsterObjList = CatalogueList<MonsterObj>;

// A dojo kind. The locks are minutes; the maxima cap the creatures that fight there.
struct GymBaseObj {
  std::string id;
  int level = 0;
  std::string name;
  int shardCost = 0, expReward = 0, bonusExpReward = 0;
  int shardEarnRate = 0, dojoPointRate = 0, honorCoreRate = 0;
  int challengeCost = 0;
  int challengeLock = 0, occupyLock = 0, repeatLock = 0;
  int maxBaseLevel = 0, maxPartLevel = 0, maxSpiritGrade = 0, maxPrimalGrade = 0;
  bool allowPrimalEnchant = false;
  RECORD_FIELDS(id, level, name, shardCost, expReward, bonusExpReward, shardEarnRate, dojoPointRate, honorCoreRate,
                challengeCost, challengeLock, occupyLock, repeatLock, maxBaseLevel, maxPartLevel, maxSpiritGrade,
                maxPrimalGrade, allowPrimalEnchant)
};
using GymBaseObjList = CatalogueList<GymBaseObj>;

struct StarterZiboObj {
  std::string id;
  std::string starterZiboZiboCacheId;
  int stageUnlock = 0;
  Ref<Zibo> zibo;
  RECORD_FIELDS(id, starterZiboZiboCacheId, stageUnlock, zibo)
};
using StarterZiboObjList = CatalogueList<StarterZiboObj>;

}  // namespace wendle
