// The mana-rune forge: the owned mana cores in a grid with three filters and favourites first, the charge tiers of the
// one selected, and what can be done to it: upgrade by several grades, reset, salvage, take it out of the teams.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "data/records/equipment/mana_core.h"
#include "engine/nodes/component.h"
#include "lobby/screens/lobby_screen.h"
#include "widgets/busy/inline_busy_target.h"
#include "widgets/controls/favourite_star.h"
#include "widgets/items/item_grid_list.h"

namespace wendle {

class FadeGroup;
class Label;
class Picture;
class ScrollView;
class VirtualizedGridView;
class ZiboLobbyController;

class ManaForgeController final : public Component, public LobbyScreen {
 public:
  // The grid's cells and the busy looks of the buttons, which the layout asks for once they exist.
  void PrepareBusyLooks();

  using Cores = std::vector<Ref<ManaCoreObj>>;

  static constexpr std::string_view ManaForgeMutationRequestKey = "mana-forge.mutation";
  // The unequip has no busy look, and does not hold back the other actions.
  static constexpr std::string_view ManaForgeUnequipRequestKey = "mana-forge.unequip";
  static constexpr std::string_view DestructiveConfirmationMessage = "Are you sure? It cannot be undone.";
  static constexpr int EFFECT_ROWS = 4;

  // One charge tier: its icon, "Start" or "Charge", the charge it needs and what it does.
  struct EffectRow {
    Node* root = nullptr;
    Picture* typeImage = nullptr;
    Label* chargeText = nullptr;
    Label* thresholdText = nullptr;
    Label* effectText = nullptr;
  };

  ZiboLobbyController* lobby = nullptr;
  Node* manaForgePanel = nullptr;
  ScrollView* scrollView = nullptr;
  VirtualizedGridView* grid = nullptr;
  Label* effectFilterText = nullptr;
  Label* colorFilterText = nullptr;
  Label* gradeFilterText = nullptr;
  // The details.
  Node* detailsRoot = nullptr;
  Node* choosePrompt = nullptr;
  Picture* rankBorderImage = nullptr;
  Picture* coreImage = nullptr;
  Label* nameText = nullptr;
  Node* gradeRoot = nullptr;
  Label* gradeText = nullptr;
  // The badges of the selection: its charge tiers, how many of them work at its grade, and its colour.
  Label* chargeTiersText = nullptr;
  Label* activeTiersText = nullptr;
  Label* manaColorText = nullptr;
  std::array<EffectRow, EFFECT_ROWS> effectRows;
  FavouriteStar favouriteStar;
  // The actions.
  Node* manageButtonRoot = nullptr;
  Node* upgradeRoot = nullptr;
  Label* upgradeActionText = nullptr;
  Label* costText = nullptr;
  Node* quantityRoot = nullptr;
  Label* quantityText = nullptr;
  Node* addButton = nullptr;
  Node* minusButton = nullptr;
  Node* resetRoot = nullptr;
  Label* resetReturnText = nullptr;
  Node* salvageRoot = nullptr;
  Label* salvageReturnText = nullptr;
  Node* unequipRoot = nullptr;

  Node* Panel() const override { return manaForgePanel; }
  void Show() override { DisplayForgePanel(); }
  void Hide() override { HideForgePanel(); }
  // The list, the selected core and its actions as the cache now has them, with the filters, the selection, the
  // quantity and the grid's place kept.
  void Refresh() override;
  LobbyUiScope Draws() const override { return LobbyUiScope::Team | LobbyUiScope::Items | LobbyUiScope::Forge; }

  void DisplayForgePanel();
  void HideForgePanel();
  void RefreshManaList(bool fromTheStart = true);
  void SelectManaCore(const Ref<ManaCoreObj>& core);
  void PrevEffectFilter() { StepFilter(filterEffectIndex, -1); }
  void NextEffectFilter() { StepFilter(filterEffectIndex, +1); }
  void PrevColorFilter() { StepFilter(filterColorIndex, -1); }
  void NextColorFilter() { StepFilter(filterColorIndex, +1); }
  void PrevGradeFilter() { StepFilter(filterGradeIndex, -1); }
  void NextGradeFilter() { StepFilter(filterGradeIndex, +1); }
  void ToggleFavouriteSelectedMana();
  void DisplayForgeInfoImage();

  // The actions on the selected core.
  void RefreshButton();
  void AddQuantity(int quantity);
  void MinusQuantity(int quantity);
  void UpgradeItem();
  void ResetItem();
  void SalvageItem();
  void AttemptRemoveEquip();

  const ItemGridList<Ref<ManaCoreObj>>& List() const { return list_; }
  const Ref<ManaCoreObj>& Selected() const { return selected_; }
  std::string GetSelectedManaCoreId() const;
  int UpgradeQuantity() const { return upgradeQuantity_; }

  int filterEffectIndex = 0;
  int filterColorIndex = 0;
  int filterGradeIndex = 0;

 private:
  // The list.
  void StepFilter(int& index, int step);
  void NormalizeFilters();
  void RefreshFilterLabels() const;
  void BindCell(Node& cell, int index);
  void RefreshSelectedManaCore();
  void RefreshDetailBadges();
  // The picture of the selection's colour, which the charge rows wear.
  std::string ManaTypeSprite() const;
  void RefreshFavouriteButton() const;
  // The action area.
  void RefreshUpgradeEffectPreview(int grade, int targetGrade, bool hasTarget);
  void HideEffectRows();
  bool CanResetSelectedManaCore();
  bool CanSalvageSelectedManaCore(bool showMessage);
  void RunMutation(std::string_view type, Ref<ManaCoreObj> core, int count);
  void RemoveEquip(Ref<AccountItemObj> item);

  ItemGridList<Ref<ManaCoreObj>> list_{[](const Ref<ManaCoreObj>& core) {
    return core && core->accountItemObj ? core->accountItemObj->id : std::string();
  }};
  Ref<ManaCoreObj> selected_;
  int upgradeQuantity_ = 0;
  int totalManaDustRequired_ = 0;
  int resetManaDustReturn_ = 0;
  int salvageManaDustReturn_ = 0;
  Handle<InlineBusyTarget> upgradeBusy_;
  Handle<InlineBusyTarget> resetBusy_;
  Handle<InlineBusyTarget> salvageBusy_;
};

// "ManaForgePanel", with the filters "Filter_Effect", "Filter_Color" and "Filter_Grade", and "Button_Upgrade",
// "Button_Reset", "Button_Salvage" and "Button_Unequip".
ManaForgeController& BuildManaForge(ZiboLobbyController& lobby);

}  // namespace wendle
