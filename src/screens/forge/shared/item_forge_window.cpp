/*
 * Lays out the window in two steps. AddItemForgeWindow makes the frame, the list column and the
 * details well, but leaves scrollView, grid and emptyNotice null; AddGrid fills those in once the
 * caller has put its own controls into the column.
 */
#include "screens/forge/shared/item_forge_window.h"

#include "lobby/requests/item_actions.h"
#include "widgets/grid/virtualized_grid_view.h"
#include "widgets/items/item_cell.h"
#include "widgets/theme/kit.h"

namespace wendle {

// Needs listColumn, and takes the height that the controls above it leave free.
void ItemForgeWindow::AddGrid(std::string name, std::string_view emptyText, std::string_view icon) {
  scrollView = &AddScrollList(*listColumn, std::move(name)).Flex();
  Node& content = scrollView->Content();
  content.AsGrid({.cell = {ItemCell::SIZE, ItemCell::SIZE}, .spacing = {14, 14}, .padding = 20, .align = Align::Top});
  grid = &content.Add<VirtualizedGridView>();
  emptyNotice = &AddNotice(*scrollView, emptyText, icon);
}

void ItemForgeWindow::ShowDetails(bool shown) const {
  details->SetActive(shown);
  choosePrompt->SetActive(!shown);
}

ItemForgeWindow AddItemForgeWindow(Node& holder, const ItemForgeLook& look, Handler close, Handler info) {
  const PanelFrame window = AddWindow(holder, look.panel, look.title, std::move(close));
  ItemForgeWindow forge{.root = &window.root, .frame = &window.frame};
  if (info) {
    AddIconButton(window.frame, "Button_Info", "Icons/Info", Tone::Other, std::move(info), 72)
        .Anchor(Align::TopRight, {-150, -30});
  }
  Node& row = AddRow(window.body, "Content", {.spacing = Measure::GAP}).Stretch();
  forge.listColumn = &AddColumn(row, "Inventory", {.spacing = Measure::SMALL_GAP}).Flex();
  Node& side = AddPlate(row, "Side", Plate::Well).GetNode().Width(look.detailsWidth);
  forge.details = &AddColumn(side, "Details", {.spacing = 12, .padding = {24, 20}}).Stretch();
  forge.choosePrompt = &AddNotice(side, look.prompt, look.icon);
  return forge;
}

// Only marks the forge scope as dirty and rebuilds nothing itself. The lobby is captured by
// reference, so it must outlive the returned function.
std::function<void()> AfterUnequip(ZiboLobbyController& lobby) {
  return [&lobby] { lobby.MarkDirty(LobbyUiScope::Forge); };
}

}  // namespace wendle
