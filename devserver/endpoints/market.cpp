// The shop, and the marketplace between players.
#include <algorithm>
#include <string_view>
#include <utility>

#include "data/records/replies/market_replies.h"
#include "data/records/requests/market_requests.h"
#include "devserver/endpoints/routes.h"
#include "devserver/rules/inventory.h"
#include "devserver/rules/market.h"
#include "devserver/rules/offers.h"
#include "devserver/rules/views.h"

namespace wendle::devserver {
namespace {

// Only reads the request and finds the account; the price, the limits and the payment are left to
// Purchase.
Response PurchaseOffer(Call& call) {
  const auto sent = call.Data<PurchaseOfferRequestData>("offerBaseId");
  Account& account = call.Caller(sent.accountWalletId);
  return SuccessWith(Purchase(call.Realm(), account, sent.offerBaseId, sent.quantity));
}

// Each listing is written into the text as it is made, rather than all of them held as values at once beside the
// text: for a market of 50,000 listings, some 300 MB.
template <class Keep>
Response Listings(Call& call, Keep keep) {
  // Comes before the loop, so that the listings are written as TendMarket leaves them.
  TendMarket(call.Realm());
  Response response = Success(Json::Object({{"data", Json::Array()}}));
  std::string& body = response.body;
  // Cuts the last two characters, so that {"data":[]} becomes {"data":[ and listings can be
  // appended. This holds only while the list is the last thing in the envelope and is written
  // without spaces. With nothing to list, the closing pair added below restores the empty list.
  body.resize(body.size() - std::string_view("]}").size());  // the envelope closes on its empty list
  bool first = true;
  for (const auto& listing : call.Realm().state.listings) {
    if (keep(*listing)) {
      // exchange gives the old value and leaves false behind: no comma before the first listing
      // kept, one before each later one. Skipped listings do not touch the flag.
      if (!std::exchange(first, false)) body += ',';
      body += Wire(*ListingView(call.Realm(), *listing)).Dump();
    }
  }
  body += "]}";
  return response;
}

// What others may still bid on.
bool IsOnOffer(const Realm& realm, const Listing& listing) {
  // A listing leaves the offer when the seller takes it back, when the winner takes the item, or
  // when its time is up. The flag sold is not asked, as both places that set it need a listing
  // that is returned or has ended.
  return !listing.returned && !listing.delivered && !HasEnded(realm, listing);
}

// The type is compared as text, so a query that is no number matches nothing instead of failing.
// The caller's own listings are included.
Response GetItemsByListType(Call& call) {
  call.Caller();
  const std::string listType = call.request.Query("listType");
  return Listings(call, [&](const Listing& listing) {
    return std::to_string(listing.listType) == listType && IsOnOffer(call.Realm(), listing);
  });
}

Response GetItemsByType(Call& call) {
  call.Caller();
  const std::string type = call.request.Query("itemType");
  return Listings(call,
                  [&](const Listing& listing) { return listing.itemType == type && IsOnOffer(call.Realm(), listing); });
}

Response GetItemsByBase(Call& call) {
  call.Caller();
  const std::string base = call.request.Query("itemBaseId");
  return Listings(
      call, [&](const Listing& listing) { return listing.itemBaseId == base && IsOnOffer(call.Realm(), listing); });
}

// The seller's own listings stay until the seller has settled them, ended ones included, and also once the winner has
// taken the item: the gems are still to be collected.
Response GetItemsByAccount(Call& call) {
  // Here sold means that the seller has settled the listing, not that somebody has won it:
  // CollectItemReturn sets it for a listing without bids, CollectItemSales for one with a winner.
  const Account& seller = call.CallerIn("accountWalletId");
  return Listings(call, [&](const Listing& listing) { return listing.sellerId == seller.id && !listing.sold; });
}

// Keeps the order it is given. The last argument is passed on to BidView: true where the bids
// belong to different listings, false where the one listing is sent beside them.
Json BidList(const Realm& realm, const std::vector<Ref<Bid>>& bids, bool withListings) {
  Json list = Json::Array();
  for (const auto& bid : bids) list.Items().push_back(Wire(*BidView(realm, *bid, withListings)));
  return list;
}

Response GetBidsByAccount(Call& call) {
  const Account& bidder = call.CallerIn("accountWalletId");
  TendMarket(call.Realm());
  auto bids = Filtered(call.Realm().state.bids, [&](const auto& bid) { return bid->accountWalletId == bidder.id; });
  // Turns the filtered list around, so the bid stored last comes first. The realm's own list keeps
  // its order.
  std::ranges::reverse(bids);
  return Success(Json::Object({{"data", BidList(call.Realm(), bids, true)}}));
}

// Every bid on one listing, from whichever account, with the listing itself sent once in the same
// reply. An ended listing is answered too, as long as the realm still holds it.
Response GetBidsByItem(Call& call) {
  call.Caller();
  TendMarket(call.Realm());
  const auto listing =
      Required(FindById(call.Realm().state.listings, call.request.Query("marketplaceItemId")), "That listing is gone.");
  auto bids = Filtered(call.Realm().state.bids, [&](const auto& bid) { return bid->marketplaceItemId == listing->id; });
  std::ranges::reverse(bids);
  return Success(Json::Object(
      {{"data", BidList(call.Realm(), bids, false)}, {"marketplaceItem", Wire(*ListingView(call.Realm(), *listing))}}));
}

// The checks on the item, the price and the quantity are ListItem's; the reply shows the listing
// it made.
Response ListAnItem(Call& call) {
  const auto sent = call.Data<ListItemRequestData>("accountItemId");
  Account& seller = call.Caller(sent.accountWalletId);
  const auto listing = ListItem(call.Realm(), seller, sent.accountItemId, sent.price, sent.quantity);
  return SuccessWith(GenericMarketplaceItemResponseData{ListingView(call.Realm(), *listing)});
}

Response BidOnItem(Call& call) {
  const auto sent = call.Data<BidItemRequestData>("marketplaceItemId");
  Account& bidder = call.Caller(sent.accountWalletId);
  // Tends the market before the listing is looked up, so that the bid is judged against its
  // current state.
  TendMarket(call.Realm());
  const auto listing = Required(FindById(call.Realm().state.listings, sent.marketplaceItemId), "That listing is gone.");
  const auto bid = PlaceBid(call.Realm(), bidder, *listing, sent.price);
  return SuccessWith(GenericMarketplaceItemBidResponseData{BidView(call.Realm(), *bid, true)});
}

// Finds a listing and refuses it unless the account is its seller. The returned reference outlives
// the local Ref because the realm's list still holds the listing.
Listing& OwnListing(Call& call, Account& seller, const std::string& id) {
  const auto listing = Required(FindById(call.Realm().state.listings, id), "That listing is gone.");
  Require(listing->sellerId == seller.id, "That is not your listing.");
  return *listing;
}

// Ends a listing without bids, or takes back one that ended without them: the item is the seller's to use again.
Response CollectItemReturn(Call& call) {
  const auto sent = call.Data<GenericMarketplaceItemRequestData>("marketplaceItemId");
  Account& seller = call.Caller(sent.accountWalletId);
  Listing& listing = OwnListing(call, seller, sent.marketplaceItemId);
  // Any bid blocks the return, even after the end; the seller then settles through
  // CollectItemSales.
  Require(!listing.returned && !listing.sold && !LatestBid(call.Realm(), listing), "That listing has bids.");
  // The reply shows what came back, as a grant shows what was won.
  GenericItemResponseData back;
  // If the stack is gone, the listing is still closed and the reply is empty.
  if (const auto stack = FindById(seller.accountItems, listing.accountItemId)) {
    // The units never left the stack, so only the count on sale drops: with 10 held and 4 on sale,
    // taking back a listing of 4 leaves 10 held and 0 on sale.
    stack->quantityOnSale = std::max(0, stack->quantityOnSale - listing.quantity);
    back.obtainedItems.push_back(ItemView(call.world, *stack));
    // Replaced so that the reply counts the units that came back, not the whole stack.
    back.obtainedItems.back()->quantity = listing.quantity;
  }
  // Two flags with two effects: returned takes the listing off offer and bars relisting, while
  // sold drops it from the seller's own list and stops a second collection.
  listing.returned = true;
  listing.sold = true;
  return SuccessWith(back);
}

// Pays the seller for an ended auction. It does not wait for the winner to take the item, so the
// two sides can settle in either order.
Response CollectItemSales(Call& call) {
  const auto sent = call.Data<GenericMarketplaceItemRequestData>("marketplaceItemId");
  Account& seller = call.Caller(sent.accountWalletId);
  Listing& listing = OwnListing(call, seller, sent.marketplaceItemId);
  const auto latest = LatestBid(call.Realm(), listing);
  Require(HasEnded(call.Realm(), listing) && latest && !listing.sold, "There is nothing to collect.");
  listing.sold = true;
  if (const auto stack = FindById(seller.accountItems, listing.accountItemId)) {
    // The seller's units go only now. With 10 held, 4 on sale and a listing of 4, 6 stay held and
    // 0 on sale; the limits keep both counts from falling below zero.
    stack->quantity -= std::min(listing.quantity, stack->quantity);
    stack->quantityOnSale = std::max(0, stack->quantityOnSale - listing.quantity);
  }
  Grant grant(call.Realm(), seller);
  grant.Gems(latest->price);
  return SuccessWith(grant.Receipt());
}

// Ended listings whose item has not yet moved are relisted for another day at the same price, as a new auction.
Response RelistItem(Call& call) {
  const auto sent = call.Data<GenericMarketplaceItemRequestData>("marketplaceItemId");
  Account& seller = call.Caller(sent.accountWalletId);
  Listing& listing = OwnListing(call, seller, sent.marketplaceItemId);
  Require(HasEnded(call.Realm(), listing) && !LatestBid(call.Realm(), listing) && !listing.returned,
          "Only a listing that ended without bids can be listed again.");
  // The same listing runs again: its id, price and quantity stay, and only the dates move.
  listing.createdDate = call.Realm().Now();
  listing.endDate = call.Realm().Now() + LISTING_LENGTH_MS;
  return SuccessWith(GenericMarketplaceItemResponseData{ListingView(call.Realm(), listing)});
}

// Finds a bid and refuses it unless it is the account's own and still uncollected. BID_COLLECTED
// is the last state for both collecting calls, so no bid pays out twice.
Bid& OwnBid(Call& call, Account& bidder, const std::string& id) {
  const auto bid = Required(FindById(call.Realm().state.bids, id), "That bid is gone.");
  Require(bid->accountWalletId == bidder.id, "That is not your bid.");
  Require(bid->status != BID_COLLECTED, "That bid has been collected.");
  return *bid;
}

// A bid that lost gives its gems back, at once when it was outbid, and at the end otherwise.
Response CollectBidReturn(Call& call) {
  const auto sent = call.Data<GenericMarketplaceItemBidRequestData>("marketplaceItemBidId");
  Account& bidder = call.Caller(sent.accountWalletId);
  Bid& bid = OwnBid(call, bidder, sent.marketplaceItemBidId);
  // Only the status is tested, so an outbid bidder need not wait for the auction to end.
  Require(bid.status == BID_OUTBID, "That bid still leads.");
  bid.status = BID_COLLECTED;
  Grant grant(call.Realm(), bidder);
  grant.Gems(bid.price);
  return SuccessWith(grant.Receipt());
}

// The winner takes the item; the seller gives it up when collecting the gems.
Response CollectBidSales(Call& call) {
  const auto sent = call.Data<GenericMarketplaceItemBidRequestData>("marketplaceItemBidId");
  Account& bidder = call.Caller(sent.accountWalletId);
  Bid& bid = OwnBid(call, bidder, sent.marketplaceItemBidId);
  const auto listing = Required(FindById(call.Realm().state.listings, bid.marketplaceItemId), "That listing is gone.");
  // Leading is not enough while the auction runs, since a higher bid may still come.
  Require(bid.status == BID_LEADS && HasEnded(call.Realm(), *listing), "That auction has not been won yet.");
  bid.status = BID_COLLECTED;
  // Takes the listing off offer but leaves it in the seller's own list, where the gems wait to be
  // collected.
  listing->delivered = true;
  const auto kind = FindById(call.world.items, listing->itemBaseId);
  const auto seller = call.Realm().FindAccount(listing->sellerId);
  // The seller's account or stack may be gone by now. An empty item then stands in for the stack,
  // while the kind and the quantity come from the listing.
  const auto sold = seller ? FindById(seller->accountItems, listing->accountItemId) : nullptr;
  Grant grant(call.Realm(), bidder);
  grant.ItemAsHeld(sold.OrEmpty(), kind, listing->quantity);
  return SuccessWith(grant.Receipt());
}

}  // namespace

// Requests that buy, list, bid or settle are POST and carry their data in a request type; the
// lists are GET and read the query.
Routes MarketRoutes() {
  return {
      {Method::Post, "purchase-offer", PurchaseOffer},
      {Method::Get, "get-items-by-list-type", GetItemsByListType},
      {Method::Get, "get-items-by-type", GetItemsByType},
      {Method::Get, "get-items-by-base", GetItemsByBase},
      {Method::Get, "get-items-by-account", GetItemsByAccount},
      {Method::Get, "get-bids-by-account", GetBidsByAccount},
      {Method::Get, "get-bids-by-item", GetBidsByItem},
      {Method::Post, "list-item", ListAnItem},
      {Method::Post, "bid-item", BidOnItem},
      {Method::Post, "relist-item", RelistItem},
      {Method::Post, "collect-item-return", CollectItemReturn},
      {Method::Post, "collect-item-sales", CollectItemSales},
      {Method::Post, "collect-bid-return", CollectBidReturn},
      {Method::Post, "collect-bid-sales", CollectBidSales},
  };
}

}  // namespace wendle::devserver
