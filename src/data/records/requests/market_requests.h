// The bodies of the shop and the marketplace.
#pragma once

#include <string>

#include "base/record.h"
#include "data/records/envelopes.h"

namespace wendle {

struct PurchaseOfferRequestData {
  std::string accountWalletId;
  std::string offerBaseId;
  int quantity = 0;
  RECORD_FIELDS(accountWalletId, offerBaseId, quantity)
};
using PurchaseOfferRequest = Request<PurchaseOfferRequestData>;

struct ListItemRequestData {
  std::string accountWalletId;
  std::string accountItemId;
  int price = 0;
  int quantity = 0;
  RECORD_FIELDS(accountWalletId, accountItemId, price, quantity)
};
using ListItemRequest = Request<ListItemRequestData>;

struct BidItemRequestData {
  std::string marketplaceItemId;
  std::string accountWalletId;
  int price = 0;
  RECORD_FIELDS(marketplaceItemId, accountWalletId, price)
};
using BidItemRequest = Request<BidItemRequestData>;

struct GenericMarketplaceItemRequestData {
  std::string accountWalletId;
  std::string marketplaceItemId;
  RECORD_FIELDS(accountWalletId, marketplaceItemId)
};
using GenericMarketplaceItemRequest = Request<GenericMarketplaceItemRequestData>;

struct GenericMarketplaceItemBidRequestData {
  std::string accountWalletId;
  std::string marketplaceItemBidId;
  RECORD_FIELDS(accountWalletId, marketplaceItemBidId)
};
using GenericMarketplaceItemBidRequest = Request<GenericMarketplaceItemBidRequestData>;

}  // namespace wendle
