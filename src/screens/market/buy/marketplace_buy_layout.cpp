/*
 * Builds the node tree of the marketplace window and wires it to its controller. The bid popup is
 * made first, then the window with its tab row and two panels, each holding a scrolling list made
 * by the same helper. The lists start without cells; the controller fills them once it has fetched
 * data.
 */
#include "engine/ui/scroll_view.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/market/buy/market_cell.h"
#include "screens/market/buy/marketplace_bid_controller.h"
#include "screens/market/buy/marketplace_buy_controller.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/grid/virtualized_grid_view.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

// Hands back the grid and writes the scroll view and the empty notice through the reference
// parameters, straight into the controller's fields.
VirtualizedGridView& AddList(Node& panel, std::string name, ScrollView*& scroll, Node*& empty, std::string_view none) {
  scroll = &AddScrollList(panel, std::move(name)).Flex();
  Node& content = scroll->Content();
  content.AsGrid({.cell = {MarketCell::WIDTH, MarketCell::HEIGHT},
                  .spacing = {12, 12},
                  .padding = 16,
                  .align = Align::Top,
                  .columns = 1});
  empty = &AddNotice(*scroll, none, "Icons/Buy");
  return content.Add<VirtualizedGridView>();
}

}  // namespace

MarketplaceBuyController& BuildMarketplaceBuy(ZiboLobbyController& lobby, MarketplaceBidHistoryController& history) {
  Node& holder = lobby.windowLayer->AddChild("MarketplaceBuy");
  auto& buy = holder.Add<MarketplaceBuyController>();
  buy.lobby = &lobby;
  buy.bidPlacerController = &BuildMarketplaceBidPopup(lobby, history);

  const PanelFrame window =
      AddWindow(holder, "MarketplaceBuyPanel", "Marketplace", HANDLER(buy, CloseMarketplaceBuyMainPanel));
  buy.mainPanel = &window.root;
  window.body.AsColumn({.spacing = Measure::SMALL_GAP});
  Node& tabs = AddRow(window.body, "Tabs", {.spacing = 8}).Height(64);
  buy.auctionTab = &AddTab(tabs, "Tab_Auction", "Auction", HANDLER(buy, InitializeAuctionList));
  buy.bidsTab = &AddTab(tabs, "Tab_Bids", "My Bids", HANDLER(buy, InitializeBidsList));

  buy.auctionPanel = &AddColumn(window.body, "AuctionPanel", {.spacing = Measure::SMALL_GAP}).Flex();
  // Stays empty here; BuildFilters adds the buttons when the screen opens.
  buy.filterRow = &AddRow(*buy.auctionPanel, "Filters", {.spacing = 8}).Height(60);
  buy.auctionGridView = &AddList(*buy.auctionPanel, "Listings", buy.auctionScroll, buy.auctionEmpty, "Nothing on sale");
  buy.bidsPanel = &AddColumn(window.body, "BidsPanel", {.spacing = Measure::SMALL_GAP}).Flex();
  buy.bidGridView = &AddList(*buy.bidsPanel, "Bids", buy.bidScroll, buy.bidsEmpty, "You have placed no bids");
  // Matches the controller's starting mode 0, the auction tab.
  buy.bidsPanel->SetActive(false);
  // Has to follow AddList, which sets the scroll pointers that these two lines dereference.
  buy.auctionLoading = LobbyBusyButtonUtility::PreparePanel(buy.auctionScroll->GetNode(), "Loading...");
  buy.bidsLoading = LobbyBusyButtonUtility::PreparePanel(buy.bidScroll->GetNode(), "Loading...");
  return buy;
}

}  // namespace wendle
