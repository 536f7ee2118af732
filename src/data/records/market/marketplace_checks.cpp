/*
 * Judges marketplace records by plain true or false, without changing or logging them. For a
 * listing, `IsSound` tests the listing's own fields first and then asks the helpers about the
 * stack, the seller and the latest bid, each testing a Ref before reading through it.
 * `AgreesWithBids` stands apart: it compares a listing with a list of bids and does not repeat the
 * checks of `IsSound`.
 */
#include "data/records/market/marketplace_checks.h"

#include <algorithm>

#include "base/utf8.h"
#include "data/catalogue/item_records.h"
#include "data/records/market/marketplace.h"

namespace wendle::MarketplaceChecks {
namespace {

bool IsShownName(const std::string& name) { return !name.empty() && !HasControlCharacter(name); }

bool IsState(int status) { return status >= 0 && status <= MOST_STATUS; }

bool IsSoundLatestBid(const MarketplaceItemObj& listing) {
  const auto& bid = listing.latestBid;
  // A missing bid is fine with a count of 0, but a count of 3 without a latest bid fails.
  if (!bid) return listing.bidCount == 0;
  // `IsNamed` has to come before the last comparison, as it proves `AccountWallet` non-null. At a
  // listing price of 500, a latest bid of 500 passes and one of 499 fails.
  return IsSound(*bid) && listing.bidCount >= 1 && bid->price >= listing.price && IsNamed(bid->AccountWallet) &&
         bid->accountWalletId == bid->AccountWallet->id;
}

// The stack on sale is of the listing's kind, which the bid cells look up by the listing's own id of it.
bool IsSoundStack(const MarketplaceItemObj& listing) {
  const auto& item = listing.AccountItem;
  if (!item || !item->ItemBase || item->GetItemBaseId() != listing.itemBaseId) return false;
  return IsShownName(item->ItemBase->name) && item->quantity >= 1 && item->quantity <= MOST_OF_A_KIND;
}

}  // namespace

bool IsNamed(const Ref<AccountWalletMiniObj>& account) {
  return account && !account->id.empty() && IsShownName(account->nickname);
}

bool IsSound(const MarketplaceItemBidMiniObj& bid) { return !bid.id.empty() && bid.price > 0 && IsState(bid.status); }

bool IsSound(const MarketplaceItemObj& listing) {
  if (listing.id.empty() || listing.itemBaseId.empty() || !listing.ItemBase) return false;
  if (listing.ItemBase->id != listing.itemBaseId) return false;
  if (listing.price <= 0 || listing.endDate <= 0 || !IsState(listing.status)) return false;
  if (listing.quantity < 1 || listing.quantity > MOST_OF_A_KIND) return false;
  if (listing.bidCount < 0 || listing.bidCount > MOST_BIDS) return false;
  return IsSoundStack(listing) && IsNamed(listing.AccountWallet) && IsSoundLatestBid(listing);
}

bool AgreesWithBids(const MarketplaceItemObj& listing, const std::vector<Ref<MarketplaceItemBidObj>>& bids) {
  const bool listed = std::ranges::any_of(bids, [](const auto& bid) { return bid != nullptr; });
  // With one side missing, the two agree only if both are. A list of nothing but null entries
  // counts as no bids. Past this line `latestBid` can be read.
  if (!listing.latestBid || !listed) return !listing.latestBid && !listed;
  return std::ranges::all_of(bids, [&](const auto& bid) {
    // Null entries are passed over. With a price of 100 and a latest bid of 150, bids of 100 and
    // 150 pass and one of 151 fails.
    return !bid || (bid->price >= listing.price && bid->price <= listing.latestBid->price);
  });
}

}  // namespace wendle::MarketplaceChecks
