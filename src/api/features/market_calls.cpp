#include "api/features/market_calls.h"

#include "api/core/calls/endpoint.h"
#include "base/format.h"
#include "base/log.h"

namespace wendle {
namespace {

// A listing must say what is sold and ask a price for it; a bid on it must have offered one.
bool IsSound(const Ref<MarketplaceItemObj>& listing) {
  if (!listing || listing->price <= 0 || (listing->latestBid && listing->latestBid->price <= 0)) return false;
  return listing->AccountItem && !listing->AccountItem->GetItemBaseId().empty();
}

// Damaged listings would show as blank rows priced at nothing with a Bid button that works. They are left out, and
// said once for the whole reply rather than once a row.
Ref<GetMarketplaceItemsResponse> ReadListings(std::string_view body) {
  const auto reply = ReadRecord<GetMarketplaceItemsResponse>(body);
  if (!reply) return reply;
  const std::size_t all = reply->data.size();
  if (const std::size_t damaged = std::erase_if(reply->data, [](const auto& listing) { return !IsSound(listing); })) {
    Log::Warning(Format("Left out {0} of {1} listings, without an item or a price", damaged, all));
  }
  return reply;
}

constexpr Endpoint GET_ITEMS_BY_LIST_TYPE{
    "get-items-by-list-type", &APIHelper::getMarketplaceItemsResponse, {}, ReadListings};
constexpr Endpoint GET_ITEMS_BY_ACCOUNT{
    "get-items-by-account", &APIHelper::getMarketplaceItemsResponse, {}, ReadListings};
constexpr Endpoint GET_ITEMS_BY_TYPE{"get-items-by-type", &APIHelper::getMarketplaceItemsResponse, {}, ReadListings};
constexpr Endpoint GET_ITEMS_BY_BASE{"get-items-by-base", &APIHelper::getMarketplaceItemsResponse, {}, ReadListings};
constexpr Endpoint GET_BIDS_BY_ACCOUNT{"get-bids-by-account", &APIHelper::getMarketplaceItemBidsResponse};
constexpr Endpoint GET_BIDS_BY_ITEM{"get-bids-by-item", &APIHelper::getMarketplaceItemBidsResponse};
constexpr Endpoint RELIST_ITEM{"relist-item", &APIHelper::relistItemResponse, SPENDS,
                               ReadRecord<GenericMarketplaceItemResponse>, Unanswered<GenericMarketplaceItemResponse>};
// Sent again after a lost reply, a listing would put up another lot of the same stack, or be refused so that the screen
// took the stack for unlisted.
constexpr Endpoint LIST_ITEM{"list-item", &APIHelper::listItemResponse, SPENDS,
                             ReadRecord<GenericMarketplaceItemResponse>, Unanswered<GenericMarketplaceItemResponse>};
constexpr Endpoint BID_ITEM{"bid-item", &APIHelper::bidItemResponse};
// A collection grants gems or an item, and once made it is refused: a lost reply is not followed by another try.
constexpr Endpoint COLLECT_ITEM_RETURN{"collect-item-return", &APIHelper::collectMarketplaceItemReturnResponse, SPENDS,
                                       ReadRecord<GenericItemResponse>, Unanswered<GenericItemResponse>};
constexpr Endpoint COLLECT_ITEM_SALES{"collect-item-sales", &APIHelper::collectMarketplaceItemSalesResponse, SPENDS,
                                      ReadRecord<GenericItemResponse>, Unanswered<GenericItemResponse>};
constexpr Endpoint COLLECT_BID_RETURN{"collect-bid-return", &APIHelper::collectMarketplaceItemBidReturnResponse};
constexpr Endpoint COLLECT_BID_SALES{"collect-bid-sales", &APIHelper::collectMarketplaceItemBidSalesResponse};
constexpr Endpoint PURCHASE_OFFER{"purchase-offer", &APIHelper::purchaseOfferResponse, SPENDS};

}  // namespace

void MarketCalls::GetItemsByListType(const Callback& callback, const std::string& listType) {
  Get(GET_ITEMS_BY_LIST_TYPE, {{"listType", listType}}, callback);
}

void MarketCalls::GetItemsByAccount(const Callback& callback, const std::string& accountWalletId) {
  Get(GET_ITEMS_BY_ACCOUNT, {{"accountWalletId", accountWalletId}}, callback);
}

void MarketCalls::GetItemsByType(const Callback& callback, const std::string& itemType) {
  Get(GET_ITEMS_BY_TYPE, {{"itemType", itemType}}, callback);
}

void MarketCalls::GetItemsByBase(const Callback& callback, const std::string& itemBaseId) {
  Get(GET_ITEMS_BY_BASE, {{"itemBaseId", itemBaseId}}, callback);
}

void MarketCalls::GetBidsByAccount(const Callback& callback, const std::string& accountWalletId) {
  Get(GET_BIDS_BY_ACCOUNT, {{"accountWalletId", accountWalletId}}, callback);
}

void MarketCalls::GetBidsByItem(const Callback& callback, const std::string& marketplaceItemId) {
  Get(GET_BIDS_BY_ITEM, {{"marketplaceItemId", marketplaceItemId}}, callback);
}

void MarketCalls::RelistItem(const GenericMarketplaceItemRequest& request, const Callback& callback) {
  Post(RELIST_ITEM, request, callback);
}

void MarketCalls::ListItem(const ListItemRequest& request, const Callback& callback) {
  Post(LIST_ITEM, request, callback);
}

void MarketCalls::BidItem(const BidItemRequest& request, const Callback& callback) {
  Post(BID_ITEM, request, callback);
}

void MarketCalls::CollectMarketplaceItemReturn(const GenericMarketplaceItemRequest& request, const Callback& callback) {
  Post(COLLECT_ITEM_RETURN, request, callback);
}

void MarketCalls::CollectMarketplaceItemSales(const GenericMarketplaceItemRequest& request, const Callback& callback) {
  Post(COLLECT_ITEM_SALES, request, callback);
}

void MarketCalls::CollectMarketplaceItemBidReturn(const GenericMarketplaceItemBidRequest& request,
                                                  const Callback& callback) {
  Post(COLLECT_BID_RETURN, request, callback);
}

void MarketCalls::CollectMarketplaceItemBidSales(const GenericMarketplaceItemBidRequest& request,
                                                 const Callback& callback) {
  Post(COLLECT_BID_SALES, request, callback);
}

void MarketCalls::PurchaseOffer(const PurchaseOfferRequest& request, const Callback& callback) {
  Post(PURCHASE_OFFER, request, callback);
}

}  // namespace wendle
