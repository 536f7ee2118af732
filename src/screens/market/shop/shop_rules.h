// What the shop reads of the account: units bought today, ownership, the cap of one purchase and its total.
#pragma once

#include <cstdint>

#include "base/ref.h"

namespace wendle {

struct AccountOfferObj;
struct ItemBaseObj;
struct OfferBaseObj;

namespace ShopRules {

inline constexpr int DEFAULT_MAX_QUANTITY = 100;

// The record's count when its last purchase lies on or after today's start in UTC, else 0.
int UnitsBoughtToday(const Ref<AccountOfferObj>& accountOffer, std::int64_t now);
// An icon the account has; an artifact it holds, or without a daily limit has bought. `accountOffer` may be absent:
// the cached record is looked up then.
bool IsOfferAlreadyOwned(const Ref<const OfferBaseObj>& offer, const Ref<const ItemBaseObj>& item,
                         Ref<AccountOfferObj> accountOffer);
// Icons and artifacts sell one at a time.
int PurchaseCap(const OfferBaseObj& offer, const ItemBaseObj& item, int maxQuantity);
// In 64 bits, so that no price and count wrap round to a small or negative total.
std::int64_t TotalPrice(const OfferBaseObj& offer, int quantity);
// The balance of the offer's currency: shards for "Shard", gems for anything else.
std::int64_t Balance(const OfferBaseObj& offer);
bool IsPricedInShards(const OfferBaseObj& offer);
bool IsSeasonPass(const OfferBaseObj& offer, const ItemBaseObj& item);
// Artifacts and season passes change the account beyond what a purchase reply carries.
bool NeedsFullReload(const OfferBaseObj& offer, const ItemBaseObj& item);

}  // namespace ShopRules
}  // namespace wendle
