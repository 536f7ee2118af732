#include "screens/market/buy/marketplace_buy_controller.h"

#include "base/date_util.h"
#include "base/format.h"
#include "base/log.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/market/marketplace.h"
#include "data/records/market/marketplace_checks.h"
#include "data/records/requests/market_requests.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_view.h"
#include "lobby/requests/item_actions.h"
#include "lobby/requests/server_action.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/market/buy/market_cell.h"
#include "screens/market/buy/market_rules.h"
#include "screens/market/buy/marketplace_bid_controller.h"
#include "screens/market/details/marketplace_helper.h"
#include "session/lobby_mutation_helper.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/grid/virtualized_grid_view.h"
#include "widgets/items/action_button.h"
#include "widgets/items/item_grid_list.h"
#include "widgets/items/item_rewards.h"
#include "widgets/items/kind_caption.h"
#include "widgets/popups/obtained_controller.h"
#include "widgets/theme/controls.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

using Scope = LobbyUiScope;

constexpr int AUCTION_MODE = 0;
constexpr int BIDS_MODE = 1;
constexpr float ENDED_ALPHA = 0.8f;
constexpr auto ALL_LISTINGS = "1";
constexpr auto DAMAGED_LISTING = "This listing could not be read, and is left out of the list.";

Ref<const ItemBaseObj> KindOf(const MarketplaceItemObj& listing) {
  if (listing.AccountItem && listing.AccountItem->ItemBase) return listing.AccountItem->ItemBase;
  return ZiboDatabaseHelper::GetItemBaseById(listing.itemBaseId);
}

void ShowKind(MarketCell& cell, const Ref<const ItemBaseObj>& kind) {
  cell.rankBorder->SetPath(ZiboDatabaseHelper::GetItemRankSprite(kind.OrEmpty().rank));
  cell.itemImage->SetPath(ResourceHelper::LoadItemSprite(kind));
}

void ShowTime(MarketCell& cell, std::int64_t endDate, bool running) {
  cell.timerRoot->SetActive(running);
  if (running) cell.timerText->SetText(DateUtil::GetDurationShort(DateUtil::TimeUntil(endDate)));
}

std::string Nickname(const Ref<AccountWalletMiniObj>& account) { return account ? account->nickname : ""; }

}  // namespace

void MarketplaceBuyController::OnCreated() {
  auctionGridView->Initialize(*auctionScroll, MakeRef<CellTemplate>([](Node& content) -> Node& {
    return BuildMarketCell(content, "Listing", "Bid").GetNode();
  }),
                              [this](Node& cell, int index) { BindAuctionCell(cell, index); });
  bidGridView->Initialize(*bidScroll, MakeRef<CellTemplate>([](Node& content) -> Node& {
    return BuildMarketCell(content, "Bid", "Collect").GetNode();
  }),
                          [this](Node& cell, int index) { BindBidCell(cell, index); });
}

void MarketplaceBuyController::BuildFilters() {
  const ZiboDatabaseHelper::Labels& types = ZiboDatabaseHelper::GetListableItemTypeList();
  if (filters_.size() == types.size()) return;
  filterRow->DestroyChildren();
  filters_.clear();
  for (int index = 0; index < static_cast<int>(types.size()); ++index) {
    const std::string caption = index == 0 ? "All" : KindCaption(types[index]);
    filters_.push_back(
        &AddTab(*filterRow, Format("Filter_{0}", index), caption, HANDLER(*this, SelectFilterIndex, index)));
    SetTabSelected(*filters_.back(), index == selectedIndex_);
  }
}

void MarketplaceBuyController::InitializeMarketplaceBuy() {
  stickyPlaceBidMarketplaceItemId_.clear();
  selectedModeIndex_ = AUCTION_MODE;
  PlayClick();
  BuildFilters();
  LobbyUiTransitionUtility::Show(mainPanel);
  selectedIndex_ = 0;
  HighlightFilter();
  OpenAuctionTab(true);
}

// The highlight follows the filter index, also when an opening resets it.
void MarketplaceBuyController::HighlightFilter() {
  for (int filter = 0; filter < static_cast<int>(filters_.size()); ++filter) {
    SetTabSelected(*filters_[filter], filter == selectedIndex_);
  }
}

// The lists are fetched again where the player left them, on the tab on show.
void MarketplaceBuyController::RefreshStickyItem() {
  if (!mainPanel->IsActiveSelf()) return;
  if (selectedModeIndex_ == BIDS_MODE) return RefreshBidsData(true, false);
  if (!stickyPlaceBidMarketplaceItemId_.empty()) RefreshAuctionData(true, false);
}

void MarketplaceBuyController::CloseMarketplaceBuyMainPanel() {
  PlayClick();
  HideMarketplaceBuyMainPanel();
}

// The bid popup and its history lie over the screen and go with it, also when the hub clears the lobby.
void MarketplaceBuyController::HideMarketplaceBuyMainPanel() {
  LobbyUiTransitionUtility::Hide(mainPanel);
  if (bidPlacerController->mainPopup->IsActiveSelf()) bidPlacerController->HidePopup();
}

// The cells go too, for each holds the listing or the bid that it was bound to.
std::size_t MarketplaceBuyController::LetGo() {
  const std::size_t held = (marketplaceItemList_ ? marketplaceItemList_->size() : 0) +
                           (marketplaceItemBidList_ ? marketplaceItemBidList_->size() : 0) + bidHistoryList_.size();
  if (held == 0) return 0;
  marketplaceItemList_.reset();
  cachedAuctionFilterIndex_ = -1;
  marketplaceItemBidList_.reset();
  bidHistoryList_.clear();
  selectedMarketplaceItemRef_ = nullptr;
  auctionGridView->ClearItems(true);
  bidGridView->ClearItems(true);
  return held;
}

bool MarketplaceBuyController::IsOnShow(int mode) const {
  return mainPanel->IsActiveSelf() && selectedModeIndex_ == mode;
}

// The tab on show is the one that a refresh fetches again; a list that comes for the other is only kept.
void MarketplaceBuyController::SwitchTo(int mode) {
  selectedModeIndex_ = mode;
  auctionPanel->SetActive(mode == AUCTION_MODE);
  bidsPanel->SetActive(mode == BIDS_MODE);
  SetTabSelected(*auctionTab, mode == AUCTION_MODE);
  SetTabSelected(*bidsTab, mode == BIDS_MODE);
  (mode == AUCTION_MODE ? auctionGridView : bidGridView)->RefreshAllVisibleCells();
}

void MarketplaceBuyController::OpenAuctionTab(bool showErrors) {
  SwitchTo(AUCTION_MODE);
  auctionGridView->ScrollToStart();
  auctionGridView->ClearItems(false);
  if (marketplaceItemList_ && cachedAuctionFilterIndex_ == selectedIndex_) RenderAuctions(false);
  RefreshAuctionData(showErrors, false);
}

void MarketplaceBuyController::OpenBidsTab(bool showErrors) {
  SwitchTo(BIDS_MODE);
  bidGridView->ScrollToStart();
  bidGridView->ClearItems(false);
  if (marketplaceItemBidList_) RenderBids(false);
  RefreshBidsData(showErrors, false);
}

void MarketplaceBuyController::SelectFilterIndex(int index) {
  PlayClick();
  selectedIndex_ = index;
  OpenAuctionTab(true);
  HighlightFilter();
}

// The reply is cached under the filter that it was asked with; when the player has picked another filter meanwhile,
// that one is fetched in turn.
void MarketplaceBuyController::RefreshAuctionData(bool showErrors, bool openPanel) {
  const int sentIndex = selectedIndex_;
  const std::string type = ZiboDatabaseHelper::GetListableItemTypeNameByIndex(sentIndex);
  auto fetch = [sentIndex, type](const Callback& done) {
    if (sentIndex == 0) return APIHelper::GetItemsByListType(done, ALL_LISTINGS);
    APIHelper::GetItemsByType(done, type);
  };
  // A list says that it loads, also over the one from before, whose Bids would offer listings that may be gone.
  ServerAction(*lobby, this, MarketplaceAuctionRefreshRequestKey, &APIHelper::getMarketplaceItemsResponse)
      .WithoutClick()
      .AsPanelRefresh()
      .Busy(auctionLoading)
      .Call(fetch)
      .ShowFailure(showErrors)
      .CloseKey()
      .Then([this, sentIndex, openPanel](const GetMarketplaceItemsResponse& reply) {
        marketplaceItemList_ = reply.data;
        cachedAuctionFilterIndex_ = sentIndex;
        if (sentIndex != selectedIndex_) return RefreshAuctionData(false, openPanel);
        RenderAuctions(openPanel);
        if (stickyPlaceBidMarketplaceItemId_.empty()) return;
        const std::string sticky = std::exchange(stickyPlaceBidMarketplaceItemId_, {});
        for (const auto& listing : *marketplaceItemList_) {
          if (listing && listing->id == sticky) return InitiateDisplayPlaceBid(listing);
        }
      })
      .OnFailure([this, showErrors] {
        if (showErrors) stickyPlaceBidMarketplaceItemId_.clear();
        if (!showErrors && IsOnShow(AUCTION_MODE)) {
          TellUnanswered(*lobby, APIHelper::Instance().getMarketplaceItemsResponse);
        }
      })
      .Run();
}

void MarketplaceBuyController::RefreshBidsData(bool showErrors, bool openPanel) {
  ServerAction(*lobby, this, MarketplaceBidsRefreshRequestKey, &APIHelper::getMarketplaceItemBidsResponse)
      .WithoutClick()
      .AsPanelRefresh()
      .Busy(bidsLoading)
      .Call([id = ZiboSessionHelper::GetAccountWalletId()](const Callback& done) {
        APIHelper::GetBidsByAccount(done, id);
      })
      .ShowFailure(showErrors)
      .CloseKey()
      .Then([this, openPanel](const GetMarketplaceItemBidsResponse& reply) {
        marketplaceItemBidList_ = reply.data;
        RenderBids(openPanel);
      })
      .OnFailure([this, showErrors] {
        if (!showErrors && IsOnShow(BIDS_MODE)) {
          TellUnanswered(*lobby, APIHelper::Instance().getMarketplaceItemBidsResponse);
        }
      })
      .Run();
}

// A list made anew stays where the grid stood, with the listing chosen in view while it is still listed; opening a
// tab or a filter starts the grid from the top.
void MarketplaceBuyController::RenderAuctions(bool openPanel) {
  const float offset = auctionGridView->Offset();
  auctionGridView->ClearItems(false);
  const int count = marketplaceItemList_ ? static_cast<int>(marketplaceItemList_->size()) : 0;
  auctionGridView->SetItemCount(count, false);
  KeepPlace(*auctionGridView, offset, count, ChosenListingIndex());
  auctionEmpty->SetActive(count == 0);
  if (openPanel) SwitchTo(AUCTION_MODE);
}

void MarketplaceBuyController::RenderBids(bool openPanel) {
  const float offset = bidGridView->Offset();
  bidGridView->ClearItems(false);
  const int count = marketplaceItemBidList_ ? static_cast<int>(marketplaceItemBidList_->size()) : 0;
  bidGridView->SetItemCount(count, false);
  KeepPlace(*bidGridView, offset, count, std::nullopt);
  bidsEmpty->SetActive(count == 0);
  if (openPanel) SwitchTo(BIDS_MODE);
}

// The listing whose bid popup is on show, or is to open again with the list that comes.
std::optional<int> MarketplaceBuyController::ChosenListingIndex() const {
  const Ref<MarketplaceItemObj>& shown = bidPlacerController->Listing();
  std::string chosen = stickyPlaceBidMarketplaceItemId_;
  if (chosen.empty() && shown && bidPlacerController->mainPopup->IsActiveSelf()) chosen = shown->id;
  if (chosen.empty() || !marketplaceItemList_) return std::nullopt;
  for (int index = 0; index < static_cast<int>(marketplaceItemList_->size()); ++index) {
    if ((*marketplaceItemList_)[index] && (*marketplaceItemList_)[index]->id == chosen) return index;
  }
  return std::nullopt;
}

void MarketplaceBuyController::BindAuctionCell(Node& node, int index) {
  MarketCell& cell = *node.Get<MarketCell>();
  const bool present = marketplaceItemList_ && index >= 0 && index < static_cast<int>(marketplaceItemList_->size()) &&
                       (*marketplaceItemList_)[index];
  node.SetActive(present);
  if (!present) return;
  const Ref<MarketplaceItemObj> listing = (*marketplaceItemList_)[index];
  ShowKind(cell, KindOf(*listing));
  cell.nameText->SetText(MarketplaceHelper::GetMarketplaceItemName(listing->AccountItem));
  cell.sellerText->SetLiteralText("Seller: " + Nickname(listing->AccountWallet));
  cell.bidStatusText->SetLiteralText(MarketRules::LatestBidText(*listing, "[No Bids]"));
  cell.priceText->SetText(FormatCount(MarketRules::LowestNextBid(*listing)));
  const bool running = !MarketRules::HasEnded(*listing, DateUtil::GetCurrentUnixTimestamp());
  ShowTime(cell, listing->endDate, running);
  SetActionEnabled(cell.actionBusy, running && MarketplaceChecks::IsSound(*listing), ENDED_ALPHA);
  // While the list loads again, the listing may be gone: the list that comes is bid from.
  cell.onAction = {this, [this, listing] {
                     if (auctionLoading && auctionLoading->IsBusy()) return;
                     PlayClick();
                     InitiateDisplayPlaceBid(listing);
                   }};
}

void MarketplaceBuyController::BindBidCell(Node& node, int index) {
  MarketCell& cell = *node.Get<MarketCell>();
  const bool present = marketplaceItemBidList_ && index >= 0 &&
                       index < static_cast<int>(marketplaceItemBidList_->size()) && (*marketplaceItemBidList_)[index];
  node.SetActive(present);
  if (!present) return;
  const Ref<MarketplaceItemBidObj> bid = (*marketplaceItemBidList_)[index];
  const MarketplaceItemObj& listing = bid->MarketplaceItem.OrEmpty();
  const std::int64_t now = DateUtil::GetCurrentUnixTimestamp();
  ShowKind(cell, ZiboDatabaseHelper::GetItemBaseById(listing.itemBaseId));
  cell.nameText->SetText(MarketplaceHelper::GetMarketplaceItemName(listing.AccountItem));
  cell.sellerText->SetLiteralText(Nickname(listing.AccountWallet) + "'s");
  cell.priceText->SetText(FormatCount(bid->price));
  const std::string state = MarketRules::BidState(*bid, now);
  cell.bidStatusText->SetText(state);
  ShowTime(cell, listing.endDate, now < listing.endDate);
  SetActionEnabled(cell.actionBusy, MarketRules::IsCollectable(state), ENDED_ALPHA);
  cell.onAction = {this, [this, bid, button = Handle<Node>(cell.actionButton)] {
                     if (bidsLoading && bidsLoading->IsBusy()) return;
                     PlayClick();
                     CollectBid(bid, LobbyBusyButtonUtility::Prepare(button, "Collecting..."));
                   }};
}

// The hub's refresh of the Marketplace scope. A bid popup on show is filled again, as a fresh opening fills it, once
// the listings come: after a bid whose outcome the account had to tell, it would still offer the price from before.
void MarketplaceBuyController::RefreshCurrentMode(bool showErrorOnRefresh, bool openPanelAfterRefresh) {
  if (bidPlacerController->mainPopup->IsActiveSelf() && bidPlacerController->Listing()) {
    stickyPlaceBidMarketplaceItemId_ = bidPlacerController->Listing()->id;
  }
  if (selectedModeIndex_ == BIDS_MODE) {
    if (marketplaceItemBidList_) {
      RenderBids(openPanelAfterRefresh);
    } else {
      bidGridView->ClearItems(false);
    }
    return RefreshBidsData(showErrorOnRefresh, openPanelAfterRefresh);
  }
  if (marketplaceItemList_ && cachedAuctionFilterIndex_ == selectedIndex_) {
    RenderAuctions(openPanelAfterRefresh);
  } else {
    auctionGridView->ClearItems(false);
  }
  RefreshAuctionData(showErrorOnRefresh, openPanelAfterRefresh);
}

void MarketplaceBuyController::InitiateDisplayPlaceBid(const Ref<MarketplaceItemObj>& listing) {
  if (!listing) return;
  ServerAction(*lobby, this, MarketplaceBidHistoryRequestKey, &APIHelper::getMarketplaceItemBidsResponse)
      .WithoutClick()
      .AsPanelRefresh()
      .Call([id = listing->id](const Callback& done) { APIHelper::GetBidsByItem(done, id); })
      .CloseKey()
      .Then([this, listing](const GetMarketplaceItemBidsResponse& reply) {
        const Ref<MarketplaceItemObj>& fresh = reply.marketplaceItem;
        const bool renewed = fresh && !fresh->id.empty();
        MarketplaceItemObj current = *listing;
        if (renewed) current.mergeNew(*fresh);
        if ((renewed && fresh->id != listing->id) || !MarketplaceChecks::IsSound(current) ||
            !MarketplaceChecks::AgreesWithBids(current, reply.data)) {
          return LeaveOutDamaged(listing);
        }
        selectedMarketplaceItemRef_ = listing;
        bidHistoryList_ = reply.data;
        if (renewed) {
          listing->mergeNew(*fresh);
          UpdateAuctionNode(listing);
        }
        // A player who has left the screen while the bids were coming is not called back to it.
        if (!mainPanel->IsActiveSelf()) return;
        bidPlacerController->SetItem(*this, listing, bidHistoryList_);
        bidPlacerController->DisplayPopup();
      })
      .Run();
}

// A listing that its own bids, or its state as it stands, contradict cannot be bid on: it leaves the list, once, and
// the player who asked to bid on it is told why.
void MarketplaceBuyController::LeaveOutDamaged(const Ref<MarketplaceItemObj>& listing) {
  Log::Warning("Left out a listing whose bids or state as it stands disagree with it");
  if (marketplaceItemList_) {
    std::erase_if(*marketplaceItemList_, [&](const auto& entry) { return entry && entry->id == listing->id; });
  }
  RenderAuctions(false);
  if (mainPanel->IsActiveSelf()) lobby->DisplayErrorPanel(DAMAGED_LISTING);
}

void MarketplaceBuyController::UpdateAuctionNode(const Ref<MarketplaceItemObj>& updated) {
  if (marketplaceItemList_) {
    for (auto& listing : *marketplaceItemList_) {
      if (listing && listing->id == updated->id) listing = updated;
    }
  }
  auctionGridView->RefreshAllVisibleCells();
}

void MarketplaceBuyController::RefetchBoth() {
  RefreshAuctionData(false, false);
  RefreshBidsData(false, false);
}

void MarketplaceBuyController::RemoveMarketplaceBidLocal(const std::string& bidId) {
  if (bidId.empty() || !marketplaceItemBidList_) return;
  std::erase_if(*marketplaceItemBidList_, [&](const auto& bid) { return bid && bid->id == bidId; });
  if (selectedModeIndex_ == BIDS_MODE) RenderBids(true);
}

// Before the end only an outbid bid comes back; at the end the leader takes the item and every other bid comes back.
void MarketplaceBuyController::CollectBid(const Ref<MarketplaceItemBidObj>& bid, Handle<InlineBusyTarget> busyTarget) {
  if (!bid) return;
  const std::int64_t end = bid->MarketplaceItem.OrEmpty().endDate;
  const bool ended = DateUtil::GetCurrentUnixTimestamp() >= end;
  if (!ended && bid->status != MarketRules::BID_OUTBID) return;
  const bool isSale = ended && bid->status == 1;

  GenericMarketplaceItemBidRequest request;
  request.data = {.accountWalletId = ZiboSessionHelper::GetAccountWalletId(), .marketplaceItemBidId = bid->id};
  const std::string bidId = bid->id;
  const auto apply = [](const GenericItemResponse& reply) {
    LobbyMutationHelper::ApplyGenericItemResponse(reply.data);
  };
  // The bid leaves the list on show, which is fetched again with the market.
  const auto refetch = [this, bidId] {
    RemoveMarketplaceBidLocal(bidId);
    RefetchBoth();
  };
  // After a reload, what the reload shows was gained, where no reply tells of it.
  const auto rewardGained = [this](const Ref<GenericItemResponseData>& gained) {
    if (gained->HoldsAnything()) ShowRewards(*lobby->obtainedController, gained);
  };
  const auto reward = [this](const GenericItemResponse& reply) {
    lobby->obtainedController->SetObtainedList(reply.data);
    lobby->obtainedController->DisplayObtainedPanel();
  };
  // A won bid gives the listing's item; any other gives back the gems that it held.
  const MarketplaceItemObj& listing = bid->MarketplaceItem.OrEmpty();
  const Yield gives =
      isSale ? Yield{.items = {{listing.itemBaseId, std::max(1, listing.quantity)}}} : Yield{.gems = bid->price};
  if (isSale) {
    ServerAction action(*lobby, this, MarketplaceBuyMutationRequestKey,
                        &APIHelper::collectMarketplaceItemBidSalesResponse);
    auto& applied = action.Busy(busyTarget)
                        .Touches(Scope::Header | Scope::Marketplace, rewardGained)
                        .Gives(gives)
                        .Call(APIHelper::CollectMarketplaceItemBidSales, request)
                        .RequireData()
                        .Then(apply);
    ReloadItemsAfter(applied, *lobby, {.refresh = Scope::Items | Scope::Forge, .markOnFailure = Scope::Marketplace})
        .CloseKey()
        .Show(refetch)
        .Refresh(Scope::Header)
        .Then(reward)
        .Run();
    return;
  }
  ServerAction(*lobby, this, MarketplaceBuyMutationRequestKey, &APIHelper::collectMarketplaceItemBidReturnResponse)
      .Touches(Scope::Header | Scope::Marketplace, rewardGained)
      .Gives(gives)
      .Busy(busyTarget)
      .Call(APIHelper::CollectMarketplaceItemBidReturn, request)
      .RequireData()
      .Then(apply)
      .Show(refetch)
      .Refresh(Scope::Header)
      .CloseKey()
      .Then(reward)
      .Run();
}

void MarketplaceBuyController::BidItem(const Ref<MarketplaceItemObj>& listing, int price,
                                       Handle<InlineBusyTarget> busyTarget) {
  if (!listing || !MarketplaceChecks::IsSound(*listing)) return;
  const std::string me = ZiboSessionHelper::GetAccountWalletId();
  BidItemRequest request;
  request.data = {.marketplaceItemId = listing->id, .accountWalletId = me, .price = price};
  ServerAction(*lobby, this, MarketplaceBuyMutationRequestKey, &APIHelper::bidItemResponse)
      .Touches(Scope::Header | Scope::Marketplace)
      .Busy(busyTarget)
      .Call(APIHelper::BidItem, request)
      .FollowUp([me](const Callback& done) { APIHelper::GetAccountWallet(me, /*full=*/false, done); })
      .Then([this] { ApplyAccountSummary(); })
      .CloseKey()
      // The listing bid on stays chosen in the list on show, fetched again with the bid.
      .Show([this, listing] {
        selectedMarketplaceItemRef_ = listing;
        stickyPlaceBidMarketplaceItemId_ = listing->id;
        if (selectedModeIndex_ != AUCTION_MODE) return RefreshBidsData(false, false);
        RefreshAuctionData(false, false);
      })
      .Refresh(Scope::Header)
      .Success([this, listing, price] {
        lobby->obtainedController->SetMarketplaceItemBid(*listing, price);
        lobby->obtainedController->DisplayObtainedPanel();
        bidPlacerController->DisableBid();
      })
      .OnFailure([this] { bidPlacerController->DisableBid(); })
      .Run();
}

// The gems that the bid holds leave the balance; a summary that does not come has the hub load the whole account.
void MarketplaceBuyController::ApplyAccountSummary() {
  const auto& wrapper = APIHelper::Instance().getAccountWalletResponseWrapper;
  const auto account = wrapper ? wrapper->response.OrEmpty().data.OrEmpty().getAccountWallet : nullptr;
  if (wrapper && wrapper->IsSuccess() && account) return LobbyMutationHelper::ApplyAccountWalletSummary(account);
  lobby->MarkDirty(Scope::Header);
  lobby->RefreshAccountAndSyncLobbySilently();
}

}  // namespace wendle
