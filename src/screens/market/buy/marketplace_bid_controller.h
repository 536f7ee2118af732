// The bid popup: a listing's item, its seller, latest bid and time left, its bid history, and a price to bid.
#pragma once

#include "base/ref.h"
#include "engine/nodes/component.h"
#include "screens/market/buy/marketplace_buy_controller.h"

namespace wendle {

class Label;
class Picture;
class ScrollView;

class MarketplaceAuctionItemBidController final : public Component {
 public:
  ZiboLobbyController* lobby = nullptr;
  Node* mainPopup = nullptr;
  Picture* rankBorder = nullptr;
  Picture* itemImage = nullptr;
  Label* nameText = nullptr;
  Label* priceText = nullptr;
  Label* sellerText = nullptr;
  Label* bidStatusText = nullptr;
  Node* timerRoot = nullptr;
  Label* timerText = nullptr;
  Node* bidButton = nullptr;
  ScrollView* history = nullptr;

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

  int SelectedPrice() const { return selectedPrice_; }

 private:
  void OnCreated() override;
  void SetBidEnabled(bool enabled);
  void ShowHistory(const MarketplaceBuyController::Bids& bids);

  Handle<MarketplaceBuyController> buy_;
  Ref<MarketplaceItemObj> listing_;
  int selectedPrice_ = 0;
  Handle<InlineBusyTarget> bidBusy_;
};

// "BidPopup", with "Button_Plus", "Button_Minus", "Button_Bid" and a "HistoryRow" per bid.
MarketplaceAuctionItemBidController& BuildMarketplaceBidPopup(ZiboLobbyController& lobby);

}  // namespace wendle
