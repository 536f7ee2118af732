// The catalogue's battle content as the game uses it: classes, parts, skills, stages and monster figures.
#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "base/record.h"
#include "base/ref.h"
#include "data/records/creature/modifiers.h"
#include "data/records/enums/battle_enums.h"
#include "data/records/enums/creature_enums.h"
#include "data/records/enums/effect_enums.h"

namespace wendle {

struct Zibo;
struct ZiboBaseObj;

// A creature class. "base" is the class's own value, "add" counts once per part of the class, "evo" once per evolved
// part; the two "spirit" groups do the same per spirit grade.
struct ZiboBase {
  Ref<const ZiboBaseObj> baseObj;
  std::string id;
  ZiboClass ziboClass = ZiboClass::Plant;
  int baseHealth = 0, baseSpeed = 0, baseSkill = 0, baseMorale = 0;
  ZiboGemType baseAffinity = ZiboGemType::Power;
  std::string classSprite;
  Color baseColor;
  int addHealth = 0, addSpeed = 0, addSkill = 0, addMorale = 0;
  int evoHealth = 0, evoSpeed = 0, evoSkill = 0, evoMorale = 0;
  int spiritBaseHealth = 0, spiritBaseSpeed = 0, spiritBaseSkill = 0, spiritBaseMorale = 0;
  int spiritAddHealth = 0, spiritAddSpeed = 0, spiritAddSkill = 0, spiritAddMorale = 0;
  int baseStamina = 0, baseHeart = 0;
};

struct PartBase {
  std::string id;
  std::string partId;
  std::string partName;
  std::string specialType;
  ZiboClass partClass = ZiboClass::Plant;
  PartType partType = PartType::Mouth;
  std::string image;
};

struct ActiveSkillEffectBase {
  std::string id;
  ActiveSkillEffectType activeEffectType = ActiveSkillEffectType::None;
  float factor = 0;
};

struct PassiveSkillEffectBase {
  std::string id;
  PassiveSkillEffectType passiveEffectType = PassiveSkillEffectType::None;
  float factor = 0;

  StatModifier GetPassiveBuffModifiers() const;
  StatModifier GetPassiveSelfSwapModifiers() const;
  StatModifier GetPassiveEnemyDebuffModifiers() const;
  BoardModifier GetPassiveBoardModifiers() const;
};

struct TriggerSkillEffectBase {
  std::string id;
  TriggerEventType triggerEventType = TriggerEventType::None;
  ActiveSkillEffectType triggerEffectType = ActiveSkillEffectType::None;
  float factor = 0;
};

// The skill of one part at one level.
struct ZiboSkillBase {
  std::string partName;
  std::string skillName;
  Ref<const PartBase> partBase;
  int level = 1;
  int moonReq = 0, starReq = 0, sunReq = 0;
  std::vector<ActiveSkillEffectBase> activeEffects;
  std::vector<PassiveSkillEffectBase> passiveEffects;
  std::vector<TriggerSkillEffectBase> triggerEffects;

  StatModifier GetPassiveBuffModifiers() const;
  std::vector<StatModifier> GetPassiveSelfSwapModifiers() const;
  StatModifier GetPassiveEnemyDebuffModifiers() const;
  BoardModifier GetPassiveBoardModifiers() const;
  BoardModifier GetSkillRequirement() const;

  std::string GetActiveSkillEffectDesc() const;
  std::string GetPassiveSkillEffectDesc() const;
  std::string GetTriggerSkillEffectDesc() const;
  // What it does of one kind, 0 active, 1 passive and 2 trigger, as a part's row under that tab shows it: the
  // catalogue's "None" would read as the effect's own name, so a skill without such effects says so in words.
  std::string EffectTextOfKind(int kind) const;
};

struct ZiboStage {
  std::string id;
  int stageNo = 0;
  int totalExp = 0;
  int shardReward = 0;
  std::vector<Ref<Zibo>> monsters;  // A slot is empty when its monster id is unknown.
};

struct MonsterPart {
  std::string id;
  std::string name;
  std::string type;
  int level = 0;
};

// A flat copy of a monster creature.
struct Monster {
  std::string id;
  std::string monsterUniqueId;
  std::string type;
  std::string monsterName;
  std::string image;
  int level = 0;
  std::vector<MonsterPart> parts;
};

// Binds a monster to its figure. The skeleton and the material are resource paths.
struct ChimeraMap {
  std::string monsterId;
  std::string skeletonDataAsset;
  std::string material;
  float scale = 1;
  std::string defaultAnimation, gainAnimation, evadeAnimation, receiveDamageAnimation, victoryAnimation;
  std::string attackAnimation, skillAnimation;
  RECORD_FIELDS(monsterId, skeletonDataAsset, material, scale, defaultAnimation, gainAnimation, evadeAnimation,
                receiveDamageAnimation, victoryAnimation, attackAnimation, skillAnimation)
};

}  // namespace wendle
