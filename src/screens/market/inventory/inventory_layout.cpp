/*
 * Builds the inventory window's nodes and hands them to the controller, whose public fields point
 * at the controls it later fills, shows and hides. `BuildInventory` works from the outside in: the
 * window, the tab row, then the grid beside the details. Button presses go back to the
 * controller's methods through handlers bound here. Item texts and pictures start empty, so
 * nothing here depends on the account's items.
 */
#include "engine/ui/label.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/market/inventory/inventory_controller.h"
#include "widgets/grid/virtualized_grid_view.h"
#include "widgets/items/item_cell.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr float DETAILS_WIDTH = 560;
constexpr float IMAGE_SIZE = 170;
constexpr int STAT_ROWS = 5;
// A core shows three actions side by side: unequip or salvage, upgrade, and salvage-all with its count. Their
// captions share one size that fits the longest, so that no button's text stands smaller than its neighbour's.
constexpr float ACTION_WIDTH = 140;
// The three actions of a core take 140 + 140 + 212 = 492, and with the two gaps between them must
// fit in `DETAILS_WIDTH` less the padding of the details column. Widening one means checking that
// sum again.
constexpr float SALVAGE_ALL_WIDTH = 212;
constexpr TextStyle ACTION_TEXT = Type::Outlined(26);

// The grid view sits on the scroll view's content, the same node that carries the grid layout. The
// empty notice hangs on the scroll view itself, so it takes no place among the cells.
void AddGrid(Node& column, InventoryController& inventory) {
  inventory.scrollView = &AddScrollList(column, "Items").Flex();
  Node& content = inventory.scrollView->Content();
  content.AsGrid({.cell = {ItemCell::SIZE, ItemCell::SIZE}, .spacing = {14, 14}, .padding = 20, .align = Align::Top});
  inventory.grid = &content.Add<VirtualizedGridView>();
  inventory.emptyNotice = &AddNotice(*inventory.scrollView, "Nothing of this kind yet", "Icons/Empty");
}

void AddHeader(Node& details, InventoryController& inventory) {
  // The height follows the picture, 170 + 10 = 180, so a change of `IMAGE_SIZE` carries the header
  // with it.
  Node& header = AddRow(details, "Header", {.spacing = Measure::SMALL_GAP}).Height(IMAGE_SIZE + 10);
  inventory.rankBorder = &AddIcon(header, "Image_Border", "", IMAGE_SIZE);
  // A child of the border, so it moves and hides with it. At 170 - 40 = 130 it leaves the border
  // visible around the item.
  inventory.itemImage = &AddIcon(inventory.rankBorder->GetNode(), "Image_Item", "", IMAGE_SIZE - 40);
  Node& words = AddColumn(header, "Words", {.spacing = 4, .align = Align::Left}).Flex();
  // As tall as its lines: a long name takes a second line, and shrinks only when the header has no more room.
  inventory.nameText = &AddLabel(words, "Text_Name", "", Type::HEADING).SetAlign(Align::Left).Wrap();
  inventory.rankNameText = &AddLabel(words, "Text_Rank", "", Type::Plain(26, Palette::GOLD)).SetAlign(Align::Left);
  inventory.quantityText = &AddLabel(words, "Text_Quantity", "", Type::NUMBER).SetAlign(Align::Left);
  // The item's page and its forge stand aside as icons, so that one row holds every action.
  Node& side = AddColumn(header, "Links", {.spacing = Measure::SMALL_GAP, .align = Align::Top}).Width(60);
  inventory.infoButtonRoot =
      &AddIconButton(side, "Button_Info", "Icons/Info", Tone::Other, HANDLER(inventory, DisplaySelectedItemInfo), 60)
           .GetNode();
  inventory.forgeButton =
      &AddIconButton(side, "Button_Forge", "Icons/Forge", Tone::Other, HANDLER(inventory, DisplayForgeItem), 60)
           .GetNode();
}

// Gives an action the shared caption style in place of the one `AddTextButton` sets. It answers
// the button rather than its node, so that a caller can also keep the caption.
Button& AddAction(Node& row, std::string name, std::string_view caption, Tone tone, Handler handler,
                  float width = ACTION_WIDTH) {
  Button& button = AddTextButton(row, std::move(name), caption, tone, std::move(handler)).Width(width);
  CaptionOf(button).SetStyle(ACTION_TEXT).Stretch({12, 0, 12, 12});
  return button;
}

// All seven actions are made in one row, though together they need 6 * 140 + 212 = 1052 before
// gaps, far more than the 560 of the panel. The row therefore relies on the controller to show
// only those that suit the chosen item.
void AddActions(Node& details, InventoryController& inventory) {
  Node& row = AddRow(details, "Actions", {.spacing = Measure::SMALL_GAP, .align = Align::Center}).Height(84);
  inventory.unequipButton =
      &AddAction(row, "Button_Unequip", "Unequip", Tone::Quiet, HANDLER(inventory, AttemptRemoveEquip)).GetNode();
  inventory.useButton =
      &AddAction(row, "Button_Use", "Use", Tone::Confirm, HANDLER(inventory, UseConsumableItem)).GetNode();
  // The handler names are easy to mix up: "Open" calls `UseItem`, while "Use" calls
  // `UseConsumableItem`.
  inventory.openButton = &AddAction(row, "Button_Open", "Open", Tone::Confirm, HANDLER(inventory, UseItem)).GetNode();
  Button& openAll = AddAction(row, "Button_OpenAll", "Open All", Tone::Main, HANDLER(inventory, UseAllItem));
  inventory.openAllButton = &openAll.GetNode();
  // Kept apart from the button's node, so that the controller can rewrite the caption.
  inventory.openAllText = &CaptionOf(openAll);
  inventory.upgradeButton =
      &AddAction(row, "Button_Upgrade", "Upgrade", Tone::Confirm, HANDLER(inventory, UpgradeItem)).GetNode();
  inventory.salvageButton =
      &AddAction(row, "Button_Salvage", "Salvage", Tone::Danger, HANDLER(inventory, InitiateSalvageItem)).GetNode();
  Button& salvageAll = AddAction(row, "Button_SalvageAll", "Salvage All", Tone::Danger,
                                 HANDLER(inventory, InitiateSalvageAllItem), SALVAGE_ALL_WIDTH);
  inventory.salvageAllButtons = &salvageAll.GetNode();
  inventory.salvageAllText = &CaptionOf(salvageAll);
}

// The prompt and the details column share one plate, and the column stretches over it, so the two
// are alternatives rather than neighbours.
void AddDetails(Node& body, InventoryController& inventory) {
  Node& side = AddPlate(body, "Side", Plate::Well).Width(DETAILS_WIDTH).GetNode();
  inventory.choosePrompt = &AddNotice(side, "Choose an item", "Icons/Empty");
  inventory.detailsPanel = &AddColumn(side, "Details", {.spacing = Measure::SMALL_GAP, .padding = {22, 20}}).Stretch();
  AddHeader(*inventory.detailsPanel, inventory);
  inventory.descriptionText =
      &AddLabel(*inventory.detailsPanel, "Text_Description", "", Type::NOTE).SetAlign(Align::Left).Wrap();
  inventory.statRows = AddDetailRows(*inventory.detailsPanel, "Stat", STAT_ROWS);
  // An empty column that takes the spare height and so keeps the actions at the bottom, however
  // long the description is.
  AddColumn(*inventory.detailsPanel, "Space").Flex();
  AddActions(*inventory.detailsPanel, inventory);
}

}  // namespace

InventoryController& BuildInventory(ZiboLobbyController& lobby) {
  // The controller lives on this holder and the window is built beneath it, so switching
  // `inventoryPanel` off leaves the controller's own node as it was.
  Node& holder = lobby.windowLayer->AddChild("Inventory");
  auto& inventory = holder.Add<InventoryController>();
  inventory.lobby = &lobby;

  const PanelFrame window = AddWindow(holder, "InventoryPanel", "Inventory", HANDLER(inventory, CloseInventoryPanel));
  inventory.inventoryPanel = &window.root;
  window.body.AsColumn({.spacing = Measure::SMALL_GAP});
  // Left empty here: the tabs depend on the categories, and the controller adds them.
  inventory.tabRow = &AddRow(window.body, "Tabs", {.spacing = 8}).Height(64);
  Node& main = AddRow(window.body, "Main", {.spacing = Measure::GAP}).Flex();
  // The list flexes into the width that the fixed details panel leaves.
  AddGrid(AddColumn(main, "List", {.spacing = Measure::SMALL_GAP}).Flex(), inventory);
  AddDetails(main, inventory);
  return inventory;
}

}  // namespace wendle
