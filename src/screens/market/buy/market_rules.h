// What the marketplace's screens read of a listing and a bid: whether it has bids or has ended, and what a bid
// cell says.
#pragma once

#include <cstdint>
#include <string>

namespace wendle {

struct MarketplaceItemBidObj;
struct MarketplaceItemObj;

namespace MarketRules {

inline constexpr int LISTED = 1;
inline constexpr int BID_OUTBID = 2;
inline constexpr int BID_COLLECTED = 3;

bool HasBids(const MarketplaceItemObj& listing);
// Only a listing of status 1 ends; any other runs on.
bool HasEnded(const MarketplaceItemObj& listing, std::int64_t now);
// "Bid Leading", "Bid Won", "Bid Lost" or "Collected": before the end by the time alone.
std::string BidState(const MarketplaceItemBidObj& bid, std::int64_t now);
// A lost or a won bid can be collected.
bool IsCollectable(const std::string& state);
// "[Latest Bid: 300 Gem by Ann]" or "[No Bids]".
std::string LatestBidText(const MarketplaceItemObj& listing, const char* none);
// The least that the next bid may offer.
int LowestNextBid(const MarketplaceItemObj& listing);

}  // namespace MarketRules
}  // namespace wendle
