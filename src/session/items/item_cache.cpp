/*
 * Holds the account's item stacks in one list, from which Rebuild derives an index by item base
 * and one by type. Methods that change the list must call Rebuild afterwards, or the indexes and
 * the equipment lists go on using the old stacks. The indexes refer to the same stack objects as
 * the list, so a changed quantity shows in both at once. Several changes also reload the crystals,
 * which Rebuild merely clears.
 */
#include "session/items/item_cache.h"

#include <algorithm>
#include <utility>

#include "base/lists.h"
#include "base/named_enum.h"
#include "base/numbers.h"
#include "data/catalogue/zibo_database_helper.h"
#include "session/account/account_patches.h"
#include "session/items/equipment_cache.h"

namespace wendle {
namespace {

int QuantityOf(const Ref<AccountItemObj>& stack) { return stack ? stack->quantity : 0; }

void Reduce(const Ref<AccountItemObj>& stack, int quantity) {
  if (stack) stack->quantity = std::max(0, SaturatingSubtract(stack->quantity, quantity));
}

}  // namespace

void ItemCache::SetAccountItemsList(Stacks accountItemsList) {
  // The loops and filters over the list dereference its stacks unchecked, so null entries must not
  // get in.
  std::erase(accountItemsList, nullptr);
  Instance().accountItemsList_ = std::move(accountItemsList);
  // Adopted before Rebuild, because rebuilding the equipment lists cleans up favourites only when
  // the items belong to the current account.
  EquipmentCache::AdoptItemsForCurrentAccount();
  Rebuild();
}

void ItemCache::Rebuild() {
  ItemCache& self = Instance();
  self.accountItemsListItemBaseIdMap_.clear();
  self.accountItemsListTypeMap_.clear();
  for (const auto& stack : self.accountItemsList_) {
    stack->NormalizeItemBaseId();
    if (const std::string baseId = stack->GetItemBaseId(); !baseId.empty()) {
      self.accountItemsListItemBaseIdMap_[baseId].push_back(stack);
      // A record already attached to the stack is kept; the catalogue fills in a missing one.
      if (!stack->ItemBase) stack->ItemBase = ZiboDatabaseHelper::GetItemBaseById(baseId);
    }
    // A stack without a known type stays out of this index, and so out of the equipment lists.
    if (stack->ItemBase && !stack->ItemBase->type.empty()) {
      self.accountItemsListTypeMap_[stack->ItemBase->type].push_back(stack);
    }
  }
  // Comes last because the equipment lists are built from the type index filled above.
  EquipmentCache::RebuildEquipmentLists();
}

ItemCache::Stacks ItemCache::GetAccountItemsByType(ItemBaseType type) {
  const Index& index = Instance().accountItemsListTypeMap_;
  const auto found = index.find(EnumName(type));
  return found == index.end() ? Stacks{} : found->second;
}

ItemCache::Stacks ItemCache::GetOnSaleItemList() {
  return Filtered(Instance().accountItemsList_, [](const auto& stack) { return stack->IsOnSale(); });
}

ItemCache::Stacks ItemCache::GetListableItemList() {
  return Filtered(Instance().accountItemsList_, IsMarketplaceListableItem);
}

bool ItemCache::IsMarketplaceListableItem(const Ref<AccountItemObj>& accountItem) {
  return accountItem && accountItem->ItemBase && accountItem->ItemBase->listable > 0;
}

int ItemCache::GetValidAccountItemsCount() {
  // Counts stacks, not units: quantities of 5, 0 and 2 give 2.
  const auto isHeld = [](const auto& stack) { return stack->quantity > 0; };
  return static_cast<int>(std::ranges::count_if(Instance().accountItemsList_, isHeld));
}

Ref<AccountItemObj> ItemCache::GetAccountItemByType(ItemBaseType type) {
  const Stacks stacks = GetAccountItemsByType(type);
  return stacks.empty() ? nullptr : stacks.front();
}

Ref<AccountItemObj> ItemCache::GetAccountItemById(const std::string& accountItemId) {
  return FindById(Instance().accountItemsList_, accountItemId);
}

Ref<AccountItemObj> ItemCache::FindAccountItem(const std::string& id) {
  return id.empty() ? nullptr : GetAccountItemById(id);
}

Ref<AccountItemObj> ItemCache::FirstStackOfBase(const std::string& itemBaseId) {
  const Index& index = Instance().accountItemsListItemBaseIdMap_;
  const auto found = index.find(itemBaseId);
  // An index entry is created together with its first stack, so a list that is found has a front
  // element.
  return found == index.end() ? nullptr : found->second.front();
}

// Goes from the type to one catalogue record and then to that record's stacks.
// GetAccountItemByType uses the type index instead, so the two can differ when several item bases
// share a type.
Ref<AccountItemObj> ItemCache::FirstStackOfType(const std::string& itemType) {
  const auto kind = ZiboDatabaseHelper::GetItemBaseByType(itemType);
  return kind ? FirstStackOfBase(kind->id) : nullptr;
}

int ItemCache::GetAccountItemQuantityByType(ItemBaseType type) { return QuantityOf(FirstStackOfType(EnumName(type))); }

int ItemCache::GetAccountItemQuantityByItemBaseId(const std::string& itemBaseId) {
  return QuantityOf(FirstStackOfBase(itemBaseId));
}

void ItemCache::ReduceAccountItemQuantityByType(ItemBaseType type, int quantity) {
  Reduce(FirstStackOfType(EnumName(type)), quantity);
}

void ItemCache::ReduceAccountItemQuantityByItemBase(const Ref<const ItemBaseObj>& itemBase, int quantity) {
  if (itemBase) Reduce(FirstStackOfBase(itemBase->id), quantity);
}

void ItemCache::ReduceAccountItemQuantityByAccountItemId(const std::string& accountItemId, int quantity) {
  const auto stack = FindAccountItem(accountItemId);
  if (!stack) return;
  Reduce(stack, quantity);
  // Unlike the two reductions above, this one can name a single piece of equipment. The rebuild
  // drops a piece whose quantity has reached 0 from the equipment lists.
  Rebuild();
}

// Searches the list rather than the indexes, so it also finds stacks appended earlier in the same
// batch: two records of one new id with 3 and 2 end as one stack of 5. Callers rebuild once after
// the whole batch.
void ItemCache::Merge(const Ref<AccountItemObj>& added) {
  if (const auto stack = GetAccountItemById(added->id)) {
    stack->quantity = SaturatingAdd(stack->quantity, added->quantity);
  } else {
    Instance().accountItemsList_.push_back(added);
  }
}

void ItemCache::AddAccountItemQuantity(const Stacks& addedAccountItemList) {
  for (const auto& added : addedAccountItemList) {
    if (added) Merge(added);
  }
  Rebuild();
}

void ItemCache::UpdateObtainedItems(const Stacks& obtainedAccountItemList) {
  for (const auto& obtained : obtainedAccountItemList) {
    if (!obtained || obtained->id.empty()) continue;
    // Rebuild normalizes base ids too, but only after the loop, and the grade update below
    // receives the record before that.
    obtained->NormalizeItemBaseId();
    AccountPatches::UpdateHighestPrimalGrade(obtained);
    Merge(obtained);
  }
  Rebuild();
  // Rebuild leaves the crystal list empty, so this fills and sorts it and cleans up its favourites
  // now rather than at the next request.
  EquipmentCache::ReloadMetaList();
}

void ItemCache::AddAccountItemQuantityByType(const std::string& itemType, int quantity) {
  const auto stack = FirstStackOfType(itemType);
  if (!stack || quantity <= 0) return;
  stack->quantity = SaturatingAdd(stack->quantity, quantity);
  Rebuild();
}

void ItemCache::UpdateAccountItem(const Ref<AccountItemObj>& accountItemObj) {
  if (!accountItemObj) return;
  AccountPatches::UpdateHighestPrimalGrade(accountItemObj);
  for (auto& stack : Instance().accountItemsList_) {
    // Replaces the stack object itself, so the indexes hold the old one until Rebuild. An id that
    // is not in the list adds nothing.
    if (stack->id == accountItemObj->id) stack = accountItemObj;
  }
  Rebuild();
  EquipmentCache::ReloadMetaList();
}

void ItemCache::AddAccountItem(const Stacks& accountItemList) {
  for (const auto& added : accountItemList) {
    // Appends without looking for a stack of the same id, unlike Merge.
    if (added) Instance().accountItemsList_.push_back(added);
  }
  Rebuild();
  EquipmentCache::ReloadMetaList();
}

// The id is taken by value, so a caller may pass the id field of the very stack that is being
// erased.
void ItemCache::RemoveAccountItemFromAccountItemList(std::string accountItemId) {
  if (Instance().accountItemsList_.empty()) return;
  EraseById(Instance().accountItemsList_, std::move(accountItemId));
  Rebuild();
  EquipmentCache::ReloadMetaList();
}

}  // namespace wendle
