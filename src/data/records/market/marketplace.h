// Listings and bids of the player-to-player marketplace.
#pragma once

#include <cstdint>
#include <string>

#include "base/record.h"
#include "base/ref.h"
#include "data/records/account/account_item.h"
#include "data/records/account/account_wallet_mini.h"

namespace wendle {

// A bid without its listing.
struct MarketplaceItemBidMiniObj {
  std::string id;
  // `MarketplaceChecks` wants this above 0, and at least the listing's price when the bid is its
  // `latestBid`.
  int price = 0;
  int status = 0;
  std::int64_t timestamp = 0;
  // Has to equal `AccountWallet->id` in a listing's `latestBid`, or the whole listing fails
  // `IsSound`.
  std::string accountWalletId;
  Ref<AccountWalletMiniObj> AccountWallet;
  RECORD_FIELDS(id, price, status, timestamp, accountWalletId, AccountWallet)
};

struct MarketplaceItemObj {
  std::string id;
  // Told three times over: here, as the id of `ItemBase` and as the kind of `AccountItem`.
  // `IsSound` refuses a listing where they differ.
  std::string itemBaseId;
  std::int64_t createdDate = 0;
  std::int64_t endDate = 0;
  // In a sound listing this is 0 exactly when `latestBid` is null.
  int bidCount = 0;
  // Checked for its own range of 1 to 1'000'000, and not compared with `AccountItem->quantity`.
  int quantity = 0;
  int price = 0;
  int status = 0;
  std::string itemType;
  int listType = 0;
  Ref<const ItemBaseObj> ItemBase;
  Ref<AccountItemObj> AccountItem;
  Ref<AccountWalletMiniObj> AccountWallet;  // the seller
  Ref<MarketplaceItemBidMiniObj> latestBid;
  RECORD_FIELDS(id, itemBaseId, createdDate, endDate, bidCount, quantity, price, status, itemType, listType, ItemBase,
                AccountItem, AccountWallet, latestBid)

  // Takes over what a bid changes.
  void mergeNew(const MarketplaceItemObj& other);
};
using MarketplaceItemMiniObj = MarketplaceItemObj;

// Adds the listing to a bid. `latestBid` uses the base type instead, so a listing does not lead
// back to itself through its own bid.
struct MarketplaceItemBidObj : MarketplaceItemBidMiniObj {
  Ref<MarketplaceItemMiniObj> MarketplaceItem;
  RECORD_FIELDS_AFTER(MarketplaceItemBidMiniObj, MarketplaceItem)
};

// One entry of a listing's history.
struct MarketplaceItemAuditObj {
  std::string id;
  std::string accountWalletId;
  std::string marketplaceItemId;
  std::string action;
  std::int64_t timestamp = 0;
  RECORD_FIELDS(id, accountWalletId, marketplaceItemId, action, timestamp)
};

}  // namespace wendle
