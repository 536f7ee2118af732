/*
 * Builds one row of the market's lists, from left to right: the framed item picture, the texts,
 * the time left, the price and a button. The nodes go into the cell's public fields with empty
 * texts, to be filled by whoever shows a listing or a bid in it.
 */
#include "screens/market/buy/market_cell.h"

#include "engine/ui/offscreen_skip.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/theme/kit.h"

namespace wendle {

// The button is bound to this method once, so a reused cell needs only a new onAction and its
// button stays untouched.
void MarketCell::Act() { onAction(); }

MarketCell& BuildMarketCell(Node& parent, std::string name, std::string_view action) {
  Node& row = AddPlate(parent, std::move(name), Plate::Card).AsRow({.spacing = Measure::GAP, .padding = {22, 12}});
  row.Sized(MarketCell::WIDTH, MarketCell::HEIGHT);
  row.Add<OffscreenSkip>();
  auto& cell = row.Add<MarketCell>();
  cell.rankBorder = &AddIcon(row, "Image_Border", "", 124);
  cell.itemImage = &AddIcon(cell.rankBorder->GetNode(), "Image_Item", "", 96);

  Node& words = AddColumn(row, "Words", {.spacing = 4, .align = Align::Left}).Flex();
  cell.nameText = &AddLabel(words, "Text_Name", "", Type::HEADING).SetAlign(Align::Left).Height(46);
  cell.sellerText = &AddLabel(words, "Text_Seller", "", Type::NOTE).SetAlign(Align::Left);
  cell.bidStatusText = &AddLabel(words, "Text_BidStatus", "", Type::Plain(24, Palette::GOLD)).SetAlign(Align::Left);

  cell.timerRoot = &AddRow(row, "Timer", {.spacing = 6, .align = Align::Center}).Width(200);
  AddIcon(*cell.timerRoot, "Icon", "Icons/Clock", 32);
  cell.timerText = &AddLabel(*cell.timerRoot, "Text_Timer", "", Type::Plain(24, Palette::GOLD));

  Node& price = AddRow(row, "Price", {.spacing = 8, .align = Align::Center}).Width(220);
  AddIcon(price, "Icon_Gem", "Item/Gem", 44);
  cell.priceText = &AddLabel(price, "Text_Price", "", Type::NUMBER);

  // The action is both the label and part of the node's name: "Buy" gives a button named
  // "Button_Buy".
  cell.actionButton = &AddTextButton(row, "Button_" + std::string(action), action, Tone::Confirm, HANDLER(cell, Act))
                           .Width(220)
                           .GetNode();
  cell.actionBusy = LobbyBusyButtonUtility::Prepare(cell.actionButton);
  return cell;
}

}  // namespace wendle
