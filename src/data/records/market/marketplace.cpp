/*
 * Copies the fields that bidding moves from one copy of a listing to another without comparing
 * ids, so the caller must pair the two.
 */
#include "data/records/market/marketplace.h"

namespace wendle {

void MarketplaceItemObj::mergeNew(const MarketplaceItemObj& other) {
  latestBid = other.latestBid;
  endDate = other.endDate;
  bidCount = other.bidCount;
  status = other.status;
}

}  // namespace wendle
