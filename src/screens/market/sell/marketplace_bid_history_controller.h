// The bid-history popup: who started an auction and at what price, then every bid on it in the server's order. The
// sell screen opens it for one of the player's own listings, the bid popup beside itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/handle.h"
#include "base/ref.h"
#include "engine/nodes/component.h"

namespace wendle {

class Label;
class ZiboLobbyController;
struct MarketplaceItemBidObj;
struct MarketplaceItemObj;

// One row: what happened, and for how many gems.
class MarketplaceBidHistoryNodeController final : public Component {
 public:
  Label* descriptionText = nullptr;
  Label* priceText = nullptr;

  // The start of the auction, by the seller.
  void SetItem(const Ref<MarketplaceItemObj>& marketplaceItem);
  void SetBid(const Ref<MarketplaceItemBidObj>& bid);

 private:
  void Show(const std::string& nickname, std::string_view action, int price);

  Ref<MarketplaceItemObj> marketplaceItem_;
  Ref<MarketplaceItemBidObj> bid_;
};

class MarketplaceBidHistoryController final : public Component {
 public:
  using Bids = std::vector<Ref<MarketplaceItemBidObj>>;
  // The popup's, also where it stands beside the bid popup.
  static constexpr float WIDTH = 800;

  Node* popupPanel = nullptr;
  Node* contentRoot = nullptr;

  void DisplayPopup(const Bids& bidHistoryList, const Ref<MarketplaceItemObj>& marketplaceItem);
  void ClosePopup();
  void HidePopup();

  bool IsShown() const;
  const Ref<MarketplaceItemObj>& Listing() const { return marketplaceItemRef_; }
  // The rows of the last fill that still exist.
  std::vector<MarketplaceBidHistoryNodeController*> Rows() const;

 private:
  void SetBidHistoryList(const Bids& bidHistoryList, const Ref<MarketplaceItemObj>& marketplaceItem);

  std::vector<Handle<MarketplaceBidHistoryNodeController>> controllers_;
  Bids bidHistoryListRef_;
  Ref<MarketplaceItemObj> marketplaceItemRef_;
};

// "BidHistoryPopup", with one "HistoryRow" for the start of the auction and one for each bid.
MarketplaceBidHistoryController& BuildMarketplaceBidHistory(ZiboLobbyController& lobby);

}  // namespace wendle
