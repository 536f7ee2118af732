// The marketplace's sell screen: the player's listable items, a price to ask for the chosen one, and the player's own
// listings, whose gems or items are collected once they end.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "data/records/account/account_item.h"
#include "engine/nodes/component.h"
#include "lobby/screens/lobby_screen.h"
#include "widgets/items/item_grid_list.h"

namespace wendle {

class Button;
class InlineBusyTarget;
class Label;
class Picture;
class ScrollView;
class VirtualizedGridView;
class ZiboLobbyController;
struct ItemBaseObj;
struct MarketplaceItemObj;

class MarketplaceSellController final : public Component, public LobbyScreen {
 public:
  using Stack = Ref<AccountItemObj>;
  using Listings = std::vector<Ref<MarketplaceItemObj>>;

  static constexpr std::string_view MarketplaceSellRefreshRequestKey = "marketplace.sell.refresh";
  static constexpr std::string_view MarketplaceSellMutationRequestKey = "marketplace.sell.mutation";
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
  Label* listingCountText = nullptr;

  Node* detailsPanel = nullptr;
  Node* choosePrompt = nullptr;
  Picture* rankBorder = nullptr;
  Picture* itemImage = nullptr;
  Label* nameText = nullptr;
  Label* rankNameText = nullptr;
  Label* quantityText = nullptr;
  Node* priceGroup = nullptr;
  Label* priceText = nullptr;
  Node* sellButton = nullptr;
  Label* sellText = nullptr;
  Node* unequipButton = nullptr;

  Node* Panel() const override { return mainPanel; }
  void Show() override;
  void Hide() override { HideMarketplaceSellMainPanel(); }
  void Rebuild() override { InitializeMarketplaceSell(); }

  void InitializeMarketplaceSell();
  void CloseMarketplaceSellMainPanel();
  void HideMarketplaceSellMainPanel();
  void DisplaySellPanel();
  void InitializeListing();
  void SelectFilterIndex(int index);
  void SelectItem(const Stack& item);
  void AddPrice();
  void MinusPrice();
  void AttemptListItem();
  void AttemptRemoveEquip();
  void CollectMarketplaceItem(const Ref<MarketplaceItemObj>& listing, Handle<InlineBusyTarget> busyTarget);

  int SelectedPrice() const { return selectedPrice_; }
  const std::vector<Stack>& DisplayedItems() const { return list_.Entries(); }

 private:
  void OnCreated() override;

  void BuildFilters();
  void InitializeSellInventory();
  void UpdateMaxListing();
  void SwitchTo(bool selling);
  void Deselect();
  void BindSellCell(Node& cell, int index);
  void BindListingCell(Node& cell, int index);
  void RefreshButton(const AccountItemObj& item, const ItemBaseObj& kind);
  void ListItem();
  void RefreshListingData(bool showErrors, bool openPanel);
  void RenderListings(bool openPanel);
  void UpsertMarketplaceItemLocal(const Ref<MarketplaceItemObj>& listing);

  std::vector<Stack> listableItemList_;
  ItemGridList<Stack> list_{[](const Stack& item) { return item ? item->id : std::string(); }, EXTRA_QUANTITY};
  Stack selectedAccountItemRef_;
  Ref<const ItemBaseObj> selectedItemBaseRef_;
  int selectedIndex_ = 0;
  int selectedPrice_ = 0;
  int listingCount_ = 0;
  int maxListing_ = 0;
  std::optional<Listings> marketplaceItemList_;
  std::vector<Button*> filters_;
  Handle<InlineBusyTarget> sellBusy_;
  Handle<InlineBusyTarget> unequipBusy_;
};

// "MarketplaceSellPanel" with "Tab_Sell" and "Tab_Listing", the "SellItems" grid, and "MyListing" rows.
MarketplaceSellController& BuildMarketplaceSell(ZiboLobbyController& lobby);

}  // namespace wendle
