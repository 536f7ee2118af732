/*
 * Fills and shows the popup that tells how an auction went. The builder must run first, since it
 * sets the panel and content node that the other methods dereference without a check. DisplayPopup
 * then rebuilds the rows from nothing: old rows are destroyed, one row is made for the start of
 * the auction, and one follows for each bid that is not null, in the order given. The rows are
 * held through handles, so one destroyed elsewhere is skipped rather than followed.
 */
#include "screens/market/sell/marketplace_bid_history_controller.h"

#include "base/format.h"
#include "data/records/market/marketplace.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "lobby/zibo_lobby_controller.h"
#include "widgets/theme/kit.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

constexpr float ROW_HEIGHT = 64;
constexpr float LIST_HEIGHT = 340;

MarketplaceBidHistoryNodeController& BuildRow(Node& content) {
  Node& row = AddPlate(content, "HistoryRow", Plate::Row).AsRow({.spacing = 12, .padding = {18, 6}});
  row.Height(ROW_HEIGHT);
  auto& node = row.Add<MarketplaceBidHistoryNodeController>();
  node.descriptionText = &AddLabel(row, "Text_Description").SetAlign(Align::Left).Flex();
  AddIcon(row, "Icon_Gem", "Item/Gem", 36);
  node.priceText = &AddLabel(row, "Text_Price", "", Type::NUMBER).SetAlign(Align::Right).Width(120);
  return node;
}

}  // namespace

void MarketplaceBidHistoryNodeController::SetItem(const Ref<MarketplaceItemObj>& marketplaceItem) {
  // A row stands for a listing or for a bid, so setting one clears the other; SetBid does the
  // reverse.
  marketplaceItem_ = marketplaceItem;
  bid_ = nullptr;
  // OrEmpty covers a null listing and a listing without a wallet: the row is still drawn, from the
  // empty record's values.
  const MarketplaceItemObj& listing = marketplaceItem.OrEmpty();
  Show(listing.AccountWallet.OrEmpty().nickname, " started auction", listing.price);
}

void MarketplaceBidHistoryNodeController::SetBid(const Ref<MarketplaceItemBidObj>& bid) {
  marketplaceItem_ = nullptr;
  bid_ = bid;
  const MarketplaceItemBidObj& shown = bid.OrEmpty();
  Show(shown.AccountWallet.OrEmpty().nickname, " placed a bid", shown.price);
}

// Nicknames are other players' words: drawn as written, never read for markup.
void MarketplaceBidHistoryNodeController::Show(const std::string& nickname, std::string_view action, int price) {
  descriptionText->SetLiteralText(nickname + std::string(action));
  priceText->SetText(FormatCount(price));
}

void MarketplaceBidHistoryController::DisplayPopup(const Bids& bidHistoryList,
                                                   const Ref<MarketplaceItemObj>& marketplaceItem) {
  PlayClick();
  // The rows are filled before the panel is shown, so that it opens on this auction rather than on
  // the one before.
  SetBidHistoryList(bidHistoryList, marketplaceItem);
  LobbyUiTransitionUtility::Show(popupPanel);
}

void MarketplaceBidHistoryController::ClosePopup() {
  PlayClick();
  HidePopup();
}

void MarketplaceBidHistoryController::HidePopup() { LobbyUiTransitionUtility::Hide(popupPanel); }

bool MarketplaceBidHistoryController::IsShown() const { return popupPanel->IsActiveSelf(); }

std::vector<MarketplaceBidHistoryNodeController*> MarketplaceBidHistoryController::Rows() const {
  std::vector<MarketplaceBidHistoryNodeController*> rows;
  for (const auto& row : controllers_) {
    if (row) rows.push_back(row.Get());
  }
  return rows;
}

void MarketplaceBidHistoryController::SetBidHistoryList(const Bids& bidHistoryList,
                                                        const Ref<MarketplaceItemObj>& marketplaceItem) {
  for (const auto& row : controllers_) {
    if (row) row->GetNode().Destroy();
  }
  controllers_.clear();
  bidHistoryListRef_ = bidHistoryList;
  marketplaceItemRef_ = marketplaceItem;

  // The start row is built even without any bids, and it comes first because rows are appended to
  // the content. With bids A, null and B there are three rows: the start, A and B.
  MarketplaceBidHistoryNodeController& start = BuildRow(*contentRoot);
  start.SetItem(marketplaceItem);
  controllers_.emplace_back(start);
  for (const auto& bid : bidHistoryList) {
    if (!bid) continue;
    MarketplaceBidHistoryNodeController& row = BuildRow(*contentRoot);
    row.SetBid(bid);
    controllers_.emplace_back(row);
  }
}

MarketplaceBidHistoryController& BuildMarketplaceBidHistory(ZiboLobbyController& lobby) {
  Node& holder = lobby.popupLayer->AddChild("MarketplaceBidHistory");
  auto& popup = holder.Add<MarketplaceBidHistoryController>();
  // The popup component is added before the panel because the close handler is bound to it.
  const PanelFrame frame =
      AddPopup(holder, "BidHistoryPopup", "Bid History",
               {.width = MarketplaceBidHistoryController::WIDTH, .close = HANDLER(popup, ClosePopup), .placed = false});
  popup.popupPanel = &frame.root;
  ScrollView& list = AddScrollList(frame.body, "History").Height(LIST_HEIGHT);
  list.Content().AsColumn({.spacing = 8, .padding = {14, 10}});
  popup.contentRoot = &list.Content();
  return popup;
}

}  // namespace wendle
