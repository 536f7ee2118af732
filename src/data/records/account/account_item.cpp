/*
 * Works out an owned item's id, free quantity, rank and grade from its raw fields, with fallbacks
 * for an empty key or a missing `ItemBase`.
 */
#include "data/records/account/account_item.h"

#include "base/lists.h"
#include "base/numbers.h"
#include "data/records/twin_keys.h"

namespace wendle {
namespace {

// Without an `ItemBase` the rank counts as 1.
int RankOf(const AccountItemObj& item) { return item.ItemBase ? item.ItemBase->rank : 1; }

}  // namespace

int AccountItemMetadataObj::ReadGrade() const {
  const int rounded = RoundToInt(factor);
  // A factor of 0 with the value "3" gives 3, while a factor of 2.6 gives 3 whatever the value
  // says.
  return rounded > 0 || value.empty() ? rounded : ParseInt(value).value_or(0);
}

Ref<AccountItemMetadataObj> AccountItemMetadataObjList::GetMetadataByName(std::string_view name) const {
  return FindBy(items, &AccountItemMetadataObj::name, name);
}

std::string AccountItemObj::GetItemBaseId() const { return FirstFilled(accountItemItemBaseId, itemBaseID); }

void AccountItemObj::NormalizeItemBaseId() {
  const std::string known = FirstFilled(GetItemBaseId(), ItemBase.OrEmpty().id);
  // A key that is already filled keeps its own text, even if its twin differs.
  if (accountItemItemBaseId.empty()) accountItemItemBaseId = known;
  if (itemBaseID.empty()) itemBaseID = known;
}

int AccountItemObj::GetAvailableQuantity() const { return SaturatingSubtract(quantity, quantityOnSale); }

bool AccountItemObj::HasAvailableQuantity() const { return GetAvailableQuantity() > 0; }

// The first test keeps an empty stack (0 of 0) from counting as listed.
bool AccountItemObj::IsOnSale() const { return quantityOnSale > 0 && !HasAvailableQuantity(); }

int AccountItemObj::CompareByRank(const AccountItemObj& other) const {
  return SaturatingSubtract(RankOf(*this), RankOf(other));
}

Ref<AccountItemMetadataObj> AccountItemObj::FindMetadata(std::string_view name) const {
  return ItemMetadatas.OrEmpty().GetMetadataByName(name);
}

}  // namespace wendle
