/*
 * Fills a primal core from an account item and the catalogue. The effect list depends on both the
 * core's name and its grade, so these are set before it is fetched.
 */
#include "data/records/equipment/primal_core.h"

#include "base/numbers.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/equipment/core_tier.h"

namespace wendle {
namespace {

constexpr int HIGHEST_TIER = 10;

}  // namespace

void PrimalCoreObj::ConvertFromAccountItem(const Ref<AccountItemObj>& item) {
  if (item.OrEmpty().ItemBase.OrEmpty().type != "PrimalCore") return;
  accountItemObj = item;
  grade = RoundToInt(item->FindMetadata("Grade").OrEmpty().factor);
  primalEnchantBase = ZiboDatabaseHelper::GetPrimalEnchantBaseByEnchantMetadata(item->FindMetadata("Enchant"));
  primalCoreBase = ZiboDatabaseHelper::GetPrimalCoreBase(item->ItemBase->name);
  // The getter asks the catalogue only while the list is empty; without this, a record used for a
  // second item would keep the effects of the first.
  primalEffectBases.clear();
  GetPrimalEffectBases();
}

std::vector<Ref<const PrimalEffectBaseObj>> PrimalCoreObj::GetPrimalEffectBases() {
  if (primalEffectBases.empty() && primalCoreBase) {
    primalEffectBases = ZiboDatabaseHelper::GetPrimalEffectBases(primalCoreBase->name, grade);
  }
  return primalEffectBases;
}

std::string PrimalCoreObj::GetTier() const { return CoreTier::Numeral(GetTierInt()); }

int PrimalCoreObj::GetTierInt() const { return CoreTier::FromName(primalCoreBase.OrEmpty().name, HIGHEST_TIER); }

}  // namespace wendle
