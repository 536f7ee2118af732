// The bid popup: a listing's item with its details, its seller, latest bid and time left, beside its bid history, and
// a price to bid.
#pragma once

#include "base/ref.h"
#include "engine/nodes/component.h"
#include "engine/routines/routine.h"
#include "screens/market/buy/marketplace_buy_controller.h"
#include "screens/market/details/market_item_details.h"

namespace wendle {

class Label;
class Picture;
class MarketplaceBidHistoryController;
class ScrollView;

class MarketplaceAuctionItemBidController final : public Component {
 public:
  static constexpr double REFRESH_DELAY_SECONDS = 30;

  ZiboLobbyController* lobby = nullptr;
  MarketplaceBidHistoryController* marketplaceBidHistoryController = nullptr;
  Node* mainPopup = nullptr;
  Node* subPopup = nullptr;
  Picture* rankBorder = nullptr;
  Picture* itemImage = nullptr;
  Label* nameText = nullptr;
  Label* quantityText = nullptr;
  Label* priceText = nullptr;
  Label* sellerText = nullptr;
  Label* bidStatusText = nullptr;
  Node* timerRoot = nullptr;
  Label* timerText = nullptr;
  Node* bidButton = nullptr;
  Node* refreshButton = nullptr;
  ScrollView* detailsScroll = nullptr;
  Label* descriptionText = nullptr;
  MarketItemDetails details;

  void SetItem(MarketplaceBuyController& buy, Ref<MarketplaceItemObj> listing,
               const MarketplaceBuyController::Bids& bidHistory);
  void DisplayPopup();
  void ClosePopup();
  void HidePopup();
  void DisableBid();
  void AddPrice();
  void MinusPrice();
  void AttemptBidItem();
  void BidItem();
  void RefreshPlaceBid();
  // The refresh button rests for that long in real time, whatever the game's speed.
  void DelayRefreshButton(double seconds);

  int SelectedPrice() const { return selectedPrice_; }
  const Ref<MarketplaceItemObj>& Listing() const { return marketplaceItemRef_; }

 private:
  void OnCreated() override;
  void SetBidEnabled(bool enabled);
  // The popup to the left, its history to the right; the history is centred again for the sell screen.
  void PlaceBesideHistory(bool beside);
  void PlaceBid(const Ref<MarketplaceItemObj>& listing, int price);
  void ForceContentCalculate();
  Routine EnableRefreshAfter(double seconds);
  Routine RecalculateNextFrame();

  Handle<MarketplaceBuyController> marketplaceBuyController_;
  Ref<MarketplaceItemObj> marketplaceItemRef_;
  Ref<AccountItemObj> accountItemRef_;
  Ref<const ItemBaseObj> itemBaseRef_;
  int selectedPrice_ = 0;
  Handle<InlineBusyTarget> bidButtonGroup_;
  Handle<InlineBusyTarget> refreshButtonGroup_;
  RoutineHandle refreshDelay_;
  RoutineHandle pendingLayout_;
};

// "BidPopup", with "Button_Plus", "Button_Minus", "Button_Bid", "Button_Refresh" and the item's "Details".
MarketplaceAuctionItemBidController& BuildMarketplaceBidPopup(ZiboLobbyController& lobby,
                                                              MarketplaceBidHistoryController& history);

}  // namespace wendle
