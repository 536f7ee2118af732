#include "api/features/market_calls.h"

#include <algorithm>
#include <initializer_list>

#include "api/core/calls/endpoint.h"
#include "base/format.h"
#include "base/log.h"

namespace wendle {
namespace {

// Far beyond any stack that a player holds or puts up for sale.
constexpr int MOST_OF_A_KIND = 1'000'000;
// Far beyond the bids that one listing draws in its day.
constexpr int MOST_BIDS = 1'000'000;

// The reader leaves a number that came as a word, or not at all, at zero, which for a count or a state is a sound
// value: whether it came as a number is told from the text.
bool CameAsNumbers(const Json& text, std::initializer_list<std::string_view> keys) {
  return std::ranges::all_of(keys, [&](std::string_view key) {
    const Json* value = text.Find(key);
    return value && value->IsNumber();
  });
}

bool IsNamed(const Ref<AccountWalletMiniObj>& account) {
  return account && !account->id.empty() && !account->nickname.empty();
}

// A bid offers a price, and is named to the server when it is collected.
bool IsSound(const MarketplaceItemBidMiniObj& bid) { return !bid.id.empty() && bid.price > 0; }

// The latest bid on a listing says who leads, whom the cell names, and what the next bid must pass.
bool IsSoundLatestBid(const MarketplaceItemObj& listing) {
  const auto& bid = listing.latestBid;
  if (!bid) return listing.bidCount == 0;
  return IsSound(*bid) && !bid->accountWalletId.empty() && bid->AccountWallet &&
         !bid->AccountWallet->nickname.empty() && listing.bidCount >= 1;
}

// A listing shows its item, its seller, its price or latest bid, the bids that it drew and the time left, and its
// button names it to the server: each of them must have come, and be one that a listing can hold. `text` is the
// listing as it came.
bool IsSound(const Ref<MarketplaceItemObj>& listing, const Json& text) {
  if (!listing || listing->id.empty() || listing->itemBaseId.empty() || !listing->ItemBase) return false;
  if (listing->price <= 0 || listing->endDate <= 0 || !CameAsNumbers(text, {"bidCount", "status"})) return false;
  if (listing->quantity < 1 || listing->quantity > MOST_OF_A_KIND || listing->bidCount > MOST_BIDS) return false;
  const auto& item = listing->AccountItem;
  if (!item || item->GetItemBaseId().empty() || !item->ItemBase || item->ItemBase->name.empty()) return false;
  if (item->quantity < 1 || item->quantity > MOST_OF_A_KIND) return false;
  return IsNamed(listing->AccountWallet) && IsSoundLatestBid(*listing);
}

// The value under `key`, which the object then holds as null.
Json TakeOut(Json& object, std::string_view key) {
  Json* value = object.Find(key);
  return value ? std::exchange(*value, Json()) : Json();
}

// None for a row with a value that its record cannot hold.
template <class Row>
Ref<Row> ReadRow(const Json& text) {
  try {
    return FromJson<Ref<Row>>(text);
  } catch (const UnfitValue&) {
    return nullptr;
  }
}

// Reads a reply whose list of rows is judged row by row, each beside its text: a damaged row would show as a blank one,
// priced at nothing, with a button that works. Such rows are left out, and said once for the whole reply rather than
// once a row.
template <class Reply, class Row, class Sound>
Ref<Reply> ReadLeavingOutDamaged(Json json, std::vector<Ref<Row>> Reply::*rows, Sound isSound, std::string_view what) {
  Json texts;
  if (Json* list = json.Find("data"); list && list->IsArray()) texts = std::exchange(*list, Json::Array());
  const auto reply = FromJson<Ref<Reply>>(json);
  if (!reply) return reply;
  std::vector<Ref<Row>>& kept = (*reply).*rows;
  std::size_t all = 0;
  for (const Json& text : texts.Items()) {
    if (!text.IsObject()) continue;  // as the reader drops it
    ++all;
    if (auto row = ReadRow<Row>(text); row && isSound(row, text)) kept.push_back(std::move(row));
  }
  if (const std::size_t damaged = all - kept.size())
    Log::Warning(Format("Left out {0} of {1} {2}", damaged, all, what));
  return reply;
}

Ref<GetMarketplaceItemsResponse> ReadListings(std::string_view body) {
  auto json = record_json::ParseObject(body);
  if (!json) return nullptr;
  return ReadLeavingOutDamaged(
      std::move(*json), &GetMarketplaceItemsResponse::data,
      [](const Ref<MarketplaceItemObj>& listing, const Json& text) { return IsSound(listing, text); },
      "listings, without an item or a price, or with another field that they show missing or out of range");
}

// The player's own bids each name the listing that they were made on, which the row shows and collects, and their
// state decides what the row offers.
Ref<GetMarketplaceItemBidsResponse> ReadOwnBids(std::string_view body) {
  auto json = record_json::ParseObject(body);
  if (!json) return nullptr;
  return ReadLeavingOutDamaged(
      std::move(*json), &GetMarketplaceItemBidsResponse::data,
      [](const Ref<MarketplaceItemBidObj>& bid, const Json& text) {
        return bid && IsSound(*bid) && CameAsNumbers(text, {"status"}) &&
               IsSound(bid->MarketplaceItem, text["MarketplaceItem"]);
      },
      "bids, without a price or a listing");
}

// A listing's history: its bids, each naming its bidder, and the listing as it stands, which is taken over the one
// shown only when sound.
Ref<GetMarketplaceItemBidsResponse> ReadBidHistory(std::string_view body) {
  auto json = record_json::ParseObject(body);
  if (!json) return nullptr;
  const Json listing = TakeOut(*json, "marketplaceItem");
  const auto reply = ReadLeavingOutDamaged(
      std::move(*json), &GetMarketplaceItemBidsResponse::data,
      [](const Ref<MarketplaceItemBidObj>& bid, const Json&) {
        return bid && IsSound(*bid) && bid->AccountWallet && !bid->AccountWallet->nickname.empty();
      },
      "bids, without a price or a bidder");
  if (!reply || listing.IsNull()) return reply;
  reply->marketplaceItem = ReadRow<MarketplaceItemObj>(listing);
  if (!IsSound(reply->marketplaceItem, listing)) {
    Log::Warning("Left out the listing of a bid history, without an item or a price");
    reply->marketplaceItem = nullptr;
  }
  return reply;
}

// The listing that a change answers with goes into the player's own list: a damaged one is left to the fetch that
// follows.
Ref<GenericMarketplaceItemResponse> ReadChangedListing(std::string_view body) {
  auto json = record_json::ParseObject(body);
  if (!json) return nullptr;
  Json* data = json->Find("data");
  const Json listing = data && data->IsObject() ? TakeOut(*data, "marketplaceItem") : Json();
  const auto reply = FromJson<Ref<GenericMarketplaceItemResponse>>(*json);
  if (!reply || !reply->data || listing.IsNull()) return reply;
  reply->data->marketplaceItem = ReadRow<MarketplaceItemObj>(listing);
  if (!IsSound(reply->data->marketplaceItem, listing)) {
    Log::Warning("Left out the listing of a change, without an item or a price");
    reply->data->marketplaceItem = nullptr;
  }
  return reply;
}

constexpr Endpoint GET_ITEMS_BY_LIST_TYPE{
    "get-items-by-list-type", &APIHelper::getMarketplaceItemsResponse, {}, ReadListings};
constexpr Endpoint GET_ITEMS_BY_ACCOUNT{
    "get-items-by-account", &APIHelper::getMarketplaceItemsResponse, {}, ReadListings};
constexpr Endpoint GET_ITEMS_BY_TYPE{"get-items-by-type", &APIHelper::getMarketplaceItemsResponse, {}, ReadListings};
constexpr Endpoint GET_ITEMS_BY_BASE{"get-items-by-base", &APIHelper::getMarketplaceItemsResponse, {}, ReadListings};
constexpr Endpoint GET_BIDS_BY_ACCOUNT{
    "get-bids-by-account", &APIHelper::getMarketplaceItemBidsResponse, {}, ReadOwnBids};
constexpr Endpoint GET_BIDS_BY_ITEM{"get-bids-by-item", &APIHelper::getMarketplaceItemBidsResponse, {}, ReadBidHistory};
constexpr Endpoint RELIST_ITEM{"relist-item", &APIHelper::relistItemResponse, SPENDS, ReadChangedListing,
                               Unanswered<GenericMarketplaceItemResponse>};
// Sent again after a lost reply, a listing would put up another lot of the same stack, or be refused so that the screen
// took the stack for unlisted.
constexpr Endpoint LIST_ITEM{"list-item", &APIHelper::listItemResponse, SPENDS, ReadChangedListing,
                             Unanswered<GenericMarketplaceItemResponse>};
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
