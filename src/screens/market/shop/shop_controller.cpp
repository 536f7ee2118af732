/*
 * Lists the shop's offers by category, shows the chosen one in a popup and sends its purchase.
 * InitializeShop makes the rows and FilterListBasedOnIndex decides which are visible. SelectOffer
 * stores the offer, its item and the caller's limit, which the price, the redraw and PurchaseOffer
 * then read, so it has to come before them. A finished purchase goes through CompletePurchase to
 * TryUsePurchasedItem, which may ask to consume an energy pack at once and then leads to UseItem.
 */
#include "screens/market/shop/shop_controller.h"

#include <algorithm>
#include <cmath>

#include "base/date_util.h"
#include "base/format.h"
#include "base/numbers.h"
#include "data/catalogue/zibo_database_helper.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_view.h"
#include "lobby/popups/info_panel_controller.h"
#include "lobby/requests/item_actions.h"
#include "lobby/requests/server_action.h"
#include "screens/market/shop/offer_helper.h"
#include "screens/market/shop/shop_node_controller.h"
#include "screens/market/shop/shop_rules.h"
#include "session/lobby_mutation_helper.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/controls/quantity_stepper.h"
#include "widgets/items/action_button.h"
#include "widgets/items/item_rewards.h"
#include "widgets/popups/confirmation_controller.h"
#include "widgets/popups/obtained_controller.h"
#include "widgets/theme/controls.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

using Scope = LobbyUiScope;

// The parts of the lobby to redraw after buying and after using a pack; both actions share this
// set.
constexpr Scope PURCHASED_SCOPES =
    Scope::Header | Scope::Quests | Scope::Items | Scope::Shop | Scope::Forge | Scope::Profile | Scope::Season;
constexpr auto BEYOND_CAP_QUESTION = "Cannot go beyond Energy Cap.<br>Consume one now?";
constexpr auto CONSUME_QUESTION = "Consume one now?";

// The first obtained item, when it is an energy pack that the account now holds.
Ref<AccountItemObj> BoughtEnergyPack(const GenericItemResponseData& data) {
  if (data.obtainedItems.empty()) return nullptr;
  // Just the front entry counts: a pack behind another item brings no question.
  const Ref<AccountItemObj>& first = data.obtainedItems.front();
  if (!first || !first->ItemBase || first->ItemBase->type != "EnergyPack" || first->quantity <= 0) return nullptr;
  return first;
}

}  // namespace

void ShopController::OnCreated() {
  // quantity and purchaseRoot are used here, so the layout must have set them before this runs.
  // purchaseBusy_ is the handle by which RefreshQuantityAndPrice later enables the purchase
  // button.
  quantity->onChange = {this, [this](int) { RefreshQuantityAndPrice(); }};
  purchaseBusy_ = LobbyBusyButtonUtility::Prepare(purchaseRoot, "Purchasing...");
}

// The popup can be open without the panel, through DirectShowOfferByType, so both are hidden.
void ShopController::Hide() {
  HideShopPanel();
  HidePopup();
}

void ShopController::BuildTabs() {
  const ZiboDatabaseHelper::Labels& categories = ZiboDatabaseHelper::GetShopCategoryList();
  // Tabs are rebuilt when the number of categories changes; otherwise a repeated InitializeShop
  // keeps them.
  if (tabs_.size() == categories.size()) return;
  tabRow->DestroyChildren();
  // The pointers would dangle once the row's children are destroyed.
  tabs_.clear();
  for (int index = 0; index < static_cast<int>(categories.size()); ++index) {
    const std::string& category = categories[index];
    tabs_.push_back(&AddTab(*tabRow, "Tab_" + category, category, HANDLER(*this, SelectTab, index)));
  }
  for (int tab = 0; tab < static_cast<int>(tabs_.size()); ++tab)
    SetTabSelected(*tabs_[tab], tab == selectedFilterIndex_);
}

void ShopController::SelectTab(int index) {
  PlayClick();
  SelectFilterIndex(index);
}

void ShopController::InitializeShop() {
  BuildTabs();
  Node& rows = scrollView->Content();
  rows.DestroyChildren();
  shopNodeControllers_.clear();
  // Without a wallet this works on an empty one, and the rows are then made with a null account
  // record.
  const Ref<AccountOfferObjList> records = ZiboSessionHelper::GetAccountWallet().OrEmpty().AccountOffers;
  for (const Ref<const OfferBaseObj>& offer : ZiboDatabaseHelper::GetOfferList()) {
    if (!offer) {
      // An empty handle holds the place of a missing offer, so that positions still match the
      // offer list. The filter skips it.
      shopNodeControllers_.emplace_back();
      continue;
    }
    ShopNodeController& row = rows.Spawn(BuildShopNode);
    row.SetOffer(*this, offer, records ? records->GetAccountOfferByOfferBaseId(offer->id) : nullptr);
    shopNodeControllers_.emplace_back(row);
  }
  // New rows have not been filtered yet, so this must follow the loop. The popup is redrawn as
  // well, since the wallet behind its limits may have changed.
  FilterListBasedOnIndex();
  RedrawPopup();
}

void ShopController::DisplayShopPanel() {
  PlayClick();
  lobby->RefreshWeeklyFreebieEligibility();
  lobby->RefreshIfDirty(Scope::Shop);
  LobbyUiTransitionUtility::Show(shopPanel);
}

void ShopController::SetCategoryAndDisplayShopPanel(const std::string& category) {
  // Not SelectTab, which would play the click a second time: DisplayShopPanel already plays it.
  SelectFilterIndex(ZiboDatabaseHelper::GetShopCategoryIndexByName(category));
  DisplayShopPanel();
}

void ShopController::SelectFilterIndex(int index) {
  // Kept even when there are no tabs yet, because BuildTabs marks the chosen tab from it.
  selectedFilterIndex_ = index;
  FilterListBasedOnIndex();
  for (int tab = 0; tab < static_cast<int>(tabs_.size()); ++tab) SetTabSelected(*tabs_[tab], tab == index);
}

void ShopController::FilterListBasedOnIndex() {
  // Read once, so that all rows are judged at the same moment.
  const std::int64_t now = DateUtil::GetCurrentUnixTimestamp();
  bool anyShown = false;
  for (const Handle<ShopNodeController>& row : shopNodeControllers_) {
    if (!row) continue;
    // InitializeShop gives each row an offer that is not null, so this needs no check.
    const OfferBaseObj& offer = *row->Offer();
    const bool shown = ZiboDatabaseHelper::GetShopCategoryIndexByName(offer.category) == selectedFilterIndex_ &&
                       OfferHelper::IsValidOffer(offer, now);
    row->GetNode().SetActive(shown);
    anyShown = anyShown || shown;
  }
  emptyNotice->SetActive(!anyShown);
}

void ShopController::CloseShopPanel() {
  PlayClick();
  HideShopPanel();
}

void ShopController::HideShopPanel() { LobbyUiTransitionUtility::Hide(shopPanel); }

void ShopController::ClosePopup() {
  PlayClick();
  HidePopup();
}

void ShopController::HidePopup() { LobbyUiTransitionUtility::Hide(popup); }

// A missing offer or item closes the popup and leaves the earlier selection as it was. The item is
// needed for shards and icons too, since the stat rows and the info button are drawn from it.
void ShopController::SelectOffer(const Ref<const OfferBaseObj>& offer, const Ref<const ItemBaseObj>& itemBase,
                                 int maxQuantity) {
  if (!offer || !itemBase) return HidePopup();
  selectedOfferRef_ = offer;
  selectedItemRef_ = itemBase;
  maxPurchaseableQuantity_ = maxQuantity;
  ZiboSessionHelper::SetPurchaseOffer(offer);

  if (offer->type == "Shard") {
    borderImage->SetPath(ZiboDatabaseHelper::GetItemRankSprite(1));
    rankNameText->SetText(ZiboDatabaseHelper::GetItemRankName(1));
    itemImage->SetPath(ResourceHelper::LoadItemSprite("Shard"));
    offerQuantityText->SetText("");
    nameText->SetText(Format("{0:N0} Shards", offer->shardQuantity));
    descriptionText->SetText(nameText->Text());
  } else if (offer->type == "Icon") {
    // An unknown icon id gives an empty record, so the popup still opens.
    const ProfileIconBaseObj& icon = ZiboDatabaseHelper::GetProfileIconById(offer->profileIconId).OrEmpty();
    borderImage->SetPath(ZiboDatabaseHelper::GetItemRankSprite(icon.rank));
    rankNameText->SetText(RankNameOf(icon.rank));
    itemImage->SetPath(ResourceHelper::LoadProfileIconSprite(offer->profileIconId));
    offerQuantityText->SetText("");
    nameText->SetText(icon.name);
    descriptionText->SetText("Unlock icon [" + icon.name + "]");
  } else {
    borderImage->SetPath(ZiboDatabaseHelper::GetItemRankSprite(itemBase->rank));
    rankNameText->SetText(RankNameOf(itemBase->rank));
    itemImage->SetPath(ResourceHelper::LoadItemSprite(itemBase));
    offerQuantityText->SetText(Format("x{0:N0}", offer->quantity));
    nameText->SetText(itemBase->name);
    descriptionText->SetText(itemBase->desc);
  }
  // Shards and icons come without a count: the description then follows the rank without a blank line between.
  offerQuantityText->GetNode().SetActive(!offerQuantityText->Text().empty());
  ShowKindMetadata(statRows, *itemBase);
  // The range starts at 1, so a cap of 0 would turn it upside down; it becomes 1 to 1 instead. A
  // cap of 5 gives 1 to 5.
  quantity->SetRange(1, std::max(1, ShopRules::PurchaseCap(*offer, *itemBase, maxPurchaseableQuantity_)));
  quantity->SetValue(1);
  // Called outright: the count may have been 1 already, and the new offer's price must be drawn
  // all the same.
  RefreshQuantityAndPrice();
  LobbyUiTransitionUtility::Show(popup);
}

int ShopController::QuantityMultiplier() const { return quantity->Value(); }

void ShopController::RefreshQuantityAndPrice() {
  // The stepper can report a change before an offer has been chosen.
  if (!selectedOfferRef_ || !selectedItemRef_) return;
  const OfferBaseObj& offer = *selectedOfferRef_;
  const std::int64_t total = ShopRules::TotalPrice(offer, QuantityMultiplier());
  priceText->SetText(FormatCount(total));
  const bool inShards = ShopRules::IsPricedInShards(offer);
  shardPriceIcon->GetNode().SetActive(inShards);
  gemPriceIcon->GetNode().SetActive(!inShards);
  infoButtonRoot->SetActive(!selectedItemRef_->infoUrl.empty());

  const bool owned = ShopRules::IsOfferAlreadyOwned(selectedOfferRef_, selectedItemRef_, nullptr);
  // An exact balance is enough: 300 held against a total of 300 can be bought, against 301 not. An
  // owned offer stays disabled whatever the balance.
  const bool affordable = ShopRules::Balance(offer) >= total;
  SetActionEnabled(purchaseBusy_, affordable && !owned);
}

// Its own offer stays; whether it is owned, affordable and how many may be bought are read again.
void ShopController::RedrawPopup() {
  // The selection outlives the popup, so its refs alone do not tell whether it is open.
  if (!popup->IsActiveSelf() || !selectedOfferRef_ || !selectedItemRef_) return;
  // The count is not set back to 1 as in SelectOffer, so that a redraw in the background does not
  // undo the player's choice.
  quantity->SetRange(
      1, std::max(1, ShopRules::PurchaseCap(*selectedOfferRef_, *selectedItemRef_, maxPurchaseableQuantity_)));
  RefreshQuantityAndPrice();
}

void ShopController::DisplayOfferInfo() {
  PlayClick();
  if (selectedItemRef_ && !selectedItemRef_->infoUrl.empty()) {
    lobby->infoPanelController->DisplayInfoPanel(selectedItemRef_->infoUrl);
  }
}

// The request carries the offer, the item and the count that the popup showed when it was pressed; the reply books
// those, whatever the popup shows by then.
void ShopController::PurchaseOffer() {
  if (!selectedOfferRef_ || !selectedItemRef_) return;
  const Ref<const OfferBaseObj> offer = selectedOfferRef_;
  const Ref<const ItemBaseObj> item = selectedItemRef_;
  const int units = QuantityMultiplier();
  const std::string accountId = ZiboSessionHelper::GetAccountWalletId();
  // Without an account id nothing is sent and the popup stays open.
  if (accountId.empty()) return;

  PurchaseOfferRequest request;
  request.data = {.accountWalletId = accountId, .offerBaseId = offer->id, .quantity = units};
  // Captures copies instead of this, so a new selection made while the request runs cannot change
  // what is booked.
  const auto book = [offer, item, units](const GenericItemResponse& reply) {
    const int total = SaturateToInt(ShopRules::TotalPrice(*offer, units));
    if (ShopRules::IsPricedInShards(*offer)) {
      ZiboSessionHelper::UpdateShardSpent(total);
    } else {
      ZiboSessionHelper::UpdateGemSpent(total);
    }
    LobbyMutationHelper::ApplyGenericItemResponse(reply.data);
    // Purchases are counted just for offers with a daily limit.
    if (offer->dailyLimit > 0) ZiboSessionHelper::UpdateOfferPurchaseCount(offer->id, units);
    if (ShopRules::IsSeasonPass(*offer, *item)) {
      // Switches auto battle on in the cached stat at once; without a stat it is skipped.
      if (const auto stat = ZiboSessionHelper::GetAccountStat()) stat->autoBattleEnabled = 1;
    }
  };

  // Shards, an icon, or the offer's item, so many units over.
  const std::int64_t many = std::int64_t{units} * (offer->type == "Shard" ? offer->shardQuantity : offer->quantity);
  Yield gives;
  if (offer->type == "Shard") {
    gives.shards = SaturateToInt(many);
  } else if (offer->type == "Icon") {
    gives.profileIcons.push_back(offer->profileIconId);
  } else {
    gives.items.push_back({item->id, SaturateToInt(many)});
  }
  // A named object, because the chain is continued in a second and third statement through
  // references. A temporary would be gone after the first.
  ServerAction action(*lobby, this, PurchaseOfferRequestKey, &APIHelper::purchaseOfferResponse);
  auto& booked = action.Busy(*purchaseRoot, "Purchasing...")
                     .Call(APIHelper::PurchaseOffer, request)
                     .RequireData()
                     .Touches(PURCHASED_SCOPES,
                              [this](const Ref<GenericItemResponseData>& gained) {
                                if (gained->HoldsAnything()) CompletePurchase(gained);
                              })
                     .Gives(gives)
                     .Show([this] { HidePopup(); })
                     .Then(book);
  // Some offers change more than the reply can book, so the whole account is read again and
  // everything redrawn. The others redraw just the purchased scopes.
  auto& refreshed = ShopRules::NeedsFullReload(*offer, *item)
                        ? booked.ReloadAccount([this] { lobby->RefreshUi(Scope::All); })
                        : booked.Refresh(PURCHASED_SCOPES);
  // Registered after the booking and the refresh, so that the obtained panel and the question
  // about the pack build on the updated cache. A failure just closes the popup.
  refreshed.CloseKey()
      .Then([this](const GenericItemResponse& reply) { CompletePurchase(reply.data); })
      .OnFailure([this] { HidePopup(); })
      .Run();
}

// Reached from the callback given to Touches and from the last step of PurchaseOffer. The obtained
// list is set before its panel is shown, and the question about a pack comes last.
void ShopController::CompletePurchase(const Ref<GenericItemResponseData>& data) {
  if (!data) return;
  lobby->obtainedController->SetObtainedList(data);
  lobby->obtainedController->DisplayObtainedPanel();
  TryUsePurchasedItem(*data);
}

void ShopController::TryUsePurchasedItem(const GenericItemResponseData& data) {
  const Ref<AccountItemObj> pack = BoughtEnergyPack(data);
  if (!pack) return;
  // The confirmation calls UseItem without arguments, so the pack is handed over through this
  // field.
  purchasedItem_ = pack;
  const auto energyEntry = pack->ItemBase->metadatas.OrEmpty().GetItemBaseMetadataByName(ItemMetadataName::Energy);
  // A pack without an energy entry gives no set amount, so it can never run past the cap.
  const bool finite = energyEntry && std::isfinite(energyEntry->factor);
  const int used = ZiboSessionHelper::GetAccountStat().OrEmpty().dailyEnergyCount;
  // With an energy factor of 120 and a dailyEnergyCount of 40, 40 is below 120 and the cap
  // question is asked; from 120 on it is the plain one. The finite check comes first, as infinity
  // or NaN has no int value. Either question leads to UseItem.
  const bool beyondCap = finite && used < TruncateToInt(energyEntry->factor);
  lobby->confirmationController->GetConfirmation(beyondCap ? BEYOND_CAP_QUESTION : CONSUME_QUESTION,
                                                 {this, &ShopController::UseItem});
}

void ShopController::UseItem() {
  if (!purchasedItem_) return;
  // A copy for the steps below, since another purchase may replace purchasedItem_ before the reply
  // comes.
  const Ref<AccountItemObj> pack = purchasedItem_;
  // One unbroken expression up to Run, so a temporary is enough here. The reply is booked first,
  // then one pack is taken off the cached stack, so 3 become 2, and the redraw follows both.
  ServerAction(*lobby, this, UseItemRequestKey, &APIHelper::useItemResponse)
      .Touches(PURCHASED_SCOPES)
      .Gives(EnergyPackYield(pack->ItemBase.OrEmpty()))
      .Busy(*purchaseRoot, "Using...")
      .Call(APIHelper::UseItem, ZiboSessionHelper::GetAccountWalletId(), pack->id, 1)
      .RequireData()
      .Then([](const GenericItemResponse& reply) { LobbyMutationHelper::ApplyGenericItemResponse(reply.data); })
      .Then([pack] { ZiboSessionHelper::ReduceAccountItemQuantityByAccountItemId(pack->id, 1); })
      .Refresh(PURCHASED_SCOPES)
      .CloseKey()
      // The energy given back, as the cache shows it.
      .Success([this](const std::vector<Ref<AccountItemObj>>&, const Ref<GenericItemResponseData>& gained) {
        // Not CompletePurchase, which would go on to look for a pack to consume again.
        ShowRewards(*lobby->obtainedController, gained);
      })
      .Run();
}

void ShopController::DirectShowOfferByType(const std::string& type, int maxQuantity) {
  const auto item = ZiboDatabaseHelper::GetItemBaseByType(type);
  // Without an item of this type the offer is null too, and SelectOffer then hides the popup. The
  // shop panel itself is not opened here.
  const auto offer = item ? ZiboDatabaseHelper::GetSingleOfferBaseByItemBaseId(item->id) : nullptr;
  SelectOffer(offer, item, maxQuantity);
}

}  // namespace wendle
