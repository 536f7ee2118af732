// The replies of the marketplace.
#pragma once

#include <vector>

#include "base/record.h"
#include "base/ref.h"
#include "data/records/envelopes.h"
#include "data/records/market/marketplace.h"

namespace wendle {

struct GenericMarketplaceItemResponseData {
  Ref<MarketplaceItemObj> marketplaceItem;
  RECORD_FIELDS(marketplaceItem)
};
using GenericMarketplaceItemResponse = DataReply<GenericMarketplaceItemResponseData>;

struct GenericMarketplaceItemBidResponseData {
  Ref<MarketplaceItemBidObj> marketplaceItemBid;
  RECORD_FIELDS(marketplaceItemBid)
};
using GenericMarketplaceItemBidResponse = DataReply<GenericMarketplaceItemBidResponseData>;

using GetMarketplaceItemsResponse = ListReply<MarketplaceItemObj>;
using GetMarketplaceItemHistoryResponse = ListReply<MarketplaceItemAuditObj>;

struct GetMarketplaceItemBidsResponse : Reply {
  std::vector<Ref<MarketplaceItemBidObj>> data;
  Ref<MarketplaceItemObj> marketplaceItem;
  RECORD_FIELDS_AFTER(Reply, data, marketplaceItem)
};

}  // namespace wendle
