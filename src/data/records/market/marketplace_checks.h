// Whether a listing or a bid of the marketplace, as it was read, is whole and consistent: every field that its cell,
// its Bid and its popup read holds what one can hold, and agrees with the others. A listing that fails is not offered.
#pragma once

#include <vector>

#include "base/ref.h"

namespace wendle {

struct AccountWalletMiniObj;
struct MarketplaceItemBidMiniObj;
struct MarketplaceItemBidObj;
struct MarketplaceItemObj;

namespace MarketplaceChecks {

// Far beyond any stack that a player holds or puts up for sale.
inline constexpr int MOST_OF_A_KIND = 1'000'000;
// Far beyond the bids that one listing draws in its day.
inline constexpr int MOST_BIDS = 1'000'000;
// The server's codes for the state of a listing or a bid are a few small numbers; what they mean is its own.
inline constexpr int MOST_STATUS = 99;

// A player named by an id, with a name that can be drawn on one line.
bool IsNamed(const Ref<AccountWalletMiniObj>& account);
// A bid offers a price, is named to the server when it is collected, and has a state.
bool IsSound(const MarketplaceItemBidMiniObj& bid);
// Its item, its seller, its price, quantity and state, its bids and its end, each of them there and agreeing with the
// others: the latest bid is named, by a named bidder, at no less than the price.
bool IsSound(const MarketplaceItemObj& listing);
// The bids that a listing's history lists tell what the listing says of them: none when it has no bids, and else none
// above its latest bid or below its price.
bool AgreesWithBids(const MarketplaceItemObj& listing, const std::vector<Ref<MarketplaceItemBidObj>>& bids);

}  // namespace MarketplaceChecks
}  // namespace wendle
