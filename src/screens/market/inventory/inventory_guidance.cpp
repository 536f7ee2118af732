// What the quest guidance points at in the inventory, on its way to opening a primal chest.
#include <optional>

#include "data/catalogue/zibo_database_helper.h"
#include "engine/ui/button.h"
#include "screens/market/inventory/inventory_controller.h"
#include "widgets/items/item_cell.h"

namespace wendle {
namespace {

// Turns the negative index of a missing category into an empty optional, so that callers never
// index `tabs_` with it.
std::optional<int> ChestTab() {
  const int index = ZiboDatabaseHelper::GetItemCategoryIndexByName("Chest");
  return index >= 0 ? std::optional(index) : std::nullopt;
}

}  // namespace

// The stack's own state is tested before its kind is looked up. The type matches if "PrimalChest"
// stands anywhere in it, and an unknown kind answers false.
bool InventoryController::IsGuidancePrimalChest(const Stack& item) {
  if (!item || item->quantity <= 0 || item->IsOnSale()) return false;
  const auto kind = ZiboDatabaseHelper::GetItemBaseById(item->accountItemItemBaseId);
  return kind && kind->type.find("PrimalChest") != std::string::npos;
}

// A tab is one button, whose look says whether it is chosen.
Node* InventoryController::GetGuidanceChestTabTarget() const {
  const auto tab = ChestTab();
  // The bound also covers tabs that are not built yet: with `tabs_` empty, index 0 fails 0 < 0 and
  // the answer is null.
  return tab && *tab < static_cast<int>(tabs_.size()) ? &tabs_[*tab]->GetNode() : nullptr;
}

bool InventoryController::IsGuidanceChestTabSelected() const {
  const auto tab = ChestTab();
  return tab && *tab == selectedIndex_;
}

// Not const, since finding the target may scroll the grid.
Node* InventoryController::GetGuidancePrimalChestItemTarget() {
  const auto index = list_.FindFirst(&IsGuidancePrimalChest);
  if (!index) return nullptr;
  Node* cell = ScrollToCell(*grid, *index, list_.LastEntry());
  if (!cell) return nullptr;
  const ItemCell& shown = *cell->Get<ItemCell>();
  // A cell that shows another index would point the player at the wrong item, so there is no
  // target until it matches.
  if (shown.index != *index) return nullptr;
  return shown.frameRoot->IsActiveInHierarchy() ? shown.frameRoot : cell;
}

Node* InventoryController::GetGuidanceOpenChestButtonTarget() const {
  if (!IsGuidancePrimalChest(selectedAccountItemRef_)) return nullptr;
  // Open-all wins when both buttons are active.
  if (openAllButton->IsActiveInHierarchy()) return openAllButton;
  return openButton->IsActiveInHierarchy() ? openButton : nullptr;
}

}  // namespace wendle
