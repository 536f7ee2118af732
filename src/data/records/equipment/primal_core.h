// An owned primal core, with the effects of its grade and its enchant.
#pragma once

#include <string>
#include <vector>

#include "base/handle.h"
#include "base/record.h"
#include "base/ref.h"
#include "data/catalogue/equipment_records.h"
#include "data/records/account/account_item.h"

namespace wendle {

struct PrimalCoreObj {
  int grade = 0;
  Ref<const PrimalCoreBaseObj> primalCoreBase;
  std::vector<Ref<const PrimalEffectBaseObj>> primalEffectBases;
  Ref<const PrimalEnchantBaseObj> primalEnchantBase;
  Ref<AccountItemObj> accountItemObj;
  RECORD_FIELDS(grade, primalCoreBase, primalEffectBases, primalEnchantBase, accountItemObj)

  // Leaves the record unchanged when the item is not a primal core.
  void ConvertFromAccountItem(const Ref<AccountItemObj>& item);
  // Asks the catalogue for as long as the list is empty.
  std::vector<Ref<const PrimalEffectBaseObj>> GetPrimalEffectBases();

  // The numeral that ends the core's name, "I" to "X", or "".
  std::string GetTier() const;
  int GetTierInt() const;
};

// Holds the core of one battle slot or screen; a creature refers to it weakly.
struct PrimalCore : Tracked {
  Ref<PrimalCoreObj> primalCoreObj;
};

}  // namespace wendle
