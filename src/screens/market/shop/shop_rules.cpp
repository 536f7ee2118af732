/*
 * Works out prices, purchase caps and ownership from the records of the offer, the item and the
 * account. The functions keep no state: ownership and balance read the session, and the others
 * depend on their arguments alone.
 */
#include "screens/market/shop/shop_rules.h"

#include "base/date_util.h"
#include "data/catalogue/item_records.h"
#include "data/records/account/account_wallet.h"
#include "session/zibo_session_helper.h"

namespace wendle::ShopRules {
namespace {

constexpr auto ARTIFACT = "Artifact";

}  // namespace

int UnitsBoughtToday(const Ref<AccountOfferObj>& accountOffer, std::int64_t now) {
  if (!accountOffer) return 0;
  // The second modulo keeps the time of day positive for a negative `now` as well: -1 gives
  // MS_PER_DAY - 1, so the day starts at -MS_PER_DAY.
  const std::int64_t todayStart = now - (now % MS_PER_DAY + MS_PER_DAY) % MS_PER_DAY;
  return accountOffer->lastPurchasedDate >= todayStart ? accountOffer->purchasedQuantity : 0;
}

bool IsOfferAlreadyOwned(const Ref<const OfferBaseObj>& offer, const Ref<const ItemBaseObj>& item,
                         Ref<AccountOfferObj> accountOffer) {
  if (!offer) return false;
  if (offer->type == "Icon") return ZiboSessionHelper::HasProfileIcon(offer->profileIconId);
  if (!item || item->category != ARTIFACT) return false;
  if (ZiboSessionHelper::GetAccountItemQuantityByItemBaseId(item->id) > 0) return true;
  // Under a daily limit an earlier purchase does not count as owning, so only the holding tested
  // above decides.
  if (offer->dailyLimit > 0) return false;
  if (!accountOffer) accountOffer = ZiboSessionHelper::FindAccountOffer(offer->id);
  return accountOffer && accountOffer->purchasedQuantity > 0;
}

int PurchaseCap(const OfferBaseObj& offer, const ItemBaseObj& item, int maxQuantity) {
  return item.category == ARTIFACT || offer.type == "Icon" ? 1 : maxQuantity;
}

std::int64_t TotalPrice(const OfferBaseObj& offer, int quantity) {
  // Widened before the product: 50,000,000 times 100 is 5,000,000,000, more than 32 bits hold.
  return static_cast<std::int64_t>(offer.price) * quantity;
}

bool IsPricedInShards(const OfferBaseObj& offer) { return offer.priceType == "Shard"; }

std::int64_t Balance(const OfferBaseObj& offer) {
  const AccountWalletObj& account = ZiboSessionHelper::GetAccountWallet().OrEmpty();
  return IsPricedInShards(offer) ? account.shardAmount : account.gemAmount;
}

bool IsSeasonPass(const OfferBaseObj& offer, const ItemBaseObj& item) {
  return item.type.starts_with("SeasonPass") || offer.type.starts_with("SeasonPass");
}

bool NeedsFullReload(const OfferBaseObj& offer, const ItemBaseObj& item) {
  return item.category == ARTIFACT || IsSeasonPass(offer, item);
}

}  // namespace wendle::ShopRules
