// The marketplace's buy screen: every player's listings under an item-kind filter, and the player's own bids with
// their state, collected as the item when won and as the gems when lost.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "engine/nodes/component.h"
#include "lobby/screens/lobby_screen.h"

namespace wendle {

class Button;
class InlineBusyTarget;
class MarketplaceAuctionItemBidController;
class MarketplaceBidHistoryController;
class ScrollView;
class VirtualizedGridView;
class ZiboLobbyController;
struct MarketplaceItemBidObj;
struct MarketplaceItemObj;

// Each tab has its own list, grid, panel and busy target, and the two work alike: a list still
// valid for the tab is drawn first, then a fetch replaces it and the grid is drawn again. The node
// pointers start null and are dereferenced without a check, so BuildMarketplaceBuy has to set them
// before the screen is shown.
class MarketplaceBuyController final : public Component, public LobbyScreen {
 public:
  using Listings = std::vector<Ref<MarketplaceItemObj>>;
  using Bids = std::vector<Ref<MarketplaceItemBidObj>>;

  static constexpr std::string_view MarketplaceAuctionRefreshRequestKey = "marketplace.buy.auction-refresh";
  static constexpr std::string_view MarketplaceBidsRefreshRequestKey = "marketplace.buy.bids-refresh";
  static constexpr std::string_view MarketplaceBidHistoryRequestKey = "marketplace.buy.bid-history";
  // Bidding and both ways of collecting run under this one key, while each fetch has a key of its
  // own.
  static constexpr std::string_view MarketplaceBuyMutationRequestKey = "marketplace.buy.mutation";

  ZiboLobbyController* lobby = nullptr;
  MarketplaceAuctionItemBidController* bidPlacerController = nullptr;
  Node* mainPanel = nullptr;
  Node* auctionPanel = nullptr;
  Node* bidsPanel = nullptr;
  Button* auctionTab = nullptr;
  Button* bidsTab = nullptr;
  Node* filterRow = nullptr;
  ScrollView* auctionScroll = nullptr;
  ScrollView* bidScroll = nullptr;
  VirtualizedGridView* auctionGridView = nullptr;
  VirtualizedGridView* bidGridView = nullptr;
  Node* auctionEmpty = nullptr;
  Node* bidsEmpty = nullptr;
  // What a list shows while it loads with nothing of it at hand.
  Handle<InlineBusyTarget> auctionLoading;
  Handle<InlineBusyTarget> bidsLoading;

  Node* Panel() const override { return mainPanel; }
  void Show() override { InitializeMarketplaceBuy(); }
  void Hide() override { HideMarketplaceBuyMainPanel(); }
  // The hub syncing the whole lobby.
  void Refresh() override { RefreshStickyItem(); }
  // The listings and bids, which an opening fetches again.
  std::size_t LetGo() override;

  void InitializeMarketplaceBuy();
  void CloseMarketplaceBuyMainPanel();
  void HideMarketplaceBuyMainPanel();
  void InitializeAuctionList() { OpenAuctionTab(true); }
  void InitializeBidsList() { OpenBidsTab(true); }
  void SelectFilterIndex(int index);
  void RefreshCurrentMode(bool showErrorOnRefresh, bool openPanelAfterRefresh);
  void RefreshStickyItem();

  void InitiateDisplayPlaceBid(const Ref<MarketplaceItemObj>& listing);
  void UpdateAuctionNode(const Ref<MarketplaceItemObj>& updated);
  // The end time itself counts as ended: with an endDate of 1000, a call at 999 goes on only for
  // an outbid bid, while at 1000 status 1 collects the item and any other status the gems.
  void CollectBid(const Ref<MarketplaceItemBidObj>& bid, Handle<InlineBusyTarget> busyTarget);
  void BidItem(const Ref<MarketplaceItemObj>& listing, int price, Handle<InlineBusyTarget> busyTarget);

  int SelectedIndex() const { return selectedIndex_; }
  int SelectedModeIndex() const { return selectedModeIndex_; }
  const std::optional<Listings>& CachedListings() const { return marketplaceItemList_; }
  const std::optional<Bids>& CachedBids() const { return marketplaceItemBidList_; }

 private:
  void OnCreated() override;

  void BuildFilters();
  void HighlightFilter();
  void ApplyAccountSummary();
  // Scrolls to the start before drawing, because RenderAuctions puts the grid back at the offset
  // it finds.
  void OpenAuctionTab(bool showErrors);
  void OpenBidsTab(bool showErrors);
  void SwitchTo(int mode);
  void RefreshAuctionData(bool showErrors, bool openPanel);
  void RefreshBidsData(bool showErrors, bool openPanel);
  // openPanel brings the auction tab forward through SwitchTo; it does not open a closed window.
  void RenderAuctions(bool openPanel);
  void RenderBids(bool openPanel);
  std::optional<int> ChosenListingIndex() const;
  void BindAuctionCell(Node& cell, int index);
  void BindBidCell(Node& cell, int index);
  void RemoveMarketplaceBidLocal(const std::string& bidId);
  void LeaveOutDamaged(const Ref<MarketplaceItemObj>& listing);
  bool IsOnShow(int mode) const;
  void RefetchBoth();

  // No value means not fetched yet or let go; an empty list means the fetch found nothing. Entries
  // may be null, so readers check each one.
  std::optional<Listings> marketplaceItemList_;
  // The filter that marketplaceItemList_ was asked with; -1 matches none. With 2 here and filter 3
  // picked, the old list is not drawn and the grid waits for the reply.
  int cachedAuctionFilterIndex_ = -1;
  std::optional<Bids> marketplaceItemBidList_;
  int selectedModeIndex_ = 0;
  int selectedIndex_ = 0;
  Bids bidHistoryList_;
  Ref<MarketplaceItemObj> selectedMarketplaceItemRef_;
  // Survives a quiet failed fetch, so a later one can still reopen the popup; a reply for the
  // current filter takes it out, so it opens once.
  std::string stickyPlaceBidMarketplaceItemId_;
  // Points at buttons under filterRow, so it has to be emptied whenever the row's children are
  // destroyed.
  std::vector<Button*> filters_;
};

// "MarketplaceBuyPanel" with "Tab_Auction", "Tab_Bids", a "Filter_<n>" per item kind, and "Listing" and "Bid" cells.
MarketplaceBuyController& BuildMarketplaceBuy(ZiboLobbyController& lobby, MarketplaceBidHistoryController& history);

}  // namespace wendle
