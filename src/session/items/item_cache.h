// The owned item stacks, indexed by item base and by kind. An account has one stack of each stackable item and one
// for every piece of equipment.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "base/ref.h"
#include "base/service.h"
#include "data/catalogue/item_records.h"
#include "data/records/account/account_item.h"
#include "data/records/enums/item_enums.h"

namespace wendle {

class ItemCache : public Service<ItemCache> {
 public:
  using Stacks = std::vector<Ref<AccountItemObj>>;

  static void SetAccountItemsList(Stacks accountItemsList);
  static Stacks GetAccountItemsList() { return Instance().accountItemsList_; }
  static Stacks GetAccountItemsByType(ItemBaseType type);
  static Stacks GetScrollList() { return GetAccountItemsByType(ItemBaseType::MorphScroll); }
  static Stacks GetOnSaleItemList();
  static Stacks GetListableItemList();
  static bool IsMarketplaceListableItem(const Ref<AccountItemObj>& accountItem);
  static int GetValidAccountItemsCount();

  static Ref<AccountItemObj> GetAccountItemByType(ItemBaseType type);
  static Ref<AccountItemObj> GetAccountItemById(const std::string& accountItemId);
  // Unlike GetAccountItemById, an empty id finds nothing.
  static Ref<AccountItemObj> FindAccountItem(const std::string& id);

  // The quantity of the first stack only.
  static int GetAccountItemQuantityByType(ItemBaseType type);
  static int GetAccountItemQuantityByItemBaseId(const std::string& itemBaseId);

  // No quantity falls below 0. The first two leave the equipment lists as they are; every other change rebuilds them.
  static void ReduceAccountItemQuantityByType(ItemBaseType type, int quantity);
  static void ReduceAccountItemQuantityByItemBase(const Ref<const ItemBaseObj>& itemBase, int quantity);
  static void ReduceAccountItemQuantityByAccountItemId(const std::string& accountItemId, int quantity);

  // Both add each quantity to the stack of the same id, or append the given record itself.
  static void AddAccountItemQuantity(const Stacks& addedAccountItemList);
  static void UpdateObtainedItems(const Stacks& obtainedAccountItemList);
  // Never creates a stack.
  static void AddAccountItemQuantityByType(const std::string& itemType, int quantity);

  static void UpdateAccountItem(const Ref<AccountItemObj>& accountItemObj);
  static void AddAccountItem(const Stacks& accountItemList);
  static void RemoveAccountItemFromAccountItemList(std::string accountItemId);

 private:
  using Index = std::unordered_map<std::string, Stacks>;

  static Ref<AccountItemObj> FirstStackOfBase(const std::string& itemBaseId);
  static Ref<AccountItemObj> FirstStackOfType(const std::string& itemType);
  static void Merge(const Ref<AccountItemObj>& added);
  static void Rebuild();

  Stacks accountItemsList_;
  Index accountItemsListItemBaseIdMap_;
  Index accountItemsListTypeMap_;
};

}  // namespace wendle
