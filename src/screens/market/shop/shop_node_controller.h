// One offer in the shop's grid: what it sells, for how much, its countdown and how much of today's limit is left.
#pragma once

#include "base/ref.h"
#include "engine/nodes/component.h"

namespace wendle {

// Holds one offer card's widgets and the offer it shows. BuildShopNode sets the widget pointers,
// SetOffer fills the widgets and keeps the offer, its item and the account's record, and
// SelectOffer passes the choice on to the ShopController. The pointers are used unchecked, so they
// have to be set before SetOffer.
class Button;
class Label;
class Picture;
class ShopController;
struct AccountOfferObj;
struct ItemBaseObj;
struct OfferBaseObj;

class ShopNodeController final : public Component {
 public:
  Button* button = nullptr;
  Picture* itemImage = nullptr;
  Label* nameText = nullptr;
  Label* priceText = nullptr;
  Label* quantityText = nullptr;
  Label* dailyLimitText = nullptr;
  Picture* shardPriceImage = nullptr;
  Picture* gemPriceImage = nullptr;
  Node* timerRoot = nullptr;
  Label* timerText = nullptr;

  void SetOffer(ShopController& controller, Ref<const OfferBaseObj> offer, Ref<AccountOfferObj> accountOffer);
  void SelectOffer();

  const Ref<const OfferBaseObj>& Offer() const { return offerRef_; }
  int MaxQuantity() const { return maxQuantity_; }

 private:
  void ShowGoods(const OfferBaseObj& offer, bool owned);
  void ShowTimer(const OfferBaseObj& offer);
  void ShowDailyLimit(const OfferBaseObj& offer, bool owned);

  Handle<ShopController> controller_;
  Ref<const OfferBaseObj> offerRef_;
  // Null when the catalogue lacks the item; an empty item for shard and icon offers.
  Ref<const ItemBaseObj> itemBaseRef_;
  Ref<AccountOfferObj> accountOfferRef_;
  // Can be 0 or less once today's limit is used up.
  int maxQuantity_ = 100;
};

ShopNodeController& BuildShopNode(Node& parent);

}  // namespace wendle
