/*
 * Runs the player's side of selling: choosing an item and a price, putting it on sale, then
 * watching, relisting or collecting the listings. The Sell tab shows the session's listable items
 * through a filter; the Listing tab shows a cached copy of the server's list. Listing,
 * unequipping, relisting and collecting go out under one shared mutation key, and all but
 * unequipping update that cache from the reply before reloading from the server. Callbacks take
 * ids, requests and references by value, because the selection may have moved on before a reply
 * comes.
 */
#include "screens/market/sell/marketplace_sell_controller.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "base/date_util.h"
#include "base/format.h"
#include "base/lists.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/market/marketplace.h"
#include "data/records/requests/forge_requests.h"
#include "data/records/requests/market_requests.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_view.h"
#include "lobby/requests/item_actions.h"
#include "lobby/requests/server_action.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/market/buy/market_rules.h"
#include "screens/market/details/marketplace_helper.h"
#include "screens/market/sell/marketplace_bid_history_controller.h"
#include "screens/market/sell/marketplace_listing_cell.h"
#include "session/lobby_mutation_helper.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/grid/virtualized_grid_view.h"
#include "widgets/items/action_button.h"
#include "widgets/items/item_cell.h"
#include "widgets/items/item_grid_list.h"
#include "widgets/items/item_rewards.h"
#include "widgets/items/kind_caption.h"
#include "widgets/items/stack_cell.h"
#include "widgets/popups/confirmation_controller.h"
#include "widgets/popups/obtained_controller.h"
#include "widgets/theme/controls.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

using Scope = LobbyUiScope;

constexpr float DISABLED_ALPHA = 0.8f;
// Asking more would not fit the server's price; the + button stops there.
constexpr int MAX_PRICE = 1'000'000'000;

Ref<const ItemBaseObj> KindOf(const AccountItemObj& item) {
  return ZiboDatabaseHelper::GetItemBaseById(item.accountItemItemBaseId);
}

// A primal core is judged by its "Grade" factor alone, before any rounding: one above 0 must first be reset.
bool HasGradeFactor(const AccountItemObj& item) {
  const auto grade = item.ItemMetadatas.OrEmpty().GetMetadataByName(EnumName(ItemMetadataName::Grade));
  return grade && grade->factor > 0;
}

std::string CellCount(const AccountItemObj& item, const ItemBaseObj& kind) {
  // Both cores show the grade that a mana core reads, the value standing in for a factor of 0.
  if (kind.type == "PrimalCore" || kind.type == "ManaCore") {
    return MarketplaceHelper::FormatGrade(MarketplaceHelper::GetManaCoreGrade(&item));
  }
  if (kind.type == "MorphScroll") {
    // The scroll's part is found in two steps, metadata to value and value to part record; if
    // either is missing the cell shows no text.
    const auto part = item.ItemMetadatas.OrEmpty().GetMetadataByName("Part");
    const auto base = part ? ZiboDatabaseHelper::GetPartBase(part->value) : nullptr;
    return base ? base->partName : "";
  }
  return FormatCount(item.quantity);
}

}  // namespace

void MarketplaceSellController::OnCreated() {
  // Cells are reused, so each grid gets three functions: one builds a cell, one binds it to an
  // index and one empties it. The listing grid empties a cell through SetItem with null, the same
  // path that a missing listing takes.
  sellGrid->Initialize(*sellScroll,
                       MakeRef<CellTemplate>([](Node& content) -> Node& { return BuildItemCell(content).GetNode(); }),
                       [this](Node& cell, int index) { BindSellCell(cell, index); },
                       {.clearer = [](Node& cell) { cell.Get<ItemCell>()->Clear(); }});
  listingGrid->Initialize(
      *listingScroll,
      MakeRef<CellTemplate>([](Node& content) -> Node& { return BuildMarketplaceListingCell(content).GetNode(); }),
      [this](Node& cell, int index) { BindListingCell(cell, index); },
      {.clearer = [this](Node& cell) { cell.Get<MarketplaceListingItemNodeController>()->SetItem(*this, nullptr); }});
  sellBusy_ = LobbyBusyButtonUtility::Prepare(sellButton, "Listing...", sellText);
  unequipBusy_ = LobbyBusyButtonUtility::Prepare(unequipButton, Unequip::BUSY_TEXT);
}

void MarketplaceSellController::DisplayMarketplaceSellMainPanel() {
  PlayClick();
  LobbyUiTransitionUtility::Show(mainPanel);
  InitializeMarketplaceSell();
}

void MarketplaceSellController::InitializeMarketplaceSell() {
  InitializeSellInventory();
  UpdateMaxListing();
}

void MarketplaceSellController::CloseMarketplaceSellMainPanel() {
  PlayClick();
  HideMarketplaceSellMainPanel();
}

void MarketplaceSellController::HideMarketplaceSellMainPanel() { LobbyUiTransitionUtility::Hide(mainPanel); }

// The two active flags also serve as the record of which tab is on show: AfterAccountItemsReloaded
// and RemoveMarketplaceItemLocal read them to choose what to redraw or mark dirty. Only the grid
// now on show is refreshed.
void MarketplaceSellController::SwitchTo(bool selling) {
  sellPanel->SetActive(selling);
  listingPanel->SetActive(!selling);
  SetTabSelected(*sellTab, selling);
  SetTabSelected(*listingTab, !selling);
  (selling ? sellGrid : listingGrid)->RefreshAllVisibleCells();
}

void MarketplaceSellController::DisplaySellPanel() {
  PlayClick();
  SwitchTo(true);
}

void MarketplaceSellController::BuildFilters() {
  const ZiboDatabaseHelper::Labels& types = ZiboDatabaseHelper::GetListableItemTypeList();
  // The tabs are rebuilt when the number of types differs from the number of tabs, so later loads
  // keep them. Tab 0 is captioned All whatever the first type is; the index each tab carries is
  // the one SelectFilterIndex compares.
  if (filters_.size() == types.size()) return;
  filterRow->DestroyChildren();
  filters_.clear();
  for (int index = 0; index < static_cast<int>(types.size()); ++index) {
    filters_.push_back(&AddTab(*filterRow, Format("SellFilter_{0}", index),
                               index == 0 ? "All" : KindCaption(types[index]),
                               HANDLER(*this, SelectFilterIndex, index)));
  }
}

void MarketplaceSellController::InitializeSellInventory() {
  LoadListableItems();
  SwitchTo(true);
}

void MarketplaceSellController::LoadListableItems() {
  sellGrid->ClearItems(false);
  // The list is emptied before Deselect, which refreshes the visible cells and would otherwise
  // bind them to the old stacks.
  list_.Reset({});
  Deselect();
  // Dropping null and used-up stacks here is what lets SelectFilterIndex dereference each item
  // without a test.
  listableItemList_ =
      Filtered(ZiboSessionHelper::GetListableItemList(), [](const Stack& item) { return item && item->quantity > 0; });
  BuildFilters();
  SelectFilterIndex(selectedIndex_);
}

// The tab on show stays; on the Sell tab the grid stays where it stood, and the item chosen stays chosen, at the price
// asked, while the account holds it.
void MarketplaceSellController::Refresh() {
  // All three are read before LoadListableItems, which empties the grid and the selection;
  // SelectItem later sets the price back to the base.
  const float offset = sellGrid->Offset();
  const std::string kept = list_.SelectedId();
  const int price = selectedPrice_;
  // The counts come first because SelectItem ends up in RefreshButton, which decides from them
  // whether listing is open.
  UpdateMaxListing();
  LoadListableItems();
  const auto index = list_.IndexOf(kept);
  KeepPlace(*sellGrid, offset, static_cast<int>(list_.Entries().size()), index);
  if (!index) return;
  SelectItem(*list_.At(*index));
  // SelectItem has just set the base price, so the higher of the two wins: 500 asked on a base of
  // 300 stays 500, while 300 asked on a base now at 350 becomes 350.
  selectedPrice_ = std::max(price, selectedPrice_);
  priceText->SetText(FormatCount(selectedPrice_));
}

void MarketplaceSellController::UpdateMaxListing() {
  listingCount_ = static_cast<int>(ZiboSessionHelper::GetOnSaleItemList().size());
  maxListing_ = ZiboSessionHelper::GetAccountWallet().OrEmpty().listLimit;
  // 3 listings under a limit of 10 read "3/10"; a limit of 0 or less reads "N/A", and
  // RefreshButton then refuses to list.
  listingCountText->SetText(maxListing_ <= 0 ? "N/A" : Format("{0:N0}/{1:N0}", listingCount_, maxListing_));
}

void MarketplaceSellController::SelectFilterIndex(int index) {
  selectedIndex_ = index;
  Deselect();
  std::vector<Stack> shown;
  for (const Stack& item : listableItemList_) {
    const auto kind = KindOf(*item);
    // Index 0 lets all items through, even one whose kind is unknown; under another filter such an
    // item is left out.
    if (index == 0 || (kind && ZiboDatabaseHelper::GetListableItemTypeIndexByName(kind->type) == index)) {
      shown.push_back(item);
    }
  }
  list_.Reset(std::move(shown));
  sellGrid->SetItemCount(list_.CellCount(), true);
  for (int filter = 0; filter < static_cast<int>(filters_.size()); ++filter) {
    SetTabSelected(*filters_[filter], filter == index);
  }
}

void MarketplaceSellController::ForceScrollRectMax() {
  PlayClick();
  sellScroll->ScrollToStart();
}

// Leaves selectedPrice_ as it was; SelectItem sets it for the next item. The prompt and the
// details panel are swapped so that one of the two shows.
void MarketplaceSellController::Deselect() {
  selectedAccountItemRef_ = nullptr;
  selectedItemBaseRef_ = nullptr;
  list_.Deselect();
  details.manaStatsView.Clear();
  detailsPanel->SetActive(false);
  choosePrompt->SetActive(true);
  sellGrid->RefreshAllVisibleCells();
}

void MarketplaceSellController::BindSellCell(Node& node, int index) {
  BindStackCell(node, index, list_, this, CellCount, [this](const Stack& item) { SelectItem(item); });
}

void MarketplaceSellController::SelectItem(const Stack& item) {
  Deselect();
  const auto kind = item ? KindOf(*item) : nullptr;
  if (!kind) return;
  selectedAccountItemRef_ = item;
  selectedItemBaseRef_ = kind;
  list_.Select(item->id);
  // Set before RefreshButton, which writes this price to the label.
  selectedPrice_ = kind->basePrice;
  details.Fill(item);
  RefreshButton(*item, *kind);
  detailsPanel->SetActive(true);
  choosePrompt->SetActive(false);
  // The rows differ in number by kind: the column is laid out anew, from its top.
  detailsPanel->InvalidateLayout();
  detailsScroll->ScrollToStart();
  sellGrid->RefreshAllVisibleCells();
}

void MarketplaceSellController::RefreshButton(const AccountItemObj& item, const ItemBaseObj& kind) {
  enum class Look { Disabled, Unequip, List, None };
  std::string label;
  // The first test that holds decides, and the comma expressions set the caption while returning
  // the look. The account's limit outranks the item's state: with 5 of 5 listings in use, even an
  // equipped item reads MAXED LISTING and gets no Unequip button.
  const auto look = [&] {
    if (maxListing_ <= 0) return label = "NO LISTING", Look::Disabled;
    if (listingCount_ >= maxListing_) return label = "MAXED LISTING", Look::Disabled;
    if (item.IsOnSale()) return label = "ON SALE", Look::Disabled;
    if (kind.type.find("PrimalCore") != std::string::npos) {
      // Use comes before grade: an equipped core with a grade is offered Unequip, and only after
      // that does it read NEEDS RESET.
      if (ZiboSessionHelper::IsPrimalCoreBeingUsed(item.id)) return Look::Unequip;
      if (HasGradeFactor(item)) return label = "NEEDS RESET", Look::Disabled;
      return Look::List;
    }
    if (kind.type == "MetaCrystal")
      return ZiboSessionHelper::IsMetaCrystalBeingUsed(item.id) ? Look::Unequip : Look::List;
    if (kind.type == "ManaCore") {
      if (ZiboSessionHelper::IsManaCoreBeingUsed(item.id)) return Look::Unequip;
      if (MarketplaceHelper::GetManaCoreGrade(&item) > 0) return label = "NEEDS RESET", Look::Disabled;
      return Look::List;
    }
    if (kind.type == "MorphScroll") return Look::List;
    return Look::None;
  }();
  // A refusal keeps the sell button on show to carry its reason, without the price controls. A
  // kind that none of the tests names gets no button at all.
  priceGroup->SetActive(look == Look::List);
  sellButton->SetActive(look == Look::Disabled || look == Look::List);
  unequipButton->SetActive(look == Look::Unequip);
  if (look == Look::List) label = "LIST";
  sellText->SetText(label);
  priceText->SetText(FormatCount(selectedPrice_));
  SetActionEnabled(sellBusy_, look == Look::List, DISABLED_ALPHA);
}

void MarketplaceSellController::AddPrice() {
  const int delta = ZiboDatabaseHelper::GetMinPriceDelta();
  // Comparing against the maximum less the step avoids a sum beyond it. With a step of 10,
  // 999,999,990 rises to 1,000,000,000, while 999,999,995 stays.
  if (selectedPrice_ <= MAX_PRICE - delta) selectedPrice_ += delta;
  priceText->SetText(FormatCount(selectedPrice_));
}

void MarketplaceSellController::MinusPrice() {
  const int delta = ZiboDatabaseHelper::GetMinPriceDelta();
  // The base price is the floor, and a step that would pass it is refused whole: with a base of
  // 300 and a step of 10, 310 falls to 300 and 305 stays.
  if (selectedItemBaseRef_ && selectedPrice_ - delta >= selectedItemBaseRef_->basePrice) selectedPrice_ -= delta;
  priceText->SetText(FormatCount(selectedPrice_));
}

// The question names the item and the price, and "yes" lists exactly those, whatever the screen shows by then.
void MarketplaceSellController::AttemptListItem() {
  PlayClick();
  if (!selectedAccountItemRef_) return;
  ListItemRequest request;
  // There is no choice of quantity: the request takes all that is available of the stack at this
  // moment.
  request.data = {.accountWalletId = ZiboSessionHelper::GetAccountWalletId(),
                  .accountItemId = selectedAccountItemRef_->id,
                  .price = selectedPrice_,
                  .quantity = selectedAccountItemRef_->GetAvailableQuantity()};
  lobby->confirmationController->GetConfirmation(Format("List item for {0:N0} Rainbow Gems?", request.data.price),
                                                 {this, [this, request] { ListItem(request); }});
}

void MarketplaceSellController::ListItem(const ListItemRequest& request) {
  ServerAction action(*lobby, this, MarketplaceSellMutationRequestKey, &APIHelper::listItemResponse);
  auto& upserted = action.Busy(LobbyBusyButtonUtility::Prepare(sellButton, "Listing...", sellText))
                       .Call(APIHelper::ListItem, request)
                       .RequireData()
                       // What is on sale shows in the account's items; the listing itself in the server's list.
                       .Touches(Scope::Items | Scope::Forge, [this] { AfterAccountItemsReloaded(); })
                       .Then([this](const GenericMarketplaceItemResponse& reply) {
                         UpsertMarketplaceItemLocal(reply.data->marketplaceItem);
                       });
  // The kind of what was put on sale, which is all that the popup shows of the listing.
  const Ref<AccountItemObj> item = ZiboSessionHelper::GetAccountItemById(request.data.accountItemId);
  // Filled before Run, since the reload may take the item out of the account's cache, and captured
  // by value for the popup.
  MarketplaceItemObj listed;
  listed.ItemBase = item ? ZiboDatabaseHelper::GetItemBaseById(item->GetItemBaseId()) : nullptr;
  RefreshAccountItemsAfterMarketplaceMutation(upserted)
      .Show([this] { RefreshListingData(false, false); })
      .Refresh(Scope::Header)
      .Success([this, listed] {
        lobby->obtainedController->SetMarketplaceItemSale(listed);
        lobby->obtainedController->DisplayObtainedPanel();
      })
      .Run();
}

// Replaces the cached items under the mutation's key, which closes after it. When they cannot be had, the hub reloads
// the whole account instead; what follows the mutation runs either way.
template <class Response>
ServerAction<Response>& MarketplaceSellController::RefreshAccountItemsAfterMarketplaceMutation(
    ServerAction<Response>& action) {
  // Both callbacks run after this function has returned, so the flag they share lives on the heap
  // and is owned by their captures.
  const auto failed = std::make_shared<bool>(false);
  return action
      .ReloadItems([this, failed] {
        *failed = true;
        lobby->MarkDirty(Scope::Items | Scope::Forge | Scope::Marketplace);
        lobby->RefreshAccountAndSyncLobbySilently();
      })
      .Then([this, failed] {
        // After a failed reload the cached items are still the old ones, so redrawing from them is
        // left out; the account reload takes over.
        if (!*failed) AfterAccountItemsReloaded();
      })
      .CloseKey();
}

// The inventory and the forges show the same items: what was listed is no longer theirs to use, and what came back is.
// This screen, while it is open, is redrawn with them.
void MarketplaceSellController::AfterAccountItemsReloaded() {
  lobby->RefreshUi(Scope::Items | Scope::Forge);
  if (!sellPanel->IsActiveSelf()) lobby->MarkDirty(Scope::Marketplace);
}

void MarketplaceSellController::AttemptRemoveEquip() {
  if (!selectedAccountItemRef_) return;
  // The item reference is handed over as it is now, so a later change of selection does not change
  // what is unequipped.
  RemoveFromAllTeams(*lobby, this,
                     {.key = std::string(MarketplaceSellMutationRequestKey),
                      .item = selectedAccountItemRef_,
                      .busy = unequipBusy_,
                      .reload = {.refresh = Scope::Header | Scope::Team | Scope::Items | Scope::Forge,
                                 .markOnFailure = Scope::Marketplace}});
}

void MarketplaceSellController::DisplayListingPanel() {
  PlayClick();
  SwitchTo(false);
}

void MarketplaceSellController::InitializeListing() { InitializeListing(true); }

void MarketplaceSellController::InitializeListing(bool showErrorOnRefresh) {
  SwitchTo(false);
  listingGrid->ClearItems(false);
  // A list from an earlier visit is drawn at once and replaced when the reply comes; without one
  // the grid stays empty until then.
  if (marketplaceItemList_) RenderListings(false);
  RefreshListingData(showErrorOnRefresh, false);
}

void MarketplaceSellController::RefreshListingData(bool showErrorOnFailure, bool openPanel) {
  showErrorOnListingRefresh_ = showErrorOnFailure;
  openListingPanelAfterRefresh_ = openPanel;
  // The reload has a key of its own, apart from the mutations. The account id is read here, when
  // the chain is built, not when the call is made. A quiet reload that fails still tells the
  // player if the Listing tab is open in front of them.
  ServerAction(*lobby, this, MarketplaceSellRefreshRequestKey, &APIHelper::getMarketplaceItemsResponse)
      .WithoutClick()
      .AsPanelRefresh()
      .Busy(listingLoading)
      .Call([id = ZiboSessionHelper::GetAccountWalletId()](const Callback& done) {
        APIHelper::GetItemsByAccount(done, id);
      })
      .ShowFailure(showErrorOnFailure)
      .CloseKey()
      .Then([this, openPanel](const GetMarketplaceItemsResponse& reply) { TakeListings(reply, openPanel); })
      .OnFailure([this, showErrorOnFailure] {
        if (!showErrorOnFailure && mainPanel->IsActiveSelf() && listingPanel->IsActiveSelf()) {
          TellUnanswered(*lobby, APIHelper::Instance().getMarketplaceItemsResponse);
        }
      })
      .Run();
}

// Without a loading indicator this answers no. The cells ask it before they act on a press, since
// a reply on its way may replace the listings they show.
bool MarketplaceSellController::ListingsLoading() const { return listingLoading && listingLoading->IsBusy(); }

bool MarketplaceSellController::TakeListings(const GetMarketplaceItemsResponse& reply, bool openPanel) {
  // A failed reply leaves the cached list and the grid alone; ListingShown turns the false into
  // "cannot tell".
  if (!reply.IsSuccess()) return false;
  marketplaceItemList_ = reply.data;
  RenderListings(openPanel);
  return true;
}

// A relisting shows in the server's list of the player's listings, not in the account: after an uncertain outcome
// that list is loaded again, and the listing's dates tell whether it went on sale again.
ActionPlan::ShownList MarketplaceSellController::ListingShown(const std::string& listingId) {
  // Sums up the listing as text to be compared before and after. Status 1, created 100 and ending
  // 200 give "1 100 200"; put on sale again from 300 to 400 it gives "1 300 400". A listing not in
  // the cache gives an empty text.
  const auto held = [this, listingId] {
    const Ref<MarketplaceItemObj> listing = CachedListing(listingId);
    if (!listing) return std::string();
    return std::to_string(listing->status) + " " + std::to_string(listing->createdDate) + " " +
           std::to_string(listing->endDate);
  };
  return {.name = "listings",
          .held = held,
          .load = [id = ZiboSessionHelper::GetAccountWalletId()](
                      const Callback& done) { APIHelper::GetItemsByAccount(done, id); },
          .loaded = [this, held]() -> std::optional<std::string> {
            const auto& reply = APIHelper::Instance().getMarketplaceItemsResponse;
            // Nothing is returned when the list could not be loaded, which differs from the empty
            // text of a list that came without this listing.
            if (!reply || !TakeListings(*reply, listingPanel->IsActiveSelf())) return std::nullopt;
            return held();
          }};
}

Ref<MarketplaceItemObj> MarketplaceSellController::CachedListing(const std::string& listingId) const {
  if (!marketplaceItemList_) return nullptr;
  for (const auto& listing : *marketplaceItemList_) {
    if (listing && listing->id == listingId) return listing;
  }
  return nullptr;
}

void MarketplaceSellController::RenderListings(bool openPanel) {
  listingGrid->ClearItems(false);
  // Null entries count too, because the cell index is the list index; BindListingCell hides their
  // cells.
  const int count = marketplaceItemList_ ? static_cast<int>(marketplaceItemList_->size()) : 0;
  listingGrid->SetItemCount(count, true);
  listingEmpty->SetActive(count == 0);
  if (openPanel) SwitchTo(false);
}

// Changes the cache alone; drawing is up to the caller. A known id is replaced where it stands, an
// unknown one goes to the front, and a null listing, as from a reply without one, changes nothing.
void MarketplaceSellController::UpsertMarketplaceItemLocal(const Ref<MarketplaceItemObj>& listing) {
  if (!listing) return;
  if (!marketplaceItemList_) marketplaceItemList_.emplace();
  for (auto& entry : *marketplaceItemList_) {
    if (entry && entry->id == listing->id) {
      entry = listing;
      return;
    }
  }
  marketplaceItemList_->insert(marketplaceItemList_->begin(), listing);
}

void MarketplaceSellController::RemoveMarketplaceItemLocal(const std::string& marketplaceItemId) {
  if (marketplaceItemId.empty() || !marketplaceItemList_) return;
  std::erase_if(*marketplaceItemList_, [&](const auto& entry) { return entry && entry->id == marketplaceItemId; });
  if (listingPanel->IsActiveSelf()) {
    RenderListings(true);
  } else {
    lobby->MarkDirty(Scope::Marketplace);
  }
}

void MarketplaceSellController::BindListingCell(Node& node, int index) {
  auto& cell = *node.Get<MarketplaceListingItemNodeController>();
  // The tests run from left to right, so the list and the range have been checked before the entry
  // is read. A null entry hides the whole node, not just the cell's content.
  const bool inside = marketplaceItemList_ && index >= 0 && index < static_cast<int>(marketplaceItemList_->size()) &&
                      (*marketplaceItemList_)[index];
  cell.SetItem(*this, inside ? (*marketplaceItemList_)[index] : nullptr);
  node.SetActive(inside);
}

// An ended listing pays its gems when it had bids, and gives its item back when it had none.
void MarketplaceSellController::CollectMarketplaceItem(const Ref<MarketplaceItemObj>& listing,
                                                       Handle<InlineBusyTarget> busyTarget) {
  // Tested again at the press with the current time; the cell's look was settled when it was
  // bound.
  if (!listing || !MarketRules::HasEnded(*listing, DateUtil::GetCurrentUnixTimestamp())) return;
  selectedMarketplaceItemRef_ = listing;
  GenericMarketplaceItemRequest request;
  request.data = {.accountWalletId = ZiboSessionHelper::GetAccountWalletId(), .marketplaceItemId = listing->id};
  // This one flag chooses the response slot, the expected yield and the call, which have to agree.
  // A sale with a latest bid of 500 expects at most 500 gems; a return with quantity 0 still
  // expects 1 item.
  const bool sold = MarketRules::HasBids(*listing);
  const auto reply =
      sold ? &APIHelper::collectMarketplaceItemSalesResponse : &APIHelper::collectMarketplaceItemReturnResponse;
  // The gems of the highest bid at most, or the item listed.
  const Yield gives = sold ? Yield{.gems = listing->latestBid ? listing->latestBid->price : Yield::ANY}
                           : Yield{.items = {{listing->itemBaseId, std::max(1, listing->quantity)}}};
  ServerAction action(*lobby, this, MarketplaceSellMutationRequestKey, reply);
  auto& removed =
      action.Busy(busyTarget)
          .Call(sold ? APIHelper::CollectMarketplaceItemSales : APIHelper::CollectMarketplaceItemReturn, request)
          .RequireData()
          // The gems paid or the item given back show in the account.
          .Touches(Scope::Header | Scope::Items | Scope::Forge,
                   [this](const Ref<GenericItemResponseData>& gained) {
                     AfterAccountItemsReloaded();
                     if (gained->HoldsAnything()) ShowRewards(*lobby->obtainedController, gained);
                   })
          .Gives(gives)
          .Then([this, id = listing->id](const GenericItemResponse& reply) {
            LobbyMutationHelper::ApplyGenericItemResponse(reply.data);
            RemoveMarketplaceItemLocal(id);
          });
  RefreshAccountItemsAfterMarketplaceMutation(removed)
      .Show([this] { RefreshListingData(false, false); })
      .Refresh(Scope::Header)
      .Then([this](const GenericItemResponse& reply) {
        lobby->obtainedController->SetObtainedList(reply.data);
        lobby->obtainedController->DisplayObtainedPanel();
      })
      .Run();
}

void MarketplaceSellController::RelistMarketplaceItem(const Ref<MarketplaceItemObj>& listing,
                                                      Handle<InlineBusyTarget> busyTarget) {
  if (!listing) return;
  selectedMarketplaceItemRef_ = listing;
  RelistItem(listing, std::move(busyTarget));
}

// The question is about this listing, and "yes" relists it though another may have been acted on meanwhile.
void MarketplaceSellController::RelistItem(const Ref<MarketplaceItemObj>& listing,
                                           Handle<InlineBusyTarget> busyTarget) {
  GenericMarketplaceItemRequest request;
  request.data = {.accountWalletId = ZiboSessionHelper::GetAccountWalletId(), .marketplaceItemId = listing->id};
  // Relisting does not go through the item reload: it closes the key itself, after the first Then
  // has put the reply in the cache, redrawn an open tab and asked for the listings again. The
  // popup waits for the second Then. The request was built before the question, so a later
  // selection cannot change it.
  ServerAction(*lobby, this, MarketplaceSellMutationRequestKey, &APIHelper::relistItemResponse)
      .Busy(std::move(busyTarget))
      .Confirm("Relist item for sale?")
      .Call(APIHelper::RelistItem, request)
      .RequireData()
      .TouchesList(ListingShown(listing->id),
                   [this, id = listing->id] {
                     // Looked up by id because the reloaded list holds new records, not the one
                     // this was started with.
                     const Ref<MarketplaceItemObj> relisted = CachedListing(id);
                     if (!relisted) return;
                     lobby->obtainedController->SetMarketplaceItemSale(*relisted);
                     lobby->obtainedController->DisplayObtainedPanel();
                   })
      .Then([this](const GenericMarketplaceItemResponse& reply) {
        UpsertMarketplaceItemLocal(reply.data->marketplaceItem);
        if (listingPanel->IsActiveSelf()) {
          RenderListings(true);
        } else {
          lobby->MarkDirty(Scope::Marketplace);
        }
        RefreshListingData(false, false);
      })
      .CloseKey()
      .Then([this](const GenericMarketplaceItemResponse& reply) {
        if (!reply.data->marketplaceItem) return;
        lobby->obtainedController->SetMarketplaceItemSale(*reply.data->marketplaceItem);
        lobby->obtainedController->DisplayObtainedPanel();
      })
      .Run();
}

void MarketplaceSellController::InitializeViewBids(const Ref<MarketplaceItemObj>& listing,
                                                   Handle<InlineBusyTarget> busyTarget) {
  if (!listing) return;
  ServerAction(*lobby, this, MarketplaceSellBidHistoryRequestKey, &APIHelper::getMarketplaceItemBidsResponse)
      .Busy(std::move(busyTarget))
      .AsPanelRefresh()
      .Call([id = listing->id](const Callback& done) { APIHelper::GetBidsByItem(done, id); })
      .CloseKey()
      .Then([this, listing](const GetMarketplaceItemBidsResponse& reply) {
        selectedMarketplaceItemRef_ = listing;
        // A player who has left the screen while the bids were coming is not called back to it.
        if (!mainPanel->IsActiveSelf()) return;
        // The listing captured at the press goes with the bids, so the two match even if the cell
        // has been bound to another meanwhile.
        bidHistoryPopup->DisplayPopup(reply.data, listing);
      })
      .Run();
}

}  // namespace wendle
