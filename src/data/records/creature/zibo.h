// A creature: a player's own, an opponent's, a dojo's trainer or a monster of the catalogue.
#pragma once

#include <string>
#include <vector>

#include "base/handle.h"
#include "base/record.h"
#include "base/ref.h"
#include "data/records/account/account_item.h"
#include "data/records/creature/modifiers.h"
#include "data/records/creature/part.h"
#include "data/records/equipment/mana_core.h"
#include "data/records/equipment/meta_crystal.h"
#include "data/records/equipment/primal_core.h"

namespace wendle {

struct Monster;
struct ZiboBase;

// A worn accessory.
struct EquipmentInstance {
  std::string slot;
  std::string alias;  // the accessory's catalogue key
  RECORD_FIELDS(slot, alias)
};

struct Zibo {
  std::string id;
  std::string type;  // a `ZiboClass` name
  std::string name;
  std::string image;
  std::string newGenes;
  int level = 1;
  int exp = 0;
  int mastery = 0;
  int spiritGrade = 0;
  int tier = 0;
  int gainedZxp = 0;
  int remainZxp = 0;
  int zxpCap = 0;
  bool isMonster = false;
  bool isBoss = false;
  int turns = 1;
  std::string config;  // the computer player's indices, "moon:star:sun:power:skill"
  float bossModifier = 0;
  std::vector<Ref<Part>> parts;
  std::vector<EquipmentInstance> equipmentInstances;
  std::string primalEffectId;
  std::string primalEnchantKey;
  std::string manaCoreEffectBaseId;
  Ref<AccountItemObj> manaCoreAccountItem;
  Ref<ManaCoreObj> manaCore;
  Ref<AccountItemObj> metaAccountItem;
  RECORD_FIELDS(id, type, name, image, newGenes, level, exp, mastery, spiritGrade, tier, gainedZxp, remainZxp, zxpCap,
                isMonster, isBoss, turns, config, bossModifier, parts, equipmentInstances, primalEffectId,
                primalEnchantKey, manaCoreEffectBaseId, manaCoreAccountItem, manaCore, metaAccountItem)

  // Links that the client attaches after reading. The two holders belong to a battle slot or a screen, so a cached
  // creature loses that equipment together with the scene.
  std::string imageSprite;
  Ref<const ZiboBase> ziboBase;
  Handle<PrimalCore> primalCore;
  Handle<Meta> meta;

  // A copy with parts of its own, without their skill selection, and without `gainedZxp` and `zxpCap`.
  Ref<Zibo> Clone() const;
  Monster ConvertToMonster() const;

  // Applies one ":"-separated token to each part; a missing token is "00".
  void SetSkill(const std::string& skillText);
  void SetMinLevels(int baseLevel, int partLevel);
  void SetMaxLevels(int baseLevel, int partLevel);

  // What the holders hold; absent without a holder.
  Ref<PrimalCoreObj> GetPrimalCoreObj() const;
  Ref<MetaObj> GetMetaObj() const;

  // Sums over the parts' skills and the meta crystal. A part without a skill adds nothing.
  StatModifier GetPassiveBuffModifiers() const;
  std::vector<StatModifier> GetPassiveSelfSwapModifiers() const;
  StatModifier GetPassiveEnemyDebuffModifiers() const;
  BoardModifier GetPassiveBoardModifiers() const;
  BoardModifier GetSkillRequirement() const;
};

struct ZiboList {
  int total = 0;
  std::vector<Ref<Zibo>> results;
  RECORD_FIELDS(total, results)
};

struct ZiboListWrapper {
  Ref<ZiboList> zibos;
  RECORD_FIELDS(zibos)
};

}  // namespace wendle
