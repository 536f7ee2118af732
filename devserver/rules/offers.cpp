/*
 * Sells the shop's offers to an account. Purchase drives it all: it looks up the offer, makes its
 * checks, charges the shards or gems, books the units and then delivers through a Grant whose
 * receipt is the reply. The record that Book keeps on the account for each offer is what later
 * purchases are checked against, both for the daily limit and for ownership.
 */
#include "devserver/rules/offers.h"

#include <limits>

#include "base/date_util.h"
#include "base/lists.h"
#include "devserver/core/refusal.h"
#include "devserver/rules/inventory.h"

namespace wendle::devserver {
namespace {

// Null for shards and icons, which are no items, and also for an item id that the world does not
// have. Purchase tells these apart by the offer's type and refuses only the second.
Ref<const ItemBaseObj> KindSold(const Realm& realm, const OfferBaseObj& offer) {
  if (offer.type == "Shard" || offer.type == "Icon") return nullptr;
  return FindById(realm.world.items, offer.offerBaseItemBaseId);
}

bool IsArtifact(const Ref<const ItemBaseObj>& kind) { return kind && kind->category == "Artifact"; }

Ref<AccountOfferObj> RecordOf(const Account& account, const OfferBaseObj& offer) {
  return account.AccountOffers ? account.AccountOffers->GetAccountOfferByOfferBaseId(offer.id) : nullptr;
}

void Book(Realm& realm, Account& account, const OfferBaseObj& offer, int units) {
  if (!account.AccountOffers) account.AccountOffers = MakeRef<AccountOfferObjList>();
  Ref<AccountOfferObj> record = RecordOf(account, offer);
  if (!record) {
    record = MakeRef<AccountOfferObj>(AccountOfferObj{.id = realm.NewId("offer"), .offerBaseId = offer.id});
    account.AccountOffers->items.push_back(record);
  }
  // The count has to be read before the date below is overwritten, because the old date decides
  // whether it still stands. With 3 units bought yesterday and 2 now, the record holds 2, not 5.
  record->purchasedQuantity = UnitsBoughtToday(realm, account, offer) + units;
  record->lastPurchasedDate = realm.Now();
}

// Relies on Purchase having made sure that the kind exists. An item offer of quantity 5 bought 3
// times hands over 15; an icon ignores the units, which Purchase caps at one.
void Deliver(Realm& realm, Account& account, const OfferBaseObj& offer, int units, Grant& grant) {
  if (offer.type == "Shard") return grant.Shards(offer.shardQuantity * units);
  if (offer.type == "Icon") return grant.ProfileIcon(offer.profileIconId);
  const auto kind = KindSold(realm, offer);
  grant.Item(kind, offer.quantity * units);
  // The pass opens the season's premium track, and auto battle with it.
  if (kind->type.starts_with("SeasonPass") && account.AccountStat) {
    AccountStatObj& stat = *account.AccountStat;
    stat.autoBattleEnabled = 1;
    stat.seasonPassEnabled = 1;
    stat.seasonPassEnableDate = realm.Now();
  }
}

}  // namespace

bool IsOnSale(const OfferBaseObj& offer, std::int64_t now) {
  // A date of zero or less leaves that side of the period open.
  if (offer.startDate > 0 && now < offer.startDate) return false;
  return offer.endDate <= 0 || offer.endDate >= now;
}

int UnitsBoughtToday(const Realm& realm, const Account& account, const OfferBaseObj& offer) {
  const auto record = RecordOf(account, offer);
  // Nothing resets the count at midnight. A record last touched before the day's first moment
  // simply reads as zero.
  if (!record || record->lastPurchasedDate < realm.Today() * MS_PER_DAY) return 0;
  return record->purchasedQuantity;
}

bool IsOwned(const Realm& realm, const Account& account, const OfferBaseObj& offer) {
  if (offer.type == "Icon") {
    return FindBy(account.accountProfileIcons, &AccountProfileIconObj::profileIconId, offer.profileIconId) != nullptr;
  }
  const auto kind = KindSold(realm, offer);
  if (!IsArtifact(kind)) return false;
  if (AvailableQuantity(account, *kind) > 0) return true;
  const auto record = RecordOf(account, offer);
  // Reads the stored quantity itself, not today's share, so a purchase on an earlier day counts
  // even when the artifact is no longer held.
  return offer.dailyLimit <= 0 && record && record->purchasedQuantity > 0;
}

GenericItemResponseData Purchase(Realm& realm, Account& account, const std::string& offerId, int units) {
  const auto offer = Required(FindById(realm.world.offers, offerId), "That offer is unknown.");
  Require(IsOnSale(*offer, realm.Now()), "That offer is not on sale.");
  const auto kind = KindSold(realm, *offer);
  Require(offer->type == "Shard" || offer->type == "Icon" || kind != nullptr, "That offer is unknown.");
  const int cap = offer->type == "Icon" || IsArtifact(kind) ? 1 : MAX_UNITS_PER_PURCHASE;
  Require(units >= 1 && units <= cap, "You cannot buy that many at once.");
  Require(!IsOwned(realm, account, *offer), "You own that already.");
  if (offer->dailyLimit > 0) {
    // The limit itself may be reached: with a limit of 5 and 3 bought today, 2 more pass and 3 are
    // refused.
    Require(UnitsBoughtToday(realm, account, *offer) + units <= offer->dailyLimit, "Today's limit is reached.");
  }

  // Multiplied in 64 bits, since a price of 50,000,000 times 100 units is more than an int holds.
  // The bound on the next line then lets the total be cast back to int without loss.
  const std::int64_t total = static_cast<std::int64_t>(offer->price) * units;
  Require(offer->price >= 0 && total <= std::numeric_limits<int>::max(), "That offer is unknown.");
  const bool inShards = offer->priceType == "Shard";
  Require((inShards ? account.shardAmount : account.gemAmount) >= total,
          inShards ? "Not enough shards." : "Not enough gems.");
  // The checks come before this first change, so that what they refuse leaves balances and records
  // as they were.
  if (inShards) {
    SpendShards(account, static_cast<int>(total));
  } else {
    SpendGems(account, static_cast<int>(total));
  }
  Book(realm, account, *offer, units);
  Grant grant(realm, account);
  Deliver(realm, account, *offer, units, grant);
  return grant.Receipt();
}

}  // namespace wendle::devserver
