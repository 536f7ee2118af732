// The marketplace's sell screen: the player's listable items, a price to ask for the chosen one, and the player's own
// listings, whose gems or items are collected once they end.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "data/records/account/account_item.h"
#include "data/records/replies/market_replies.h"
#include "data/records/requests/market_requests.h"
#include "engine/nodes/component.h"
#include "lobby/requests/action_round.h"
#include "lobby/screens/lobby_screen.h"
#include "screens/market/details/market_item_details.h"
#include "widgets/items/item_grid_list.h"

namespace wendle {

class Button;
class MarketplaceBidHistoryController;
class InlineBusyTarget;
class Label;
class Picture;
class ScrollView;
class VirtualizedGridView;
class ZiboLobbyController;
template <class Response>
class ServerAction;
struct ItemBaseObj;
struct MarketplaceItemObj;

class MarketplaceSellController final : public Component, public LobbyScreen {
 public:
  using Stack = Ref<AccountItemObj>;
  using Listings = std::vector<Ref<MarketplaceItemObj>>;

  static constexpr std::string_view MarketplaceSellRefreshRequestKey = "marketplace.sell.refresh";
  static constexpr std::string_view MarketplaceSellMutationRequestKey = "marketplace.sell.mutation";
  static constexpr std::string_view MarketplaceSellBidHistoryRequestKey = "marketplace.sell.bid-history";
  static constexpr int EXTRA_QUANTITY = 30;

  ZiboLobbyController* lobby = nullptr;
  Node* mainPanel = nullptr;
  Node* sellPanel = nullptr;
  Node* listingPanel = nullptr;
  Button* sellTab = nullptr;
  Button* listingTab = nullptr;
  Node* filterRow = nullptr;
  ScrollView* sellScroll = nullptr;
  VirtualizedGridView* sellGrid = nullptr;
  ScrollView* listingScroll = nullptr;
  VirtualizedGridView* listingGrid = nullptr;
  Node* listingEmpty = nullptr;
  // The list's look while it loads, over the listings from before too, whose buttons it swallows.
  Handle<InlineBusyTarget> listingLoading;
  Label* listingCountText = nullptr;

  Node* detailsPanel = nullptr;
  Node* choosePrompt = nullptr;
  Picture* rankBorder = nullptr;
  Picture* itemImage = nullptr;
  Label* nameText = nullptr;
  Label* rankNameText = nullptr;
  Label* quantityText = nullptr;
  ScrollView* detailsScroll = nullptr;
  MarketItemDetails details;
  Node* priceGroup = nullptr;
  Label* priceText = nullptr;
  Node* sellButton = nullptr;
  Label* sellText = nullptr;
  Node* unequipButton = nullptr;
  MarketplaceBidHistoryController* bidHistoryPopup = nullptr;

  Node* Panel() const override { return mainPanel; }
  void Show() override { DisplayMarketplaceSellMainPanel(); }
  void Hide() override { HideMarketplaceSellMainPanel(); }
  void Rebuild() override { InitializeMarketplaceSell(); }
  void Refresh() override;
  // The listing limit, the items and whether teams wear them; the listings are the server's, read by the changes.
  LobbyUiScope Draws() const override {
    return LobbyUiScope::Header | LobbyUiScope::Items | LobbyUiScope::Team | LobbyUiScope::Marketplace;
  }

  void InitializeMarketplaceSell();
  // Opens with what the cache holds now, on the Sell tab.
  void DisplayMarketplaceSellMainPanel();
  void CloseMarketplaceSellMainPanel();
  void HideMarketplaceSellMainPanel();
  void DisplaySellPanel();
  void DisplayListingPanel();
  void InitializeListing();
  void InitializeListing(bool showErrorOnRefresh);
  void SelectFilterIndex(int index);
  // Back to the first items of the Sell grid.
  void ForceScrollRectMax();
  void SelectItem(const Stack& item);
  void AddPrice();
  void MinusPrice();
  void AttemptListItem();
  void AttemptRemoveEquip();
  void CollectMarketplaceItem(const Ref<MarketplaceItemObj>& listing, Handle<InlineBusyTarget> busyTarget);
  // An ended listing that drew no bids goes on sale again, after a question.
  void RelistMarketplaceItem(const Ref<MarketplaceItemObj>& listing, Handle<InlineBusyTarget> busyTarget);
  void InitializeViewBids(const Ref<MarketplaceItemObj>& listing, Handle<InlineBusyTarget> busyTarget);
  // While the list loads again, a listing may have changed: the list that comes is acted on.
  bool ListingsLoading() const;

  int SelectedPrice() const { return selectedPrice_; }
  const std::vector<Stack>& DisplayedItems() const { return list_.Entries(); }
  const std::optional<Listings>& CachedListings() const { return marketplaceItemList_; }

 private:
  void OnCreated() override;

  void BuildFilters();
  void InitializeSellInventory();
  // The Sell tab's grid made anew from the cache, from its top and with nothing chosen.
  void LoadListableItems();
  void UpdateMaxListing();
  void SwitchTo(bool selling);
  void Deselect();
  void BindSellCell(Node& cell, int index);
  void BindListingCell(Node& cell, int index);
  void RefreshButton(const AccountItemObj& item, const ItemBaseObj& kind);
  void ListItem(const ListItemRequest& request);
  void RelistItem(const Ref<MarketplaceItemObj>& listing, Handle<InlineBusyTarget> busyTarget);
  void RefreshListingData(bool showErrorOnFailure, bool openPanel);
  bool TakeListings(const GetMarketplaceItemsResponse& reply, bool openPanel);
  ActionPlan::ShownList ListingShown(const std::string& listingId);
  Ref<MarketplaceItemObj> CachedListing(const std::string& listingId) const;
  void RenderListings(bool openPanel);
  void UpsertMarketplaceItemLocal(const Ref<MarketplaceItemObj>& listing);
  void RemoveMarketplaceItemLocal(const std::string& marketplaceItemId);
  template <class Response>
  ServerAction<Response>& RefreshAccountItemsAfterMarketplaceMutation(ServerAction<Response>& action);
  void AfterAccountItemsReloaded();

  std::vector<Stack> listableItemList_;
  ItemGridList<Stack> list_{[](const Stack& item) { return item ? item->id : std::string(); }, EXTRA_QUANTITY};
  Stack selectedAccountItemRef_;
  Ref<const ItemBaseObj> selectedItemBaseRef_;
  int selectedIndex_ = 0;
  int selectedPrice_ = 0;
  int listingCount_ = 0;
  int maxListing_ = 0;
  std::optional<Listings> marketplaceItemList_;
  Ref<MarketplaceItemObj> selectedMarketplaceItemRef_;
  bool showErrorOnListingRefresh_ = true;
  bool openListingPanelAfterRefresh_ = false;
  std::vector<Button*> filters_;
  Handle<InlineBusyTarget> sellBusy_;
  Handle<InlineBusyTarget> unequipBusy_;
};

// "MarketplaceSellPanel" with "Tab_Sell" and "Tab_Listing", the "SellItems" grid, and "MyListing" rows; the bid-history
// popup is the one that the bid popup uses too.
MarketplaceSellController& BuildMarketplaceSell(ZiboLobbyController& lobby, MarketplaceBidHistoryController& history);

}  // namespace wendle
