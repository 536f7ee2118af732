/*
 * Turns an account item into the short texts that market lists show, its name and its grade or
 * count. Missing records, entries or parts fall back to a plainer name, zero or an empty text
 * rather than failing.
 */
#include "screens/market/details/marketplace_helper.h"

#include <algorithm>

#include "base/format.h"
#include "base/named_enum.h"
#include "base/numbers.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/account/account_item.h"
#include "data/records/enums/item_enums.h"

namespace wendle {
namespace {

Ref<AccountItemMetadataObj> GradeEntry(const AccountItemObj& item) {
  return item.ItemMetadatas ? item.ItemMetadatas->GetMetadataByName(EnumName(ItemMetadataName::Grade)) : nullptr;
}

bool IsKind(const AccountItemObj& item, ItemBaseType type) {
  return item.ItemBase && item.ItemBase->type == EnumName(type);
}

}  // namespace

// The namespace qualifier matters: without it the name would resolve to this method, which would
// call itself without end.
std::string MarketplaceHelper::FormatGrade(int grade) { return wendle::FormatGrade(grade); }

std::string MarketplaceHelper::GetMarketplaceItemName(const Ref<AccountItemObj>& accountItem) {
  if (!accountItem || !accountItem->ItemBase) return "";
  const ItemBaseObj& kind = *accountItem->ItemBase;
  if (kind.type != EnumName(ItemBaseType::MorphScroll) || !accountItem->ItemMetadatas) return kind.name;
  const auto part = accountItem->ItemMetadatas->GetMetadataByName(EnumName(ItemMetadataName::Part));
  if (!part || part->value.empty()) return kind.name;
  const auto partBase = ZiboDatabaseHelper::GetPartBase(part->value);
  return partBase ? kind.name + " (" + partBase->partName + ")" : kind.name;
}

std::string MarketplaceHelper::GetMarketplaceItemName(const Ref<const ItemBaseObj>& itemBase) {
  return itemBase ? itemBase->name : "";
}

int MarketplaceHelper::GetManaCoreGrade(const AccountItemObj* accountItem) {
  if (!accountItem) return 0;
  const auto grade = GradeEntry(*accountItem);
  // A negative grade becomes 0, the same as a missing entry, so both are written as empty text.
  return grade ? std::max(grade->ReadGrade(), 0) : 0;
}

std::string MarketplaceHelper::QuantityText(const AccountItemObj& accountItem) {
  if (IsKind(accountItem, ItemBaseType::PrimalCore)) {
    const auto grade = GradeEntry(accountItem);
    // A primal core's grade comes from the entry's factor alone: 2.6 rounds to 3 and reads "+3",
    // while 0 gives empty text.
    return grade && grade->factor > 0 ? FormatGrade(RoundToInt(grade->factor)) : "";
  }
  if (IsKind(accountItem, ItemBaseType::ManaCore)) return FormatGrade(GetManaCoreGrade(&accountItem));
  return Format("{0:N0}", accountItem.quantity);
}

}  // namespace wendle
