#include "screens/market/buy/marketplace_bid_controller.h"

#include "base/date_util.h"
#include "base/format.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/market/marketplace.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_view.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/market/buy/market_rules.h"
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

}  // namespace

void MarketplaceAuctionItemBidController::OnCreated() {
  bidBusy_ = LobbyBusyButtonUtility::Prepare(bidButton, "Bidding...");
}

void MarketplaceAuctionItemBidController::SetItem(MarketplaceBuyController& buy, Ref<MarketplaceItemObj> listing,
                                                  const MarketplaceBuyController::Bids& bidHistory) {
  buy_ = buy;
  listing_ = std::move(listing);
  ShowHistory(bidHistory);
  const MarketplaceItemObj& shown = *listing_;
  const ItemBaseObj& kind = shown.AccountItem.OrEmpty().ItemBase.OrEmpty();
  rankBorder->SetPath(ZiboDatabaseHelper::GetItemRankSprite(kind.rank));
  itemImage->SetPath(ResourceHelper::LoadItemSprite(shown.AccountItem.OrEmpty().ItemBase));
  nameText->SetText(kind.name);
  sellerText->SetLiteralText("Seller: " + shown.AccountWallet.OrEmpty().nickname);
  bidStatusText->SetLiteralText(MarketRules::LatestBidText(shown, "[No Bids Yet]"));
  selectedPrice_ = MarketRules::LowestNextBid(shown);
  priceText->SetText(FormatNumber(selectedPrice_));

  const std::string me = ZiboSessionHelper::GetAccountWalletId();
  const bool running = !MarketRules::HasEnded(shown, DateUtil::GetCurrentUnixTimestamp());
  timerRoot->SetActive(running);
  if (running) timerText->SetText(DateUtil::GetDurationShort(DateUtil::TimeUntil(shown.endDate)));
  const bool leads = MarketRules::HasBids(shown) && shown.latestBid->accountWalletId == me;
  const bool own = shown.AccountWallet && shown.AccountWallet->id == me;
  SetBidEnabled(running && !leads && !own);
}

// Newest first, as the server sends them; nicknames are drawn as they are written.
void MarketplaceAuctionItemBidController::ShowHistory(const MarketplaceBuyController::Bids& bids) {
  Node& rows = history->Content();
  rows.DestroyChildren();
  for (const auto& bid : bids) {
    if (!bid) continue;
    Node& row = AddPlate(rows, "HistoryRow", Plate::Row).AsRow({.spacing = 12, .padding = {16, 6}});
    row.Height(52);
    AddLabel(row, "Text_Bidder").SetLiteralText(bid->AccountWallet.OrEmpty().nickname).SetAlign(Align::Left).Flex();
    AddIcon(row, "Icon_Gem", "Item/Gem", 32);
    AddLabel(row, "Text_Price", FormatNumber(bid->price), Type::NUMBER).Width(140);
  }
  if (rows.ChildCount() == 0) AddLabel(rows, "Text_NoBids", "No bids yet", Type::NOTE).Height(52);
}

void MarketplaceAuctionItemBidController::DisplayPopup() {
  PlayClick();
  LobbyUiTransitionUtility::Show(mainPopup);
}

void MarketplaceAuctionItemBidController::ClosePopup() {
  PlayClick();
  HidePopup();
}

void MarketplaceAuctionItemBidController::HidePopup() { LobbyUiTransitionUtility::Hide(mainPopup); }

void MarketplaceAuctionItemBidController::DisableBid() { SetBidEnabled(false); }

void MarketplaceAuctionItemBidController::SetBidEnabled(bool enabled) {
  SetActionEnabled(bidBusy_, enabled, DISABLED_ALPHA);
}

void MarketplaceAuctionItemBidController::AddPrice() {
  const int delta = ZiboDatabaseHelper::GetMinPriceDelta();
  if (ZiboSessionHelper::GetAccountWallet().OrEmpty().gemAmount >= selectedPrice_ + delta) selectedPrice_ += delta;
  priceText->SetText(FormatNumber(selectedPrice_));
}

void MarketplaceAuctionItemBidController::MinusPrice() {
  if (!listing_) return;
  const int delta = ZiboDatabaseHelper::GetMinPriceDelta();
  const bool lower = MarketRules::HasBids(*listing_) ? selectedPrice_ - delta > listing_->latestBid->price
                                                     : selectedPrice_ - delta >= listing_->price;
  if (lower) selectedPrice_ -= delta;
  priceText->SetText(FormatNumber(selectedPrice_));
}

void MarketplaceAuctionItemBidController::AttemptBidItem() {
  PlayClick();
  lobby->confirmationController->GetConfirmation(Format("Place bid with {0} Rainbow Gems?", selectedPrice_),
                                                 {this, &MarketplaceAuctionItemBidController::BidItem});
}

// The bid is for the listing and the price that the question named.
void MarketplaceAuctionItemBidController::BidItem() {
  PlayClick();
  if (buy_ && listing_) buy_->BidItem(listing_, selectedPrice_, bidBusy_);
}

MarketplaceAuctionItemBidController& BuildMarketplaceBidPopup(ZiboLobbyController& lobby) {
  Node& holder = lobby.popupLayer->AddChild("MarketplaceBid");
  auto& popup = holder.Add<MarketplaceAuctionItemBidController>();
  popup.lobby = &lobby;
  const PanelFrame frame =
      AddPopup(holder, "BidPopup", "Place a Bid", {.width = 1100, .close = HANDLER(popup, ClosePopup)});
  popup.mainPopup = &frame.root;
  Node& column = frame.body;

  Node& header = AddRow(column, "Item", {.spacing = Measure::GAP}).Height(180);
  popup.rankBorder = &AddIcon(header, "Image_Border", "", 170);
  popup.itemImage = &AddIcon(popup.rankBorder->GetNode(), "Image_Item", "", 130);
  Node& words = AddColumn(header, "Words", {.spacing = 4, .align = Align::Left}).Flex();
  popup.nameText = &AddLabel(words, "Text_Name", "", Type::HEADING).SetAlign(Align::Left).Height(48);
  popup.sellerText = &AddLabel(words, "Text_Seller", "", Type::NOTE).SetAlign(Align::Left);
  popup.bidStatusText = &AddLabel(words, "Text_BidStatus", "", Type::Plain(26, Palette::GOLD)).SetAlign(Align::Left);
  popup.timerRoot = &AddRow(words, "Timer", {.spacing = 6}).Height(36);
  AddIcon(*popup.timerRoot, "Icon", "Icons/Clock", 30);
  popup.timerText = &AddLabel(*popup.timerRoot, "Text_Timer", "", Type::Plain(24, Palette::GOLD));

  AddLabel(column, "Text_History", "Bid History", Type::CAPTION).Height(36);
  popup.history = &AddScrollList(column, "History").Height(220);
  popup.history->Content().AsColumn({.spacing = 6, .padding = {12, 8}});

  Node& price = AddRow(column, "Price", {.spacing = Measure::GAP, .align = Align::Center}).Height(84);
  AddIconButton(price, "Button_Minus", "Icons/Minus", Tone::Quiet, HANDLER(popup, MinusPrice), 64);
  AddIcon(price, "Icon_Gem", "Item/Gem", 48);
  popup.priceText = &AddLabel(price, "Text_Price", "", Type::NUMBER).Width(200);
  AddIconButton(price, "Button_Plus", "Icons/Plus", Tone::Quiet, HANDLER(popup, AddPrice), 64);
  popup.bidButton =
      &AddTextButton(AddButtonRow(column), "Button_Bid", "Bid", Tone::Confirm, HANDLER(popup, AttemptBidItem))
           .Width(380)
           .GetNode();
  return popup;
}

}  // namespace wendle
