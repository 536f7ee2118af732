// An owned mana core: it charges from gems, and its effects set in as the charge rises.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/record.h"
#include "base/ref.h"
#include "data/catalogue/equipment_records.h"
#include "data/records/account/account_item.h"
#include "data/records/creature/modifiers.h"
#include "data/records/enums/battle_enums.h"
#include "data/records/enums/effect_enums.h"

namespace wendle {

struct ManaCoreObj {
  int grade = 0;
  Ref<const ManaCoreBaseObj> manaCoreBase;
  std::vector<Ref<const ManaCoreEffectBaseObj>> manaCoreEffectBases;
  Ref<AccountItemObj> accountItemObj;
  RECORD_FIELDS(grade, manaCoreBase, manaCoreEffectBases, accountItemObj)

  // Leaves the record unchanged when the item is not a mana core that the catalogue knows.
  void ConvertFromAccountItem(const Ref<AccountItemObj>& item);

  // The effects of the current grade.
  std::vector<Ref<const ManaCoreEffectBaseObj>> GetManaCoreEffectBases();
  void RefreshManaCoreEffectBases();
  // For Damage, Heal and Shield, in that order, the effect with the highest threshold that `charge` reaches.
  std::vector<Ref<const ManaCoreEffectBaseObj>> GetActiveEffects(int charge);
  Ref<const ManaCoreEffectBaseObj> GetActiveEffect(ManaCoreEffectType effectType, int charge);
  // The gems granted when a battle starts. A random gain is drawn anew on every call.
  BoardModifier GetStartResourceGain();
  bool CanChargeFromGem(ZiboGemType gemType) const;

  // The numeral that ends the core's name, "I" to "XV", or "".
  std::string GetTier() const;
  int GetTierInt() const;

 private:
  std::optional<int> effectsGrade_;  // the grade that `manaCoreEffectBases` was built for
};

}  // namespace wendle
