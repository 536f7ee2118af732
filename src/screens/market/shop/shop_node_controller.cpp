/*
 * Fills one offer card from the catalogue's offer and the account's record of it. SetOffer stores
 * both, looks up the item and settles ownership, then draws the goods, the timer and the daily
 * limit; those steps read the stored refs, so the refs come first. ShowDailyLimit also sets
 * maxQuantity_, which a click hands to the ShopController with the offer and the item. Time and
 * limit are worked out when SetOffer runs and do not move on between calls.
 */
#include "screens/market/shop/shop_node_controller.h"

#include "base/date_util.h"
#include "base/format.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/account/account_wallet.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "screens/market/shop/offer_helper.h"
#include "screens/market/shop/shop_controller.h"
#include "screens/market/shop/shop_rules.h"
#include "session/resource_helper.h"
#include "widgets/theme/theme.h"

namespace wendle {
namespace {

constexpr auto OWNED = "Owned";

// An empty item for offers that sell no catalogue item. It is not null, so a null itemBaseRef_ is
// left to mean an item that the catalogue lacks.
const Ref<const ItemBaseObj>& NoItem() {
  static const Ref<const ItemBaseObj> none = MakeRef<const ItemBaseObj>();
  return none;
}

}  // namespace

// The offer must not be null, as it is read unchecked. The account's record may be: it then counts
// as nothing bought today, and the ownership test looks for the cached one.
void ShopNodeController::SetOffer(ShopController& controller, Ref<const OfferBaseObj> offer,
                                  Ref<AccountOfferObj> accountOffer) {
  controller_ = controller;
  offerRef_ = std::move(offer);
  accountOfferRef_ = std::move(accountOffer);
  const bool inShards = ShopRules::IsPricedInShards(*offerRef_);
  // Set before ShowGoods, which switches off both icons for an owned offer; in the other order an
  // owned card would get its currency icon back.
  shardPriceImage->GetNode().SetActive(inShards);
  gemPriceImage->GetNode().SetActive(!inShards);

  const bool isGoods = offerRef_->type != "Shard" && offerRef_->type != "Icon";
  itemBaseRef_ = isGoods ? ZiboDatabaseHelper::GetItemBaseById(offerRef_->offerBaseItemBaseId) : NoItem();
  const bool owned = ShopRules::IsOfferAlreadyOwned(offerRef_, itemBaseRef_, accountOfferRef_);
  ShowGoods(*offerRef_, owned);
  ShowTimer(*offerRef_);
  ShowDailyLimit(*offerRef_, owned);
}

void ShopNodeController::SelectOffer() {
  PlayClick();
  if (controller_) controller_->SelectOffer(offerRef_, itemBaseRef_, maxQuantity_);
}

void ShopNodeController::ShowGoods(const OfferBaseObj& offer, bool owned) {
  quantityText->SetText("");
  priceText->SetText(FormatCount(offer.price));
  // A shard pack has its amount in the name, so the quantity stays blank and the owned marking
  // below is skipped.
  if (offer.type == "Shard") {
    itemImage->SetPath(ResourceHelper::LoadItemSprite("Shard"));
    nameText->SetText(Format("{0:N0} Shards", offer.shardQuantity));
    return;
  }
  if (offer.type == "Icon") {
    const auto icon = ZiboDatabaseHelper::GetProfileIconById(offer.profileIconId);
    nameText->SetText(icon ? icon->name : "");
    itemImage->SetPath(ResourceHelper::LoadProfileIconSprite(offer.profileIconId));
  } else {
    // An offer of an item that the catalogue lacks shows blank, and stays unsellable.
    nameText->SetText(itemBaseRef_ ? itemBaseRef_->name : "");
    itemImage->SetPath(ResourceHelper::LoadItemSprite(itemBaseRef_));
    quantityText->SetText(Format("x{0:N0}", offer.quantity));
  }
  if (owned) {
    priceText->SetText(OWNED);
    shardPriceImage->GetNode().SetActive(false);
    gemPriceImage->GetNode().SetActive(false);
  }
}

void ShopNodeController::ShowTimer(const OfferBaseObj& offer) {
  const std::int64_t now = DateUtil::GetCurrentUnixTimestamp();
  if (!OfferHelper::HasExpiry(offer, now)) return;
  // An end date equal to now already counts as over, which hides the timer.
  const bool ahead = offer.endDate > now;
  timerRoot->SetActive(ahead);
  if (ahead) timerText->SetText(DateUtil::GetDurationShort(DateUtil::TimeUntil(offer.endDate)));
}

void ShopNodeController::ShowDailyLimit(const OfferBaseObj& offer, bool owned) {
  const bool sellable = offer.type == "Shard" || offer.type == "Icon" || itemBaseRef_ != nullptr;
  // A limit of 0 or less means no limit, and the quantity falls back to the default of 100.
  if (offer.dailyLimit < 1) {
    maxQuantity_ = ShopRules::DEFAULT_MAX_QUANTITY;
    dailyLimitText->SetText("");
    button->SetInteractable(sellable && !owned);
    return;
  }
  const int bought = ShopRules::UnitsBoughtToday(accountOfferRef_, DateUtil::GetCurrentUnixTimestamp());
  dailyLimitText->SetText(Format("Daily {0:N0}/{1:N0}", bought, offer.dailyLimit));
  // With a limit of 5 and 3 bought today, 2 are left. At 5 bought it is 0, and the test for at
  // least 1 turns the button off, as it would for a negative rest.
  maxQuantity_ = offer.dailyLimit - bought;
  button->SetInteractable(sellable && maxQuantity_ >= 1 && !owned);
}

}  // namespace wendle
