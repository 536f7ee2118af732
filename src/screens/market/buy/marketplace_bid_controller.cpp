/*
 * Runs the bid popup: it shows a listing, moves the offered price in steps and passes the bid to
 * MarketplaceBuyController. DisplayPopup only shows what SetItem has filled in, so SetItem has to
 * come first. The bid button asks for confirmation through AttemptBidItem, and a yes leads to
 * PlaceBid. The price buttons and the bid methods share selectedPrice_ and marketplaceItemRef_,
 * which SetItem sets anew. The history popup is moved aside while this one is open and back to the
 * centre when it closes.
 */
#include "screens/market/buy/marketplace_bid_controller.h"

#include "base/date_util.h"
#include "base/format.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/market/marketplace.h"
#include "data/records/market/marketplace_checks.h"
#include "engine/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_view.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/market/buy/market_rules.h"
#include "screens/market/sell/marketplace_bid_history_controller.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/items/action_button.h"
#include "widgets/popups/confirmation_controller.h"
#include "widgets/theme/kit.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

constexpr float DISABLED_ALPHA = 0.8f;
constexpr float HISTORY_WIDTH = MarketplaceBidHistoryController::WIDTH;
constexpr float POPUP_GAP = Measure::SMALL_GAP;
// Side by side, the two and the history's close button take the width that the interface keeps clear of the window's
// edges, at the narrowest window.
constexpr float POPUP_WIDTH =
    Engine::MIN_CANVAS_SIZE.x - 2 * (Measure::SAFE_MARGIN + Measure::CLOSE_OVERHANG) - POPUP_GAP - HISTORY_WIDTH;
// Where the two centres lie when both popups share the screen's width.
constexpr float POPUP_OFFSET = -(HISTORY_WIDTH + POPUP_GAP) / 2;
// Each centre is shifted by half of the other popup's width plus half the gap. With widths of 800
// and 600 and a gap of 20, the centres lie at -310 and 410: the bid popup spans -710 to 90 and the
// history 110 to 710, which is centred as a whole.
constexpr float HISTORY_OFFSET = (POPUP_WIDTH + POPUP_GAP) / 2;

}  // namespace

// Reads bidButton and refreshButton, so it must run after BuildMarketplaceBidPopup has assigned
// them.
void MarketplaceAuctionItemBidController::OnCreated() {
  bidButtonGroup_ = LobbyBusyButtonUtility::Prepare(bidButton, "Bidding...");
  refreshButtonGroup_ = LobbyBusyButtonUtility::Prepare(refreshButton);
}

void MarketplaceAuctionItemBidController::SetItem(MarketplaceBuyController& buy, Ref<MarketplaceItemObj> listing,
                                                  const MarketplaceBuyController::Bids& bidHistory) {
  // The history takes its place before it is displayed, so that its transition already ends at the
  // right-hand position.
  PlaceBesideHistory(true);
  // Has to come before the std::move below, which may leave listing empty.
  marketplaceBidHistoryController->DisplayPopup(bidHistory, listing);
  marketplaceBuyController_ = buy;
  marketplaceItemRef_ = std::move(listing);
  // Empty records stand in for a missing listing, item or wallet, so the texts below need no null
  // checks of their own.
  const MarketplaceItemObj& shown = marketplaceItemRef_.OrEmpty();
  accountItemRef_ = shown.AccountItem;
  itemBaseRef_ = accountItemRef_ ? accountItemRef_->ItemBase : nullptr;
  const ItemBaseObj& kind = itemBaseRef_.OrEmpty();
  rankBorder->SetPath(ZiboDatabaseHelper::GetItemRankSprite(kind.rank));
  itemImage->SetPath(ResourceHelper::LoadItemSprite(itemBaseRef_));
  nameText->SetText(kind.name);
  sellerText->SetLiteralText("Seller: " + shown.AccountWallet.OrEmpty().nickname);
  bidStatusText->SetLiteralText(MarketRules::LatestBidText(shown, "[No Bids Yet]"));
  // Every fill starts again from the lowest allowed bid; a price picked earlier with the plus and
  // minus buttons is dropped.
  selectedPrice_ = MarketRules::LowestNextBid(shown);
  priceText->SetText(FormatCount(selectedPrice_));
  descriptionText->SetText(kind.desc);
  descriptionText->GetNode().SetActive(!kind.desc.empty());
  details.Fill(accountItemRef_);

  const std::string me = ZiboSessionHelper::GetAccountWalletId();
  const bool running = !MarketRules::HasEnded(shown, DateUtil::GetCurrentUnixTimestamp());
  timerRoot->SetActive(running);
  if (running) timerText->SetText(DateUtil::GetDurationShort(DateUtil::TimeUntil(shown.endDate)));
  // HasBids is tested first because latestBid may be null.
  const bool leads = MarketRules::HasBids(shown) && shown.latestBid->accountWalletId == me;
  const bool own = shown.AccountWallet && shown.AccountWallet->id == me;
  // Bidding is open only while the listing runs, the player neither leads nor sells it, and the
  // record passes its check. A player who already leads therefore can't raise their own bid from
  // here.
  SetBidEnabled(running && !leads && !own && MarketplaceChecks::IsSound(shown));
  ForceContentCalculate();
}

// The layout is calculated again after showing, since SetItem may have run while the popup was not
// active. The refresh button starts its rest with each opening, so bids can't be fetched again at
// once.
void MarketplaceAuctionItemBidController::DisplayPopup() {
  PlayClick();
  LobbyUiTransitionUtility::Show(mainPopup);
  subPopup->SetActive(true);
  ForceContentCalculate();
  DelayRefreshButton(REFRESH_DELAY_SECONDS);
}

// The close button's path, with the click sound; HidePopup does the same work silently for other
// callers.
void MarketplaceAuctionItemBidController::ClosePopup() {
  PlayClick();
  HidePopup();
}

// The history opened with the popup closes with it, at once, so that it can be centred again unseen.
void MarketplaceAuctionItemBidController::HidePopup() {
  LobbyUiTransitionUtility::Hide(mainPopup);
  if (marketplaceBidHistoryController->IsShown()) {
    LobbyUiTransitionUtility::HideImmediate(marketplaceBidHistoryController->popupPanel);
  }
  // Comes after the history has been hidden, or the player would see it jump to the centre.
  PlaceBesideHistory(false);
}

// The history's transition keeps the place where it shows, so the place is taken anew with it. A hidden history
// rests shrunk, so its full size is set too, or it would show shrunk from then on.
void MarketplaceAuctionItemBidController::PlaceBesideHistory(bool beside) {
  Node* panel = marketplaceBidHistoryController->popupPanel;
  Node* frame = panel->FindChild("Popup");
  // Without a child named "Popup" the history stays where it is and its stored layout is left
  // alone.
  if (!frame) return;
  frame->SetPosition({beside ? HISTORY_OFFSET : 0, 0});
  frame->SetScale({1, 1});
  // Records the position and scale set just above, so it must stay after both.
  LobbyUiTransitionUtility::CaptureCurrentShownLayout(panel);
}

void MarketplaceAuctionItemBidController::DisableBid() { SetBidEnabled(false); }

void MarketplaceAuctionItemBidController::SetBidEnabled(bool enabled) {
  SetActionEnabled(bidButtonGroup_, enabled, DISABLED_ALPHA);
}

void MarketplaceAuctionItemBidController::DelayRefreshButton(double seconds) {
  // Stops an earlier wait first. Otherwise one with 5 seconds left would enable the button after 5
  // seconds, although a new rest of 30 had just begun.
  refreshDelay_.Stop();
  SetActionEnabled(refreshButtonGroup_, false, DISABLED_ALPHA);
  refreshDelay_ = StartRoutine(EnableRefreshAfter(seconds));
}

Routine MarketplaceAuctionItemBidController::EnableRefreshAfter(double seconds) {
  co_await RealSeconds(seconds);
  SetActionEnabled(refreshButtonGroup_, true, DISABLED_ALPHA);
}

// Fetches the listing's bids again; the popup opens anew with them.
void MarketplaceAuctionItemBidController::RefreshPlaceBid() {
  PlayClick();
  ClosePopup();
  // Closing keeps marketplaceItemRef_, so the same listing can be asked for again; without a
  // controller or a listing the popup just stays closed.
  if (marketplaceBuyController_ && marketplaceItemRef_) {
    marketplaceBuyController_->InitiateDisplayPlaceBid(marketplaceItemRef_);
  }
}

// The details change height with the item's kind: laid out now, and once more when the rows know their sizes.
void MarketplaceAuctionItemBidController::ForceContentCalculate() {
  mainPopup->InvalidateLayout();
  // Drops a pass that is still waiting, so that repeated calls lead to one delayed layout.
  pendingLayout_.Stop();
  // The second pass is started only while this node is active in the hierarchy; the invalidation
  // above happens either way.
  if (GetNode().IsActiveInHierarchy()) pendingLayout_ = StartRoutine(RecalculateNextFrame());
}

Routine MarketplaceAuctionItemBidController::RecalculateNextFrame() {
  co_await NextFrame();
  mainPopup->InvalidateLayout();
}

// Raises the price by one step if the wallet covers the result. With a price of 300 and a step of
// 10, a wallet of 310 gems allows 310, while one of 305 leaves it at 300. A price that is already
// above the wallet is not lowered.
void MarketplaceAuctionItemBidController::AddPrice() {
  const int delta = ZiboDatabaseHelper::GetMinPriceDelta();
  // One operand is widened to 64 bits so that the sum in this comparison can't overflow an int.
  if (ZiboSessionHelper::GetAccountWallet().OrEmpty().gemAmount >= std::int64_t{selectedPrice_} + delta) {
    selectedPrice_ += delta;
  }
  priceText->SetText(FormatCount(selectedPrice_));
}

// Lowers the price by one step, but never below LowestNextBid. With a latest bid of 300 and a step
// of 10, 320 goes to 310 and stops there, because 300 would only equal that bid.
void MarketplaceAuctionItemBidController::MinusPrice() {
  if (!marketplaceItemRef_) return;
  const int delta = ZiboDatabaseHelper::GetMinPriceDelta();
  const MarketplaceItemObj& shown = *marketplaceItemRef_;
  // The comparison is strict against a bid, which must be beaten, but allows equality with the
  // listing's price, which a first bid may match.
  const bool lower = MarketRules::HasBids(shown) ? selectedPrice_ - delta > shown.latestBid->price
                                                 : selectedPrice_ - delta >= shown.price;
  if (lower) selectedPrice_ -= delta;
  priceText->SetText(FormatCount(selectedPrice_));
}

// The yes bids on the listing and the price that the question named, even when the popup was filled anew meanwhile.
void MarketplaceAuctionItemBidController::AttemptBidItem() {
  PlayClick();
  lobby->confirmationController->GetConfirmation(
      Format("Place bid with {0:N0} Rainbow Gems?", selectedPrice_),
      {this, [this, listing = marketplaceItemRef_, price = selectedPrice_] { PlaceBid(listing, price); }});
}

// Bids at once, without the question, on the listing and price that the popup holds at this
// moment.
void MarketplaceAuctionItemBidController::BidItem() { PlaceBid(marketplaceItemRef_, selectedPrice_); }

void MarketplaceAuctionItemBidController::PlaceBid(const Ref<MarketplaceItemObj>& listing, int price) {
  PlayClick();
  // The busy handle of the bid button goes along with the request. Nothing is sent when the buy
  // controller is gone or the listing is null.
  if (marketplaceBuyController_ && listing) marketplaceBuyController_->BidItem(listing, price, bidButtonGroup_);
}

// Creates the component before its nodes, because the button handlers refer to it, then fills its
// public fields from top to bottom. The history popup must already exist and is only referred to
// here.
MarketplaceAuctionItemBidController& BuildMarketplaceBidPopup(ZiboLobbyController& lobby,
                                                              MarketplaceBidHistoryController& history) {
  Node& holder = lobby.popupLayer->AddChild("MarketplaceBid");
  auto& popup = holder.Add<MarketplaceAuctionItemBidController>();
  popup.lobby = &lobby;
  popup.marketplaceBidHistoryController = &history;
  // The history beside it dims the lobby for both.
  const PanelFrame frame =
      AddPopup(holder, "BidPopup", "Place a Bid",
               {.width = POPUP_WIDTH, .close = HANDLER(popup, ClosePopup), .dims = false, .shift = POPUP_OFFSET});
  popup.mainPopup = &frame.root;
  popup.subPopup = &AddColumn(frame.body, "Sub", {.spacing = Measure::SMALL_GAP});

  Node& header = AddRow(*popup.subPopup, "Item", {.spacing = Measure::GAP}).Height(180);
  popup.rankBorder = &AddIcon(header, "Image_Border", "", 170);
  popup.itemImage = &AddIcon(popup.rankBorder->GetNode(), "Image_Item", "", 130);
  popup.quantityText = &AddLabel(popup.rankBorder->GetNode(), "Text_Quantity", "", Type::Outlined(28, Palette::TEXT))
                            .SetAlign(Align::Right)
                            .Dock(Edge::Bottom, 36, {0, 14, 0, 10});
  Node& words = AddColumn(header, "Words", {.spacing = 4, .align = Align::Left}).Flex();
  popup.nameText = &AddLabel(words, "Text_Name", "", Type::HEADING).SetAlign(Align::Left).Height(48);
  popup.sellerText = &AddLabel(words, "Text_Seller", "", Type::NOTE).SetAlign(Align::Left);
  popup.bidStatusText = &AddLabel(words, "Text_BidStatus", "", Type::Plain(26, Palette::GOLD)).SetAlign(Align::Left);
  popup.timerRoot = &AddRow(words, "Timer", {.spacing = 6}).Height(36);
  AddIcon(*popup.timerRoot, "Icon", "Icons/Clock", 30);
  popup.timerText = &AddLabel(*popup.timerRoot, "Text_Timer", "", Type::Plain(24, Palette::GOLD));
  popup.refreshButton =
      &AddTextButton(header, "Button_Refresh", "Refresh", Tone::Quiet, HANDLER(popup, RefreshPlaceBid))
           .Width(200)
           .GetNode();

  // The list has a fixed height, so long details scroll inside it and the price row below keeps
  // its place.
  popup.detailsScroll = &AddScrollList(*popup.subPopup, "DetailsScroll").Height(420);
  popup.detailsScroll->Content().AsColumn({.spacing = 6, .padding = {12, 8}});
  popup.descriptionText =
      &AddLabel(popup.detailsScroll->Content(), "Text_Description", "", Type::Plain(26, Palette::MUTED)).Wrap();
  popup.details = AddMarketItemDetails(popup.detailsScroll->Content(), DetailsHost::BidPopup);
  // Points the details at the quantity label on the item's picture. It must follow the assignment
  // above, which replaces the whole struct and would overwrite the pointer.
  popup.details.quantityText = popup.quantityText;

  Node& bid = AddRow(*popup.subPopup, "Price", {.spacing = Measure::GAP, .align = Align::Center}).Height(96);
  AddIconButton(bid, "Button_Minus", "Icons/Minus", Tone::Quiet, HANDLER(popup, MinusPrice), 64);
  AddIcon(bid, "Icon_Gem", "Item/Gem", 48);
  popup.priceText = &AddLabel(bid, "Text_Price", "", Type::NUMBER).Width(180);
  AddIconButton(bid, "Button_Plus", "Icons/Plus", Tone::Quiet, HANDLER(popup, AddPrice), 64);
  // Bound to AttemptBidItem rather than BidItem, so a press always asks before gems are offered.
  popup.bidButton =
      &AddTextButton(bid, "Button_Bid", "Bid", Tone::Confirm, HANDLER(popup, AttemptBidItem)).Width(320).GetNode();
  return popup;
}

}  // namespace wendle
