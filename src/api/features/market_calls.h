// The calls of the marketplace and the shop.
#pragma once

#include <string>

#include "base/callback.h"
#include "data/records/replies/market_replies.h"
#include "data/records/requests/market_requests.h"

namespace wendle {

// Declares the static market and shop calls next to the fields that hold their replies. The static
// methods have no object of their own, so the fields must be reached through an instance that is
// held elsewhere. A reader of a shared field sees the reply of whichever query stored last, and
// must not assume that it answers its own filter. The query calls take the callback first, while
// the calls that carry a request record take it last.
struct MarketCalls {
  // The four listing queries share one stored reply, and so do the two bid queries.
  static void GetItemsByListType(const Callback& callback, const std::string& listType);
  static void GetItemsByAccount(const Callback& callback, const std::string& accountWalletId);
  static void GetItemsByType(const Callback& callback, const std::string& itemType);
  static void GetItemsByBase(const Callback& callback, const std::string& itemBaseId);
  static void GetBidsByAccount(const Callback& callback, const std::string& accountWalletId);
  static void GetBidsByItem(const Callback& callback, const std::string& marketplaceItemId);

  static void RelistItem(const GenericMarketplaceItemRequest& request, const Callback& callback);
  static void ListItem(const ListItemRequest& request, const Callback& callback);
  static void BidItem(const BidItemRequest& request, const Callback& callback);
  static void CollectMarketplaceItemReturn(const GenericMarketplaceItemRequest& request, const Callback& callback);
  static void CollectMarketplaceItemSales(const GenericMarketplaceItemRequest& request, const Callback& callback);
  static void CollectMarketplaceItemBidReturn(const GenericMarketplaceItemBidRequest& request,
                                              const Callback& callback);
  static void CollectMarketplaceItemBidSales(const GenericMarketplaceItemBidRequest& request, const Callback& callback);
  static void PurchaseOffer(const PurchaseOfferRequest& request, const Callback& callback);

  Ref<GetMarketplaceItemsResponse> getMarketplaceItemsResponse;
  Ref<GetMarketplaceItemBidsResponse> getMarketplaceItemBidsResponse;
  Ref<GenericMarketplaceItemResponse> relistItemResponse;
  // Of the same type as the reply to a relisting, but a field of its own, so listing an item
  // leaves the relisting's reply in place.
  Ref<GenericMarketplaceItemResponse> listItemResponse;
  Ref<GenericMarketplaceItemBidResponse> bidItemResponse;
  // The four collections have one field each although they share a reply type, so that collecting
  // sales does not replace the reply of a collected return.
  Ref<GenericItemResponse> collectMarketplaceItemReturnResponse;
  Ref<GenericItemResponse> collectMarketplaceItemSalesResponse;
  Ref<GenericItemResponse> collectMarketplaceItemBidReturnResponse;
  Ref<GenericItemResponse> collectMarketplaceItemBidSalesResponse;
  Ref<GenericItemResponse> purchaseOfferResponse;
};

}  // namespace wendle
