/*
 * Runs the auctions between players and rivals, the accounts that the server itself plays.
 * ListItem reserves goods inside the seller's stack, and each bid takes its gems at once through
 * RecordBid, for players and rivals alike. The state of an auction is read from the shared lists
 * of listings and bids, where the highest bid leads. TendMarket lets rivals answer players as time
 * passes, StockMarket fills an empty market, and the view functions build what a client receives.
 */
#include "devserver/rules/market.h"

#include <algorithm>
#include <cmath>

#include "base/lists.h"
#include "devserver/core/refusal.h"
#include "devserver/rules/forging.h"
#include "devserver/rules/inventory.h"
#include "devserver/rules/views.h"

namespace wendle::devserver {
namespace {

constexpr int STOCKED_LISTINGS = 12;

// An id that belongs to no account counts as not a player.
bool IsPlayer(const Realm& realm, const std::string& accountId) {
  const auto account = realm.FindAccount(accountId);
  return account && account->IsPlayed();
}

std::vector<Ref<Account>> Rivals(const Realm& realm) {
  return Filtered(realm.state.accounts, [](const auto& account) { return account->isRival; });
}

// A rival other than the given accounts; none when every rival is one of them.
Ref<Account> OtherRival(Realm& realm, const std::vector<std::string>& besides) {
  auto rivals = Rivals(realm);
  std::erase_if(rivals, [&](const auto& rival) { return std::ranges::find(besides, rival->id) != besides.end(); });
  return rivals.empty() ? nullptr : realm.PickFrom(rivals);
}

// Goods that rivals trade: listable materials that come in stacks.
std::vector<Ref<const ItemBaseObj>> TradedKinds(const Realm& realm) {
  return Filtered(realm.world.items, [](const auto& kind) {
    return kind->listable == 1 && kind->basePrice > 0 && kind->category == "Material" && kind->type != "MorphScroll";
  });
}

// Rivals pass over a listing that asks more than twice what its kind is worth.
bool IsOverpriced(const Realm& realm, const Listing& listing) {
  const auto kind = FindById(realm.world.items, listing.itemBaseId);
  // With a base price of 100, an asking price of 200 is still accepted and 201 is not. A listing
  // of an unknown kind counts as overpriced.
  return !kind || listing.price > 2 * kind->basePrice;
}

// One piece of each kind of equipment, so that the market shows every kind of details.
void StockShowpieces(Realm& realm, const std::vector<Ref<Account>>& rivals) {
  int number = 0;
  for (const char* type : {"PrimalCore", "ManaCore", "MetaCrystal", "MorphScroll"}) {
    const auto kind = realm.world.ItemOfType(type);
    if (!kind || kind->listable != 1) continue;
    // The number moves on only for kinds that are really listed, so the pieces go round the rivals
    // in turn. The list of rivals must not be empty; StockMarket sees to that.
    Account& seller = *rivals[number++ % rivals.size()];
    const auto piece = NewPiece(realm, seller, *kind);
    if (kind->type == "PrimalCore") {
      SetMetadata(*piece, "Grade", "2", 2);
      if (!realm.world.enchants.empty()) {
        SetMetadata(*piece, "Enchant", realm.world.enchants.front()->type, realm.world.enchants.front()->factor);
      }
    } else if (kind->type == "ManaCore") {
      SetMetadata(*piece, "Grade", "1", 1);
    } else if (kind->type == "MetaCrystal") {
      // The item and its crystal data are separate records that share only their name.
      if (const auto meta = FindBy(realm.world.metaBases, &MetaBaseObj::name, kind->name)) {
        RollTraits(realm, *piece, *meta);
        // RollTraits has just made this list, so it can be read without a test.
        for (const auto& entry : piece->ItemMetadatas->items) entry->factor = std::round(entry->factor);
      }
    } else if (!realm.world.scrolls.empty()) {
      SetMetadata(*piece, "Part", realm.world.scrolls.front()->partId, 0);
    }
    // The lower bound gives a kind with no base price an asking price too.
    ListItem(realm, seller, piece->id, std::max(kind->basePrice, MIN_PRICE_DELTA), 1);
  }
}

}  // namespace

bool HasEnded(const Realm& realm, const Listing& listing) {
  return listing.status == LISTED && realm.Now() >= listing.endDate;
}

// Goes by price, not by time. Each new bid must beat the last, so the highest is also the newest.
// Null means that nobody has bid.
Ref<Bid> LatestBid(const Realm& realm, const Listing& listing) {
  Ref<Bid> latest;
  for (const auto& bid : realm.state.bids) {
    if (bid->marketplaceItemId == listing.id && (!latest || bid->price > latest->price)) latest = bid;
  }
  return latest;
}

// The first bid may equal the asking price; only later ones must add the step.
int LowestNextBid(const Realm& realm, const Listing& listing) {
  const auto latest = LatestBid(realm, listing);
  return latest ? latest->price + MIN_PRICE_DELTA : listing.price;
}

// All checks come before the first change, so a refused listing leaves the seller and the market
// as they were.
Ref<Listing> ListItem(Realm& realm, Account& seller, const std::string& accountItemId, int price, int quantity) {
  const auto stack = Required(FindById(seller.accountItems, accountItemId), "That is not your item.");
  const auto kind = Required(FindById(realm.world.items, stack->accountItemItemBaseId), "That item is unknown.");
  Require(kind->listable == 1, "That item cannot be sold on the market.");
  Require(price >= 1 && price <= MAX_LISTING_PRICE, "Ask between 1 and 1,000,000,000 gems.");
  Require(quantity >= 1 && stack->GetAvailableQuantity() >= quantity, "You hold fewer of those that are not on sale.");
  Require(!IsWorn(seller, stack->id), "Take that out of your teams first.");
  // An auction whose time is up still takes a place until it is marked sold or returned.
  const auto running = std::ranges::count_if(realm.state.listings, [&](const auto& listing) {
    return listing->sellerId == seller.id && !listing->sold && !listing->returned;
  });
  Require(running < seller.listLimit, "You have as many listings as you may.");

  // The goods stay in the seller's stack and are only marked as on sale. That mark lowers the
  // available quantity and makes OwnPiece refuse the stack.
  stack->quantityOnSale += quantity;
  const auto listing = MakeRef<Listing>();
  listing->id = realm.NewId("listing");
  listing->itemBaseId = kind->id;
  listing->createdDate = realm.Now();
  listing->endDate = realm.Now() + LISTING_LENGTH_MS;
  listing->quantity = quantity;
  listing->price = price;
  listing->status = LISTED;
  listing->itemType = kind->type;
  listing->listType = LISTED;
  listing->sellerId = seller.id;
  listing->accountItemId = stack->id;
  realm.state.listings.push_back(listing);
  return listing;
}

namespace {

// Does no checking: the caller makes sure that the price is high enough and the bidder can pay.
// The time is passed in because a rival's bid may be dated earlier than now.
Ref<Bid> RecordBid(Realm& realm, Account& bidder, Listing& listing, int price, std::int64_t at) {
  // This must come before the new bid is stored, or LatestBid would find the new bid itself. Only
  // the status of the earlier bid changes here; no gems move.
  if (const auto previous = LatestBid(realm, listing)) previous->status = BID_OUTBID;
  bidder.gemAmount -= price;
  const auto bid = MakeRef<Bid>();
  bid->id = realm.NewId("bid");
  bid->price = price;
  bid->status = BID_LEADS;
  bid->timestamp = at;
  bid->accountWalletId = bidder.id;
  bid->marketplaceItemId = listing.id;
  realm.state.bids.push_back(bid);
  ++listing.bidCount;
  return bid;
}

}  // namespace

Ref<Bid> PlaceBid(Realm& realm, Account& bidder, Listing& listing, int price) {
  Require(!HasEnded(realm, listing) && !listing.returned, "That auction has ended.");
  Require(listing.sellerId != bidder.id, "You cannot bid on your own listing.");
  Require(price >= LowestNextBid(realm, listing), "Bid at least the lowest next bid.");
  Require(bidder.gemAmount >= price, "Not enough gems.");
  return RecordBid(realm, bidder, listing, price, realm.Now());
}

// A rival bids at the moment its patience ran out, as long as the auction was still running then, so that a clock
// that jumps ahead finds the same market as one that crept.
void TendMarket(Realm& realm) {
  for (const auto& listing : realm.state.listings) {
    if (listing->returned) continue;
    const auto latest = LatestBid(realm, *listing);
    // Patience counts from the latest bid, or from the listing's creation when there is none.
    const std::int64_t since = latest ? latest->timestamp : listing->createdDate;
    const std::int64_t at = since + RIVAL_PATIENCE_MS;
    // With no bids the seller stands in as leader, so a player's fresh listing draws a rival while
    // a rival's own listing does not.
    const std::string leader = latest ? latest->accountWalletId : listing->sellerId;
    // Rivals answer players only, and only so often: a player who bids again can win.
    if (!IsPlayer(realm, leader) || listing->bidCount >= 3 || realm.Now() < at || at >= listing->endDate) continue;
    // The asking price matters only for the opening bid; once somebody has bid, rivals follow
    // whatever the price.
    if (!latest && IsOverpriced(realm, *listing)) continue;
    const auto rival = OtherRival(realm, {listing->sellerId, leader});
    if (!rival) continue;
    const int price = LowestNextBid(realm, *listing);
    // Tops the rival up to the exact price so that its balance cannot go below zero: with 40 gems
    // and a price of 100 it is set to 100 and then pays all of it.
    rival->gemAmount = std::max(rival->gemAmount, price);
    // PlaceBid will not do here, because it refuses ended auctions and dates each bid now.
    RecordBid(realm, *rival, *listing, price, at);
  }
}

void StockMarket(Realm& realm) {
  if (!realm.state.listings.empty()) return;
  const auto kinds = TradedKinds(realm);
  const auto rivals = Rivals(realm);
  // Two rivals are the least that works, since the bidder is the one next to the seller in the
  // list and must be someone else.
  if (kinds.empty() || rivals.size() < 2) return;
  for (int number = 0; number < STOCKED_LISTINGS; ++number) {
    Account& seller = *rivals[number % rivals.size()];
    const auto& kind = kinds[number % kinds.size()];
    // Gives the seller the unit that is listed next. When a rival meets the same kind again, the
    // unit joins its earlier stack.
    Grant(realm, seller).Item(kind, 1);
    const auto stack = FindBy(seller.accountItems, &AccountItemObj::accountItemItemBaseId, kind->id);
    if (!stack) continue;
    const auto listing = ListItem(realm, seller, stack->id, kind->basePrice, 1);
    // Spreads the ends over one, two and three lengths, so the auctions do not all close together:
    // number 4 runs for two.
    listing->endDate = realm.Now() + LISTING_LENGTH_MS * (1 + number % 3);
    // Odd numbers open with a bid at the asking price, so half of the stock starts with a leader.
    if (number % 2 == 0) continue;
    Account& bidder = *rivals[(number + 1) % rivals.size()];
    bidder.gemAmount = std::max(bidder.gemAmount, kind->basePrice);
    PlaceBid(realm, bidder, *listing, kind->basePrice);
  }
  StockShowpieces(realm, rivals);
}

// Builds listings for stacks that are already marked as on sale. ListItem would not fit, as it
// would reserve the same goods a second time.
void ListHeldGoods(Realm& realm, Account& seller) {
  bool first = true;
  for (const auto& stack : seller.accountItems) {
    const auto kind = FindById(realm.world.items, stack->accountItemItemBaseId);
    if (stack->quantityOnSale <= 0 || !kind) continue;
    const auto listing = MakeRef<Listing>();
    listing->id = realm.NewId("listing");
    listing->itemBaseId = kind->id;
    listing->createdDate = realm.Now() - LISTING_LENGTH_MS / 2;
    // The first listing is halfway through its time, while the rest ended a millisecond ago.
    listing->endDate = first ? realm.Now() + LISTING_LENGTH_MS / 2 : realm.Now() - 1;
    listing->quantity = stack->quantityOnSale;
    // Three times the base price is above what IsOverpriced allows, so TendMarket leaves the ended
    // listings without a rival's bid.
    listing->price = std::max(1, kind->basePrice) * (first ? 1 : 3);
    listing->status = LISTED;
    listing->itemType = kind->type;
    listing->listType = LISTED;
    listing->sellerId = seller.id;
    listing->accountItemId = stack->id;
    realm.state.listings.push_back(listing);
    first = false;
  }
}

Ref<MarketplaceItemObj> ListingView(const Realm& realm, const Listing& listing) {
  // Copies only the MarketplaceItemObj part, so whatever Listing adds to it stays on the server.
  auto view = MakeRef<MarketplaceItemObj>(static_cast<const MarketplaceItemObj&>(listing));
  view->ItemBase = FindById(realm.world.items, listing.itemBaseId);
  if (const auto seller = realm.FindAccount(listing.sellerId)) {
    view->AccountWallet = MiniView(*seller);
    if (const auto stack = FindById(seller->accountItems, listing.accountItemId)) {
      view->AccountItem = ItemView(realm.world, *stack);
    }
  }
  // If the seller or the stack can no longer be found, an item built from the listing itself fills
  // the gap, with the kind and quantity but no metadata.
  if (!view->AccountItem) {
    view->AccountItem = MakeRef<AccountItemObj>();
    view->AccountItem->accountItemItemBaseId = listing.itemBaseId;
    view->AccountItem->ItemBase = view->ItemBase;
    view->AccountItem->quantity = listing.quantity;
  }
  if (const auto latest = LatestBid(realm, listing)) {
    view->latestBid = MakeRef<MarketplaceItemBidMiniObj>(static_cast<const MarketplaceItemBidMiniObj&>(*latest));
    if (const auto bidder = realm.FindAccount(latest->accountWalletId))
      view->latestBid->AccountWallet = MiniView(*bidder);
  }
  return view;
}

Ref<MarketplaceItemBidObj> BidView(const Realm& realm, const Bid& bid, bool withListing) {
  auto view = MakeRef<MarketplaceItemBidObj>();
  // Assigns just the base part of the view; the listing is filled in below and only on request.
  static_cast<MarketplaceItemBidMiniObj&>(*view) = bid;
  if (const auto bidder = realm.FindAccount(bid.accountWalletId)) view->AccountWallet = MiniView(*bidder);
  if (withListing) {
    if (const auto listing = FindById(realm.state.listings, bid.marketplaceItemId)) {
      view->MarketplaceItem = ListingView(realm, *listing);
    }
  }
  return view;
}

}  // namespace wendle::devserver
