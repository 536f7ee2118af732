/*
 * Builds the node tree of the sell screen and stores pointers to its parts in the controller,
 * which fills and switches them later. BuildMarketplaceSell adds the controller first, because the
 * handlers of the window, tabs and buttons are bound to it, then lays out the tabs and below them
 * the Sell and listing panels. AddDetails fills the side of the Sell panel next to the item grid.
 * No account data is read here: the name, price and count labels start empty.
 */
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/market/details/market_item_details.h"
#include "screens/market/sell/marketplace_listing_cell.h"
#include "screens/market/sell/marketplace_sell_controller.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/grid/virtualized_grid_view.h"
#include "widgets/items/item_cell.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr float DETAILS_WIDTH = 660;
constexpr float IMAGE_SIZE = 136;
constexpr float TAB_WIDTH = 200;

// A special's value is a whole sentence: it takes the room that the name leaves, over two lines.
void FitSentences(const DetailRows& rows) {
  // The name gets a fixed 170 and gives up its flex, so that the value alone takes what is left of
  // the row. The fixed height of 78 makes room for the wrapped second line.
  for (const DetailRow& row : rows.rows) {
    row.root->Height(78);
    row.name->Width(170).Flex(0);
    row.value->SetFontSize(22).Wrap().Flex();
  }
}

void AddDetails(Node& row, MarketplaceSellController& sell) {
  Node& side = AddPlate(row, "Side", Plate::Well).Width(DETAILS_WIDTH).GetNode();
  // The prompt and the details column are siblings in the same plate, one for when nothing is
  // chosen and one for the chosen item.
  sell.choosePrompt = &AddNotice(side, "Choose an item to sell", "Icons/Sell");
  sell.detailsPanel = &AddColumn(side, "Details", {.spacing = Measure::SMALL_GAP, .padding = {22, 20}}).Stretch();
  Node& header = AddRow(*sell.detailsPanel, "Header", {.spacing = Measure::GAP}).Height(IMAGE_SIZE + 10);
  sell.rankBorder = &AddIcon(header, "Image_Border", "", IMAGE_SIZE);
  // A child of the border, so it moves with it; at 136 - 40 = 96 it leaves the frame visible
  // around the item.
  sell.itemImage = &AddIcon(sell.rankBorder->GetNode(), "Image_Item", "", IMAGE_SIZE - 40);
  Node& words = AddColumn(header, "Words", {.spacing = 4, .align = Align::Left}).Flex();
  // As tall as its lines: a long name takes a second line, and shrinks only when the header has no more room.
  sell.nameText = &AddLabel(words, "Text_Name", "", Type::HEADING).SetAlign(Align::Left).Wrap();
  sell.rankNameText = &AddLabel(words, "Text_Rank", "", Type::Plain(26, Palette::GOLD)).SetAlign(Align::Left);
  sell.quantityText = &AddLabel(words, "Text_Quantity", "", Type::NUMBER).SetAlign(Align::Left);
  sell.detailsScroll = &AddScrollList(*sell.detailsPanel, "DetailsScroll").Flex();
  sell.detailsScroll->Content().AsColumn({.spacing = 6, .padding = {4, 6}});
  sell.details = AddMarketItemDetails(sell.detailsScroll->Content(), DetailsHost::SellScreen);
  // The header's nodes are made above, outside the scrolling part, so they are handed to the
  // details here. This has to follow the assignment of sell.details, which would overwrite them.
  sell.details.rankBorder = sell.rankBorder;
  sell.details.rankText = sell.rankNameText;
  sell.details.itemImage = sell.itemImage;
  sell.details.nameText = sell.nameText;
  sell.details.quantityText = sell.quantityText;
  FitSentences(sell.details.specialRows);

  // The price and the button that uses it share one row, so that the stats keep the height.
  Node& buttons = AddRow(*sell.detailsPanel, "Actions", {.spacing = Measure::SMALL_GAP, .align = Align::Center});
  buttons.Height(84);
  // Kept as a group so that the price and its two buttons can be switched together. Its parts take
  // 64 + 44 + 150 + 64 and three gaps of 8, which is 346. With LIST at 250 that makes 596 of the
  // plate's 660; Unequip's 250 on top would not fit, so it takes the place of the others rather
  // than joining them.
  sell.priceGroup = &AddRow(buttons, "Price", {.spacing = 8, .align = Align::Center});
  AddIconButton(*sell.priceGroup, "Button_Minus", "Icons/Minus", Tone::Quiet, HANDLER(sell, MinusPrice), 64);
  AddIcon(*sell.priceGroup, "Icon_Gem", "Item/Gem", 44);
  sell.priceText = &AddLabel(*sell.priceGroup, "Text_Price", "", Type::NUMBER).Width(150);
  AddIconButton(*sell.priceGroup, "Button_Plus", "Icons/Plus", Tone::Quiet, HANDLER(sell, AddPrice), 64);
  Button& list = AddTextButton(buttons, "Button_List", "LIST", Tone::Confirm, HANDLER(sell, AttemptListItem));
  sell.sellButton = &list.Width(250).GetNode();
  // sellButton holds just the node, so the caption is kept apart for changing its words.
  sell.sellText = &CaptionOf(list);
  sell.unequipButton =
      &AddTextButton(buttons, "Button_Unequip", "Unequip", Tone::Quiet, HANDLER(sell, AttemptRemoveEquip))
           .Width(250)
           .GetNode();
}

}  // namespace

MarketplaceSellController& BuildMarketplaceSell(ZiboLobbyController& lobby, MarketplaceBidHistoryController& history) {
  Node& holder = lobby.windowLayer->AddChild("MarketplaceSell");
  auto& sell = holder.Add<MarketplaceSellController>();
  sell.lobby = &lobby;
  sell.bidHistoryPopup = &history;

  const PanelFrame window =
      AddWindow(holder, "MarketplaceSellPanel", "Sell", HANDLER(sell, CloseMarketplaceSellMainPanel));
  sell.mainPanel = &window.root;
  window.body.AsColumn({.spacing = Measure::SMALL_GAP});
  Node& tabs = AddRow(window.body, "Tabs", {.spacing = 8}).Height(64);
  // Wide enough for "My Listings" in the chosen tab's heavier letters.
  sell.sellTab = &AddTab(tabs, "Tab_Sell", "Sell", HANDLER(sell, DisplaySellPanel)).Width(TAB_WIDTH);
  // Goes through InitializeListing, not straight to DisplayListingPanel as the Sell tab does with
  // DisplaySellPanel.
  sell.listingTab = &AddTab(tabs, "Tab_Listing", "My Listings", HANDLER(sell, InitializeListing)).Width(TAB_WIDTH);
  AddLabel(tabs, "Text_ListingCount", "Listings", Type::CAPTION).Width(160);
  sell.listingCountText = &AddLabel(tabs, "Text_ListingLimit", "", Type::NUMBER).Width(120);

  sell.sellPanel = &AddColumn(window.body, "SellPanel", {.spacing = Measure::SMALL_GAP}).Flex();
  Node& bar = AddRow(*sell.sellPanel, "FilterBar", {.spacing = 8}).Height(64);
  sell.filterRow = &AddRow(bar, "Filters", {.spacing = 8}).Flex();
  AddIconButton(bar, "Button_Top", "Icons/ArrowUp", Tone::Quiet, HANDLER(sell, ForceScrollRectMax), 64);
  Node& main = AddRow(*sell.sellPanel, "Main", {.spacing = Measure::GAP}).Flex();
  sell.sellScroll = &AddScrollList(main, "SellItems").Flex();
  sell.sellScroll->Content().AsGrid(
      {.cell = {ItemCell::SIZE, ItemCell::SIZE}, .spacing = {14, 14}, .padding = 20, .align = Align::Top});
  sell.sellGrid = &sell.sellScroll->Content().Add<VirtualizedGridView>();
  AddDetails(main, sell);

  sell.listingPanel = &AddColumn(window.body, "ListingPanel", {.spacing = Measure::SMALL_GAP}).Flex();
  sell.listingScroll = &AddScrollList(*sell.listingPanel, "Listings").Flex();
  // One column makes each listing a full row, while the Sell grid above sets no column count.
  sell.listingScroll->Content().AsGrid(
      {.cell = {MarketplaceListingItemNodeController::WIDTH, MarketplaceListingItemNodeController::HEIGHT},
       .spacing = {12, 12},
       .padding = 16,
       .align = Align::Top,
       .columns = 1});
  sell.listingGrid = &sell.listingScroll->Content().Add<VirtualizedGridView>();
  // Added to the scroll view itself and not to its content, so the notice is no cell of the grid
  // and does not scroll.
  sell.listingEmpty = &AddNotice(*sell.listingScroll, "You have nothing on sale", "Icons/Sell");
  // Covers the list alone; the tabs lie outside it and can still be pressed during a load.
  sell.listingLoading = LobbyBusyButtonUtility::PreparePanel(sell.listingScroll->GetNode(), "Loading...");
  // Both panels flex in the same column, so with both active they would split the height. The
  // screen therefore starts on the Sell panel.
  sell.listingPanel->SetActive(false);
  return sell;
}

}  // namespace wendle
