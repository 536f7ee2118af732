// An owned meta crystal: traits that change stats, and specials that the battle rules read as perks.
#pragma once

#include <string>
#include <vector>

#include "base/handle.h"
#include "base/record.h"
#include "base/ref.h"
#include "data/catalogue/equipment_records.h"
#include "data/records/account/account_item.h"
#include "data/records/creature/modifiers.h"
#include "data/records/enums/effect_enums.h"

namespace wendle {

struct MetaTraitObj {
  std::string type;
  mutable MetaTraitType metaTraitType = MetaTraitType::None;  // read it through `GetMetaTraitType`
  std::string category;                                       // "Traits" or "Specials"
  float factor = 0;
  Ref<AccountItemMetadataObj> accountItemMetadataObj;
  RECORD_FIELDS(type, metaTraitType, category, factor, accountItemMetadataObj)

  MetaTraitObj() = default;
  explicit MetaTraitObj(const Ref<AccountItemMetadataObj>& metadata);

  // Converts `type` on first use, and throws when it is not exactly a member's name.
  MetaTraitType GetMetaTraitType() const;

  StatModifier GetPassiveBuffModifiers() const;
  StatModifier GetPassiveSelfSwapModifiers() const;
  StatModifier GetPassiveEnemyDebuffModifiers() const;
  BoardModifier GetPassiveBoardModifiers() const;
};

struct MetaObj {
  Ref<const MetaBaseObj> metaBaseObj;
  std::vector<MetaTraitObj> traits;
  std::vector<MetaTraitObj> specials;
  Ref<AccountItemObj> accountItemObj;
  RECORD_FIELDS(metaBaseObj, traits, specials, accountItemObj)

  MetaObj() = default;
  // Stays empty when the item is not a meta crystal.
  explicit MetaObj(const Ref<AccountItemObj>& item);

  // Sums over `traits`.
  StatModifier GetPassiveBuffModifiers() const;
  std::vector<StatModifier> GetPassiveSelfSwapModifiers() const;
  StatModifier GetPassiveEnemyDebuffModifiers() const;
  BoardModifier GetPassiveBoardModifiers() const;
};

// Holds the crystal of one battle slot or screen; a creature refers to it weakly.
struct Meta : Tracked {
  Ref<MetaObj> metaObj;
};

}  // namespace wendle
