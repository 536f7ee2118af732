// The shop: the catalogue's offers in tabs, and the popup that buys one of them for shards or gems.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "engine/nodes/component.h"
#include "lobby/screens/lobby_screen.h"
#include "widgets/items/detail_rows.h"

namespace wendle {

class Button;
class InlineBusyTarget;
class Label;
class Picture;
class QuantityStepper;
class ScrollView;
class ShopNodeController;
class ZiboLobbyController;
struct AccountItemObj;
struct GenericItemResponseData;
struct ItemBaseObj;
struct OfferBaseObj;

class ShopController final : public Component, public LobbyScreen {
 public:
  static constexpr std::string_view PurchaseOfferRequestKey = "shop.purchase";
  static constexpr std::string_view UseItemRequestKey = "shop.use-item";

  ZiboLobbyController* lobby = nullptr;
  Node* shopPanel = nullptr;
  ScrollView* scrollView = nullptr;
  Node* emptyNotice = nullptr;
  // Holds a tab per category of the catalogue, in its order, made with the rows.
  Node* tabRow = nullptr;

  // The purchase popup.
  Node* popup = nullptr;
  Picture* borderImage = nullptr;
  Picture* itemImage = nullptr;
  Label* rankNameText = nullptr;
  Label* nameText = nullptr;
  Label* descriptionText = nullptr;
  Label* offerQuantityText = nullptr;
  Label* priceText = nullptr;
  Picture* shardPriceIcon = nullptr;
  Picture* gemPriceIcon = nullptr;
  Node* infoButtonRoot = nullptr;
  Node* purchaseRoot = nullptr;
  QuantityStepper* quantity = nullptr;
  DetailRows statRows;

  Node* Panel() const override { return shopPanel; }
  void Show() override { DisplayShopPanel(); }
  void Hide() override;
  void Rebuild() override { InitializeShop(); }
  // The purchase popup on show, as the cache now has the balance and what the account owns.
  void Refresh() override { RedrawPopup(); }
  LobbyUiScope Draws() const override { return LobbyUiScope::Header | LobbyUiScope::Profile | LobbyUiScope::Items; }

  void InitializeShop();
  void DisplayShopPanel();
  void SetCategoryAndDisplayShopPanel(const std::string& category);
  void SelectFilterIndex(int index);
  void SelectTab(int index);
  void CloseShopPanel();
  void HideShopPanel();
  void ClosePopup();
  void HidePopup();

  void SelectOffer(const Ref<const OfferBaseObj>& offer, const Ref<const ItemBaseObj>& itemBase, int maxQuantity);
  void DirectShowOfferByType(const std::string& type, int maxQuantity);
  void DisplayOfferInfo();
  void PurchaseOffer();
  void UseItem();

  int SelectedFilterIndex() const { return selectedFilterIndex_; }
  int QuantityMultiplier() const;

 private:
  void OnCreated() override;

  void BuildTabs();
  void FilterListBasedOnIndex();
  void RefreshQuantityAndPrice();
  void RedrawPopup();
  void CompletePurchase(const Ref<GenericItemResponseData>& data);
  void TryUsePurchasedItem(const GenericItemResponseData& data);

  std::vector<Button*> tabs_;
  std::vector<Handle<ShopNodeController>> shopNodeControllers_;
  // The popup keeps its own offer: a rebuild of the rows under it leaves it be.
  Ref<const OfferBaseObj> selectedOfferRef_;
  Ref<const ItemBaseObj> selectedItemRef_;
  int maxPurchaseableQuantity_ = 100;
  int selectedFilterIndex_ = 0;
  Ref<AccountItemObj> purchasedItem_;
  Handle<InlineBusyTarget> purchaseBusy_;
};

// "ShopPanel" with a "Tab_<category>" for each category and an "Offer" for each offer; "ShopPopup" above it.
ShopController& BuildShop(ZiboLobbyController& lobby);

}  // namespace wendle
