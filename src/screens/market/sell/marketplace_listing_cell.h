// One row of the sell screen's Listing tab: one of the player's own listings, with its item, its price or latest bid,
// the time left or how it ended, and the buttons for its bids, for relisting it and for collecting it.
#pragma once

#include "base/handle.h"
#include "base/ref.h"
#include "engine/nodes/component.h"

namespace wendle {

class FadeGroup;
class InlineBusyTarget;
class Label;
class MarketplaceSellController;
class Picture;
struct AccountItemObj;
struct ItemBaseObj;
struct MarketplaceItemObj;

class MarketplaceListingItemNodeController final : public Component {
 public:
  static constexpr float WIDTH = 1500;
  static constexpr float HEIGHT = 150;
  static constexpr float DISABLED_ALPHA = 0.8f;

  FadeGroup* rootGroup = nullptr;
  Picture* rankBorder = nullptr;
  Picture* itemImage = nullptr;
  Label* nameText = nullptr;
  Label* priceText = nullptr;
  Node* timerRoot = nullptr;
  Label* timerText = nullptr;
  Node* statusRoot = nullptr;
  Label* statusText = nullptr;
  Label* viewBidsText = nullptr;
  Node* viewBidsButton = nullptr;
  Node* collectButton = nullptr;
  Node* relistButton = nullptr;

  // Without a listing, or one whose item or kind is missing, the cell stays invisible and deaf.
  void SetItem(MarketplaceSellController& marketplaceSellController, const Ref<MarketplaceItemObj>& marketplaceItemRef);

  void ViewBids();
  void RelistItem();
  void CollectItem();

  const Ref<MarketplaceItemObj>& Listing() const { return marketplaceItemRef_; }

 private:
  void OnCreated() override;
  void Reset();

  Handle<MarketplaceSellController> sell_;
  Ref<MarketplaceItemObj> marketplaceItemRef_;
  Ref<AccountItemObj> accountItemRef_;
  Ref<const ItemBaseObj> itemBaseRef_;
  Handle<InlineBusyTarget> viewBidsBusy_;
  Handle<InlineBusyTarget> collectBusy_;
  Handle<InlineBusyTarget> relistBusy_;
};

// "MyListing", with "Button_ViewBids", "Button_Relist" and "Button_Collect".
MarketplaceListingItemNodeController& BuildMarketplaceListingCell(Node& parent);

}  // namespace wendle
