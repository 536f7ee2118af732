// The inventory: the account's items by category, the chosen item's details, and what can be done with it here or
// in the screen that handles it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "data/records/account/account_item.h"
#include "engine/nodes/component.h"
#include "lobby/screens/lobby_screen.h"
#include "widgets/items/detail_rows.h"
#include "widgets/items/item_grid_list.h"

namespace wendle {

class Button;
class InlineBusyTarget;
class Label;
class Picture;
class ScrollView;
class VirtualizedGridView;
class ZiboLobbyController;
struct AccountItemObj;
struct ItemBaseObj;

class InventoryController final : public Component, public LobbyScreen {
 public:
  using Stack = Ref<AccountItemObj>;

  static constexpr std::string_view InventoryMutationRequestKey = "inventory.mutation";
  static constexpr int ManaRuneFilterIndex = 6;
  static constexpr int MAX_OPEN_QUANTITY = 500;
  static constexpr int MAX_SALVAGE_QUANTITY = 100;

  ZiboLobbyController* lobby = nullptr;
  Node* inventoryPanel = nullptr;
  Node* tabRow = nullptr;
  ScrollView* scrollView = nullptr;
  VirtualizedGridView* grid = nullptr;
  Node* emptyNotice = nullptr;

  Node* detailsPanel = nullptr;
  Node* choosePrompt = nullptr;
  Picture* rankBorder = nullptr;
  Picture* itemImage = nullptr;
  Label* rankNameText = nullptr;
  Label* nameText = nullptr;
  Label* descriptionText = nullptr;
  Label* quantityText = nullptr;
  DetailRows statRows;
  Node* infoButtonRoot = nullptr;
  Node* unequipButton = nullptr;
  Node* useButton = nullptr;
  Node* openButton = nullptr;
  Node* openAllButton = nullptr;
  Label* openAllText = nullptr;
  Node* forgeButton = nullptr;
  // Shown for a core: its upgrade and salvage, and the salvage of every spare core of its rank.
  Node* upgradeButton = nullptr;
  Node* salvageButton = nullptr;
  Node* salvageAllButtons = nullptr;
  Label* salvageAllText = nullptr;

  Node* Panel() const override { return inventoryPanel; }
  void Show() override { DisplayInventoryPanel(); }
  void Hide() override { HideInventoryPanel(); }
  void Rebuild() override { InitializeInventory(); }
  // The grid where the player left it, and the stack chosen kept, as the cache now has them.
  void Refresh() override;
  // A core's unequip and salvage follow the teams that wear it.
  LobbyUiScope Draws() const override { return LobbyUiScope::Items | LobbyUiScope::Team; }

  void InitializeInventory();
  void DisplayInventoryPanel();
  void CloseInventoryPanel();
  void HideInventoryPanel();
  void SelectFilterIndex(int index);
  void SelectTab(int index);
  void SelectItem(const Stack& item);
  void DisplaySelectedItemInfo();

  void UseItem();
  void UseAllItem();
  void UseConsumableItem();
  void AttemptRemoveEquip();
  void DisplayForgeItem();
  void UpgradeItem();
  void InitiateSalvageItem();
  void InitiateSalvageAllItem();

  // For the quest guidance, which asks every frame: the chest tab, the first primal chest in the grid (scrolled into
  // view), and the button that opens the selected one. None while there is no such control.
  Node* GetGuidanceChestTabTarget() const;
  bool IsGuidanceChestTabSelected() const;
  Node* GetGuidancePrimalChestItemTarget();
  Node* GetGuidanceOpenChestButtonTarget() const;

  int SelectedIndex() const { return selectedIndex_; }
  const std::vector<Stack>& DisplayedItems() const { return list_.Entries(); }

  static bool IsOpenableInventoryItemType(std::string_view type);
  // A held, unlisted stack of a primal chest kind.
  static bool IsGuidancePrimalChest(const Stack& item);
  // The spare cores that salvage-all sends: primal or mana as the selected one, of its rank whatever their kind,
  // ungraded, in no saved team nor the one being edited, not on sale; at most `MAX_SALVAGE_QUANTITY`, in the cache's
  // order.
  std::vector<std::string> SalvageAllBatch() const;

 private:
  void OnCreated() override;

  void BuildTabs();
  // Answers the index of the stack that stays chosen.
  std::optional<int> ReloadKeepingChoice();
  bool ShouldDisplay(const Stack& item) const;
  void Deselect();
  void BindCell(Node& cell, int index);
  void ShowStats(const AccountItemObj& item, const ItemBaseObj& kind);
  void RefreshButton(const AccountItemObj& item, const ItemBaseObj& kind);
  // Without a busy target, the open or the use button looks busy, as the kind is opened or used.
  void Use(const Stack& item, const Ref<const ItemBaseObj>& kind, int quantity, Handle<InlineBusyTarget> busy = {});
  void SalvageItem(const std::vector<std::string>& ids, const Handle<InlineBusyTarget>& busy);
  void RefreshCoreButtons(const AccountItemObj& item, const ItemBaseObj& kind);

  std::vector<Stack> accountItemList_;
  ItemGridList<Stack> list_{[](const Stack& item) { return item ? item->id : std::string(); }};
  Stack selectedAccountItemRef_;
  Ref<const ItemBaseObj> selectedItemBaseRef_;
  int selectedIndex_ = 0;
  std::vector<Button*> tabs_;
  Handle<InlineBusyTarget> openBusy_;
  Handle<InlineBusyTarget> openAllBusy_;
  Handle<InlineBusyTarget> useBusy_;
  Handle<InlineBusyTarget> unequipBusy_;
  Handle<InlineBusyTarget> upgradeBusy_;
  Handle<InlineBusyTarget> salvageBusy_;
  Handle<InlineBusyTarget> salvageAllBusy_;
};

// "InventoryPanel", with a "Tab_<category>" per category, the "Items" grid of cells, and the details beside it.
InventoryController& BuildInventory(ZiboLobbyController& lobby);

}  // namespace wendle
