// The marketplace between players: listings that end on the realm's clock, bids that hold their gems, and the rival
// traders who list their own goods and bid against the players.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ref.h"
#include "devserver/core/account.h"
#include "devserver/core/realm.h"
#include "devserver/core/state.h"

namespace wendle::devserver {

inline constexpr int LISTED = 1;
inline constexpr int BID_LEADS = 1;
inline constexpr int BID_OUTBID = 2;
inline constexpr int BID_COLLECTED = 3;
// The least step by which a bid must beat the one before it.
inline constexpr int MIN_PRICE_DELTA = 100;
inline constexpr std::int64_t LISTING_LENGTH_MS = 24 * 3'600'000LL;
// How long a rival trader waits before bidding on a player's listing, or outbidding a player.
inline constexpr std::int64_t RIVAL_PATIENCE_MS = 3'600'000LL;
inline constexpr int MAX_LISTING_PRICE = 1'000'000'000;

bool HasEnded(const Realm& realm, const Listing& listing);
Ref<Bid> LatestBid(const Realm& realm, const Listing& listing);
// The least that a new bid may offer.
int LowestNextBid(const Realm& realm, const Listing& listing);

// Rival traders act on the time that has passed: they bid on the players' listings and outbid the players.
void TendMarket(Realm& realm);
// Puts some of the rivals' goods on sale when the market is empty.
void StockMarket(Realm& realm);
// Gives each stack that a player's world holds on sale its listing: the first still running, the others ended
// without bids at a price that the rivals pass over, so that they are there to be relisted or taken back.
void ListHeldGoods(Realm& realm, Account& seller);

Ref<Listing> ListItem(Realm& realm, Account& seller, const std::string& accountItemId, int price, int quantity);
Ref<Bid> PlaceBid(Realm& realm, Account& bidder, Listing& listing, int price);

// What the replies carry: the listing with its item, its kind, its seller and its latest bid.
Ref<MarketplaceItemObj> ListingView(const Realm& realm, const Listing& listing);
Ref<MarketplaceItemBidObj> BidView(const Realm& realm, const Bid& bid, bool withListing);

}  // namespace wendle::devserver
