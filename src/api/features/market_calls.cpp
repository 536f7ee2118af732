#include "api/features/market_calls.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <unordered_map>

#include "api/core/calls/endpoint.h"
#include "base/format.h"
#include "base/json_rows.h"
#include "base/log.h"
#include "base/text.h"
#include "data/records/market/marketplace_checks.h"

namespace wendle {
namespace {

// The reader leaves a field that did not come at its default, and takes a number where a text belongs as its digits:
// whether each field came as what it is, a whole number or a text, is told from the text. `keys` name fields that must
// have come.
bool CameAsWholeNumbers(const Json& text, std::initializer_list<std::string_view> keys) {
  return std::ranges::all_of(keys, [&](std::string_view key) {
    const Json* value = text.Find(key);
    return value && value->GetKind() == Json::Kind::Integer;
  });
}

bool CameAsTexts(const Json& text, std::initializer_list<std::string_view> keys) {
  return std::ranges::all_of(keys, [&](std::string_view key) {
    const Json* value = text.Find(key);
    return value && value->IsText();
  });
}

// A latest bid, a bid of the player's or one of a listing's history: the fields that the screens read of it.
bool CameWhole(const MarketplaceItemBidMiniObj& bid, const Json& text) {
  return CameAsTexts(text, {"id"}) && CameAsWholeNumbers(text, {"price"}) &&
         (bid.accountWalletId.empty() || CameAsTexts(text, {"accountWalletId"})) &&
         (!bid.AccountWallet || CameAsTexts(text["AccountWallet"], {"id"}));
}

// A listing shows its item, its seller, its price or latest bid, the bids that it drew and the time left, and its
// button names it to the server: each of them must have come as what it is, and hold what a listing can hold. `text`
// is the listing as it came.
bool IsSound(const Ref<MarketplaceItemObj>& listing, const Json& text) {
  if (!listing || !MarketplaceChecks::IsSound(*listing)) return false;
  if (!CameAsTexts(text, {"id", "itemBaseId"}) || !CameAsTexts(text["AccountWallet"], {"id"})) return false;
  if (!CameAsWholeNumbers(text, {"price", "quantity", "bidCount", "status", "endDate"})) return false;
  if (!CameAsWholeNumbers(text["AccountItem"], {"quantity"})) return false;
  return !listing->latestBid || CameWhole(*listing->latestBid, text["latestBid"]);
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

// The rows of a reply as they pass the judge, and the rest of the reply; none for a blank reply.
template <class Row>
struct JudgedRows {
  std::optional<Json> rest;
  std::vector<Ref<Row>> kept;
  std::size_t all = 0;
};

// Parses a reply whose list of rows, under "data", is judged row by row, each beside its text: a damaged row would show
// as a blank one, priced at nothing, with a button that works. Each row is read into its record as soon as its text is
// whole, and its text let go of, so that the rows never stand as values beside the text and the records.
template <class Row, class Sound>
JudgedRows<Row> ParseJudgingRows(std::string_view body, Sound isSound) {
  JudgedRows<Row> judged;
  if (IsWhiteSpace(body)) return judged;
  const RowTaker taker{.begin =
                           [&] {
                             judged.kept.clear();
                             judged.all = 0;
                           },
                       .take =
                           [&](Json text) {
                             if (!text.IsObject()) return;  // as the reader drops it
                             ++judged.all;
                             if (auto row = ReadRow<Row>(text); row && isSound(row, text)) {
                               judged.kept.push_back(std::move(row));
                             }
                           }};
  Json rest = ParseTakingRows(body, "data", taker);
  if (rest.IsNull()) return {};
  if (!rest.IsObject()) throw JsonError("JSON must represent an object");
  judged.rest = std::move(rest);
  return judged;
}

// The reply with the rows that passed. Damaged rows are left out, and said once for the whole reply rather than once a
// row.
template <class Reply, class Row>
Ref<Reply> KeepJudgedRows(JudgedRows<Row>& judged, std::vector<Ref<Row>> Reply::*rows, std::string_view what) {
  const auto reply = FromJson<Ref<Reply>>(*judged.rest);
  if (!reply) return reply;
  std::vector<Ref<Row>>& kept = (*reply).*rows;
  kept = std::move(judged.kept);
  // Rows that share an id cannot be told apart by the server that they are named to, nor by the screen that finds them
  // by it: none of them is the one.
  std::unordered_map<std::string, int> uses;
  for (const Ref<Row>& row : kept) ++uses[row->id];
  std::erase_if(kept, [&](const Ref<Row>& row) { return uses[row->id] > 1; });
  if (const std::size_t damaged = judged.all - kept.size())
    Log::Warning(Format("Left out {0} of {1} {2}", damaged, judged.all, what));
  return reply;
}

template <class Reply, class Row, class Sound>
Ref<Reply> ReadLeavingOutDamaged(std::string_view body, std::vector<Ref<Row>> Reply::*rows, Sound isSound,
                                 std::string_view what) {
  auto judged = ParseJudgingRows<Row>(body, isSound);
  return judged.rest ? KeepJudgedRows(judged, rows, what) : nullptr;
}

Ref<GetMarketplaceItemsResponse> ReadListings(std::string_view body) {
  return ReadLeavingOutDamaged(
      body, &GetMarketplaceItemsResponse::data,
      [](const Ref<MarketplaceItemObj>& listing, const Json& text) { return IsSound(listing, text); },
      "listings, without an item or a price, or with another field that they show missing, out of range or at odds "
      "with another");
}

// The player's own bids each name the listing that they were made on, which the row shows and collects, and their
// state decides what the row offers.
Ref<GetMarketplaceItemBidsResponse> ReadOwnBids(std::string_view body) {
  return ReadLeavingOutDamaged(
      body, &GetMarketplaceItemBidsResponse::data,
      [](const Ref<MarketplaceItemBidObj>& bid, const Json& text) {
        return bid && MarketplaceChecks::IsSound(*bid) && CameWhole(*bid, text) &&
               CameAsWholeNumbers(text, {"status"}) && IsSound(bid->MarketplaceItem, text["MarketplaceItem"]) &&
               bid->price >= bid->MarketplaceItem->price;
      },
      "bids, without a price or a listing, or with another field that they show missing or at odds with another");
}

// A listing's history: its bids, each naming its bidder, and the listing as it stands, which is taken over the one
// shown only when sound.
Ref<GetMarketplaceItemBidsResponse> ReadBidHistory(std::string_view body) {
  auto judged =
      ParseJudgingRows<MarketplaceItemBidObj>(body, [](const Ref<MarketplaceItemBidObj>& bid, const Json& text) {
        return bid && MarketplaceChecks::IsSound(*bid) && CameWhole(*bid, text) &&
               MarketplaceChecks::IsNamed(bid->AccountWallet);
      });
  if (!judged.rest) return nullptr;
  const Json listing = TakeOut(*judged.rest, "marketplaceItem");
  const auto reply = KeepJudgedRows(judged, &GetMarketplaceItemBidsResponse::data, "bids, without a price or a bidder");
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

constexpr Endpoint GET_ITEMS_BY_LIST_TYPE{"get-items-by-list-type", &APIHelper::getMarketplaceItemsResponse, READ,
                                          ReadListings};
constexpr Endpoint GET_ITEMS_BY_ACCOUNT{"get-items-by-account", &APIHelper::getMarketplaceItemsResponse, READ,
                                        ReadListings};
constexpr Endpoint GET_ITEMS_BY_TYPE{"get-items-by-type", &APIHelper::getMarketplaceItemsResponse, READ, ReadListings};
constexpr Endpoint GET_ITEMS_BY_BASE{"get-items-by-base", &APIHelper::getMarketplaceItemsResponse, READ, ReadListings};
constexpr Endpoint GET_BIDS_BY_ACCOUNT{"get-bids-by-account", &APIHelper::getMarketplaceItemBidsResponse, READ,
                                       ReadOwnBids};
constexpr Endpoint GET_BIDS_BY_ITEM{"get-bids-by-item", &APIHelper::getMarketplaceItemBidsResponse, READ,
                                    ReadBidHistory};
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
