// A stack of items that the player owns, and the reward that grants such stacks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"
#include "base/ref.h"
#include "data/catalogue/item_records.h"
#include "data/records/envelopes.h"

namespace wendle {

// One named value of an owned item, such as its grade.
struct AccountItemMetadataObj {
  std::string id;
  std::string name;  // an `ItemMetadataName`, "Traits" or "Specials"
  std::string value;
  std::string accountitemID;
  float factor = 0;
  RECORD_FIELDS(id, name, value, accountitemID, factor)

  // A grade entry as a grade: the factor rounded half to even when that is above 0; else the value as a whole number
  // (0 when it is none), or the rounded factor when there is no value.
  int ReadGrade() const;
};

struct AccountItemMetadataObjList : ItemList<AccountItemMetadataObj> {
  Ref<AccountItemMetadataObj> GetMetadataByName(std::string_view name) const;
};

struct AccountItemObj {
  std::string id;
  int quantity = 0;
  int quantityOnSale = 0;  // part of `quantity`
  std::string accountItemItemBaseId;
  std::string itemBaseID;  // twin of the key above
  std::string accountItemAccountWalletId;
  Ref<const ItemBaseObj> ItemBase;
  Ref<AccountItemMetadataObjList> ItemMetadatas;
  RECORD_FIELDS(id, quantity, quantityOnSale, accountItemItemBaseId, itemBaseID, accountItemAccountWalletId, ItemBase,
                ItemMetadatas)
  NON_NEGATIVE_FIELDS(quantity, quantityOnSale)

  std::string GetItemBaseId() const;
  // Makes both twin keys hold the id, taking it from `ItemBase` when neither does.
  void NormalizeItemBaseId();
  int GetAvailableQuantity() const;
  bool HasAvailableQuantity() const;
  // Whether every unit is listed.
  bool IsOnSale() const;
  // Negative when this item's rank is the lower one.
  int CompareByRank(const AccountItemObj& other) const;
  // The first metadata entry of that name; absent also when the item has no metadata.
  Ref<AccountItemMetadataObj> FindMetadata(std::string_view name) const;
};
using AccountItemObjList = ItemList<AccountItemObj>;

struct AccountItemAuditObj {
  std::string action;
  int quantity = 0;
  std::string type;
  Ref<AccountItemObj> AccountItem;
  RECORD_FIELDS(action, quantity, type, AccountItem)
};

struct ShardAuditObj {
  std::string action;
  int quantity = 0;
  std::string type;
  RECORD_FIELDS(action, quantity, type)
};

// What an action granted.
struct GenericItemResponseData {
  int shardObtained = 0;
  int gemObtained = 0;
  int energyObtained = 0;
  int seasonPointsObtained = 0;
  int valorObtained = 0;
  int exploreObtained = 0;
  int zxpObtained = 0;
  int dojoPointsObtained = 0;
  int hunterPointsObtained = 0;
  std::vector<Ref<AccountItemObj>> obtainedItems;  // each `quantity` is the gain, not the new total
  std::vector<std::string> profileIconsObtained;
  RECORD_FIELDS(shardObtained, gemObtained, energyObtained, seasonPointsObtained, valorObtained, exploreObtained,
                zxpObtained, dojoPointsObtained, hunterPointsObtained, obtainedItems, profileIconsObtained)

  // Hunter points alone are not worth a popup.
  bool HoldsAnything() const {
    return shardObtained > 0 || gemObtained > 0 || energyObtained > 0 || seasonPointsObtained > 0 ||
           valorObtained > 0 || exploreObtained > 0 || zxpObtained > 0 || dojoPointsObtained > 0 ||
           !obtainedItems.empty() || !profileIconsObtained.empty();
  }
};
using GenericItemResponse = DataReply<GenericItemResponseData>;

}  // namespace wendle
