// The catalogue's kinds of equipment: primal cores and their enchants, mana cores and meta crystals.
#pragma once

#include <string>

#include "data/catalogue/catalogue_list.h"
#include "data/catalogue/core_state_headers.h"
#include "data/records/enums/effect_enums.h"

namespace wendle {

// One effect of a primal core kind at one grade.
struct PrimalEffectBaseObj {
  std::string id;
  int grade = 0;
  mutable PrimalEffectType effectType = PrimalEffectType::None;  // Caches the reading of `primalEffectType`.
  std::string primalEffectType;
  float factor = 0;
  std::string primalCoreName;  // Written by the catalogue.
  RECORD_FIELDS(id, grade, effectType, primalEffectType, factor, primalCoreName)

  // Throws when the text names no kind.
  PrimalEffectType GetEffectType() const;
  PrimalCoreStateHeader ConvertToStateData() const;
};
using PrimalEffectBaseObjList = CatalogueList<PrimalEffectBaseObj>;

struct PrimalCoreBaseObj {
  // A core of this item rank gives back its kind's salvage item, besides its dust.
  static constexpr int ITEM_SALVAGE_RANK = 6;

  std::string id;
  std::string name;  // Ends with a space and a tier numeral, I to X.
  int salvageDustQuantity = 0;
  std::string salvageItemName;
  int salvageItemQuantity = 0;
  Ref<PrimalEffectBaseObjList> primalEffectBases;
  RECORD_FIELDS(id, name, salvageDustQuantity, salvageItemName, salvageItemQuantity, primalEffectBases)

  // The effect at that position of the list, not a search by grade; none outside the list.
  Ref<const PrimalEffectBaseObj> RetrievePrimalEffectByGrade(int grade) const;
};
using PrimalCoreBaseObjList = CatalogueList<PrimalCoreBaseObj>;

struct PrimalEnchantBaseObj {
  std::string id;
  std::string key;  // The item type of the crystal that gives it.
  std::string type;
  float factor = 0;
  float rate = 0;
  int rank = 0;
  int sequence = 0;
  RECORD_FIELDS(id, key, type, factor, rate, rank, sequence)
};
using PrimalEnchantBaseObjList = CatalogueList<PrimalEnchantBaseObj>;

// "<type>_<factor>", the text by which creatures and dojos name an enchant.
std::string PrimalEnchantUniqueKey(const std::string& type, float factor);

// One effect of a mana core kind at one grade. Servers send its kind under any of three keys.
struct ManaCoreEffectBaseObj {
  std::string id;
  int grade = 0;
  std::string effectType;
  std::string manaCoreEffectType;
  std::string effectTypeName;
  int threshold = 0;  // The charge needed; 0 acts from the start of the battle.
  float factor = 0;
  std::string manaCoreName;  // Written by the catalogue.
  std::string manacorebaseID;
  RECORD_FIELDS(id, grade, effectType, manaCoreEffectType, effectTypeName, threshold, factor, manaCoreName,
                manacorebaseID)

  std::string GetRawEffectType() const;
  ManaCoreEffectType GetEffectType() const;
  bool IsStartGainEffect() const;
  ManaCoreStateHeader ConvertToStateData(int charge) const;

  static bool IsGainEffect(ManaCoreEffectType type);
  static std::string GetGainResourceLabel(ManaCoreEffectType type);
};
using ManaCoreEffectBaseObjList = CatalogueList<ManaCoreEffectBaseObj>;

struct ManaCoreBaseObj {
  std::string id;
  std::string name;       // Ends with a space and a tier numeral, I to XV.
  std::string manaColor;  // "Moon", "Star", "Sun" or "All".
  int salvageDustQuantity = 0;
  std::string salvageItemName;
  int salvageItemQuantity = 0;
  Ref<ManaCoreEffectBaseObjList> manaCoreEffectBases;
  RECORD_FIELDS(id, name, manaColor, salvageDustQuantity, salvageItemName, salvageItemQuantity, manaCoreEffectBases)

  // Sorted by threshold, then kind, then id.
  Entries<ManaCoreEffectBaseObj> RetrieveManaEffectByGrade(int grade) const;
};
using ManaCoreBaseObjList = CatalogueList<ManaCoreBaseObj>;

struct MetaTraitBaseObj {
  std::string category;
  std::string type;
  float minFactor = 0, maxFactor = 0, deltaFactor = 0;
  std::string metabaseID;
  RECORD_FIELDS(category, type, minFactor, maxFactor, deltaFactor, metabaseID)
};
using MetaTraitBaseObjList = CatalogueList<MetaTraitBaseObj>;

// A meta crystal kind at one grade.
struct MetaBaseObj {
  std::string name;
  std::string type;
  std::string affinity;
  int craftable = 0;
  int essenceRequired = 0, shardRequired = 0;
  int grade = 0;
  int traitsNo = 0, specialsNo = 0;
  int upgradable = 0;
  int upgradeEssenceRequired = 0, upgradeShardRequired = 0;
  float upgradeRate = 0;
  int salvagable = 0;
  int salvageReturn = 0;
  Ref<MetaTraitBaseObjList> metaTraitBases;
  RECORD_FIELDS(name, type, affinity, craftable, essenceRequired, shardRequired, grade, traitsNo, specialsNo,
                upgradable, upgradeEssenceRequired, upgradeShardRequired, upgradeRate, salvagable, salvageReturn,
                metaTraitBases)

  Ref<const MetaTraitBaseObj> FindMetaTraitBase(MetaTraitType traitType) const;
};
using MetaBaseObjList = CatalogueList<MetaBaseObj>;

}  // namespace wendle
