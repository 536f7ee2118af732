/*
 * Derives what the market screens say and allow from a listing or a bid, with the current time
 * passed in by the caller. HasBids guards the reads of latestBid in the functions below.
 */
#include "screens/market/buy/market_rules.h"

#include "base/format.h"
#include "base/numbers.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/market/marketplace.h"

namespace wendle::MarketRules {

bool HasBids(const MarketplaceItemObj& listing) { return listing.latestBid && !listing.latestBid->id.empty(); }

bool HasEnded(const MarketplaceItemObj& listing, std::int64_t now) {
  return listing.status == LISTED && now >= listing.endDate;
}

std::string BidState(const MarketplaceItemBidObj& bid, std::int64_t now) {
  // The stored status goes before the clock, so an outbid bid reads as lost even while the listing
  // still runs.
  if (bid.status == BID_OUTBID) return "Bid Lost";
  if (bid.status == BID_COLLECTED) return "Collected";
  const std::int64_t end = bid.MarketplaceItem ? bid.MarketplaceItem->endDate : 0;
  return now < end ? "Bid Leading" : "Bid Won";
}

// Compares with the exact texts that BidState returns, so both must change together.
bool IsCollectable(const std::string& state) { return state == "Bid Lost" || state == "Bid Won"; }

std::string LatestBidText(const MarketplaceItemObj& listing, const char* none) {
  if (!HasBids(listing)) return none;
  const std::string bidder = listing.latestBid->AccountWallet ? listing.latestBid->AccountWallet->nickname : "";
  return Format("[Latest Bid: {0:N0} Gem by {1}]", listing.latestBid->price, bidder);
}

// With a latest bid of 300 and a step of 10 this gives 310; without bids, the listing's own price
// is enough.
int LowestNextBid(const MarketplaceItemObj& listing) {
  return HasBids(listing) ? SaturatingAdd(listing.latestBid->price, ZiboDatabaseHelper::GetMinPriceDelta())
                          : listing.price;
}

}  // namespace wendle::MarketRules
