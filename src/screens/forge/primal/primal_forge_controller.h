// The primal-core forge: the owned cores in a grid with three filters and favourites first, the details of the one
// selected, and what can be done to it: upgrade, reset, disenchant, salvage one or many, take it out of the teams.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "data/records/equipment/primal_core.h"
#include "engine/nodes/component.h"
#include "lobby/screens/lobby_screen.h"
#include "widgets/busy/inline_busy_target.h"
#include "widgets/controls/cost_row.h"
#include "widgets/controls/favourite_star.h"
#include "widgets/items/detail_rows.h"
#include "widgets/items/item_grid_list.h"

namespace wendle {

class ItemCell;
class Label;
class Picture;
class PrimalEnchantController;
class ScrollView;
class VirtualizedGridView;
class ZiboLobbyController;

class PrimalForgeController final : public Component, public LobbyScreen {
 public:
  using Cores = std::vector<Ref<PrimalCoreObj>>;

  static constexpr std::string_view PrimalForgeMutationRequestKey = "primal-forge.mutation";
  static constexpr int MAX_SALVAGE_QUANTITY = 100;
  static constexpr int MAX_FAVOURITE_RANK_FOR_SALVAGE_ALL = 5;
  static constexpr int CRYSTAL_SALVAGE_RANK = PrimalCoreBaseObj::ITEM_SALVAGE_RANK;
  static constexpr std::string_view DISENCHANT_BUTTON_NAME = "Button_Disenchant";

  ZiboLobbyController* lobby = nullptr;
  PrimalEnchantController* enchantController = nullptr;
  Node* forgePanel = nullptr;
  ScrollView* scrollView = nullptr;
  VirtualizedGridView* grid = nullptr;
  Node* emptyNotice = nullptr;
  Label* effectFilterText = nullptr;
  Label* tierFilterText = nullptr;
  Label* gradeFilterText = nullptr;

  Node* detailsPanel = nullptr;
  Node* choosePrompt = nullptr;  // Stands in for the details while nothing is selected.
  Picture* rankFrameImage = nullptr;
  Picture* coreImage = nullptr;
  Label* nameText = nullptr;
  Label* rankText = nullptr;
  Label* gradeText = nullptr;
  DetailRows effectRows;
  DetailRow enchantRow;
  FavouriteStar favouriteStar;
  Node* enchantButton = nullptr;
  Node* disenchantButton = nullptr;

  Node* upgradeButtonRoot = nullptr;
  Node* upgradeButton = nullptr;
  Node* addButton = nullptr;
  Node* minusButton = nullptr;
  Label* quantityText = nullptr;
  CostRow cost;

  Node* manageButtonRoot = nullptr;
  Node* resetButtons = nullptr;
  Label* resetReturnText = nullptr;
  Node* salvageButtons = nullptr;
  Label* salvageReturnText = nullptr;
  Node* salvageAllButtons = nullptr;
  Label* salvageAllActionText = nullptr;
  Label* salvageAllReturnText = nullptr;
  Node* salvageCrystalButton = nullptr;
  Label* salvageCrystalDustText = nullptr;
  Label* salvageCrystalQuantityText = nullptr;
  Picture* salvageCrystalImage = nullptr;
  Node* unequipButton = nullptr;

  // LobbyScreen
  Node* Panel() const override { return forgePanel; }
  void Show() override { DisplayForgePanel(); }
  void Hide() override { HideForgePanel(); }
  void Rebuild() override { InitializeForge(); }
  // The list, the selected core and its actions as the cache now has them, with the filters, the selection, the
  // quantity and the grid's place kept.
  void Refresh() override;
  LobbyUiScope Draws() const override { return LobbyUiScope::Team | LobbyUiScope::Items | LobbyUiScope::Forge; }

  void InitializeForge();
  void DisplayForgePanel();
  // Opens on that core, whatever the filters were.
  void DisplayDirectPrimal(const std::string& accountItemId);
  void HideForgePanel();
  void CloseForgePanel();

  void PrevEffectFilter() { StepFilter(filterPrimalEffectIndex, -1, EffectFilterCount()); }
  void NextEffectFilter() { StepFilter(filterPrimalEffectIndex, 1, EffectFilterCount()); }
  void PrevTierFilter() { StepFilter(filterTierIndex, -1, TierFilterCount()); }
  void NextTierFilter() { StepFilter(filterTierIndex, 1, TierFilterCount()); }
  void PrevGradeFilter() { StepFilter(filterGradeIndex, -1, GradeFilterCount()); }
  void NextGradeFilter() { StepFilter(filterGradeIndex, 1, GradeFilterCount()); }

  void SelectPrimal(const Ref<PrimalCoreObj>& core);
  void ToggleFavouriteSelectedPrimal();
  void DisplayForgeInfoImage();

  // The actions on the selected core.
  void AddQuantity(int quantity);
  void MinusQuantity(int quantity);
  void UpgradePrimal();
  void InitiateResetItem();
  void InitiateSalvageItem();
  void InitiateSalvageAllItem();
  void DisplayPrimalEnchant();
  void InitiateDisenchantItem();
  void AttemptRemoveEquip();

  // The guidance's hooks: the first core that can still rise, the last one that may go, and the two buttons.
  Node* GetGuidanceUpgradeablePrimalTarget();
  Node* GetGuidanceSalvageablePrimalTarget();
  Node* GetGuidanceUpgradeButtonTarget() const;
  Node* GetGuidanceSalvageButtonTarget() const;
  static bool IsGuidanceUpgradeablePrimal(const Ref<PrimalCoreObj>& core);
  static bool IsGuidanceSalvageablePrimal(const Ref<PrimalCoreObj>& core);

  // What the screen shows, for the tests and the guidance.
  const ItemGridList<Ref<PrimalCoreObj>>& List() const { return list_; }
  const Ref<PrimalCoreObj>& Selected() const { return selected_; }
  int UpgradeQuantity() const { return upgradeQuantity_; }

  // The cores that a salvage-all of the selected core's rank sends; empty when nothing is selected.
  Cores SalvageAllBatch() const;

  int filterPrimalEffectIndex = 0;
  int filterTierIndex = 0;
  int filterGradeIndex = 0;

 private:
  void OnCreated() override;

  // The list.
  void ReloadAllPrimalList();
  void FilterPrimalInventoryList(bool fromTheStart = true);
  void SelectStickyPrimal();
  void Deselect();
  // Before a refresh that follows a change of the selected core's grade or enchant, which the filters might hide.
  void ClearFilters();
  void StepFilter(int& index, int step, int count);
  void RefreshFilterLabels() const;
  void RefreshFavouriteButton() const;
  void BindCell(Node& cell, int index);
  void ClearCell(Node& cell);
  static int EffectFilterCount();
  static int TierFilterCount();
  static int GradeFilterCount();

  // The buttons.
  void RefreshButton();
  void RefreshUpgradeButton(int grade, int maxGrade, int dust);
  void RefreshManageButtons(const PrimalCoreObj& core, int grade);

  // The rounds.
  void ResetItem(Ref<PrimalCoreObj> core);
  void SalvageItem(Ref<PrimalCoreObj> core);
  void SalvageAllItem(Ref<PrimalCoreObj> core);
  void DisenchantItem(Ref<PrimalCoreObj> core);
  bool RefuseSalvage(const PrimalCoreObj& core, bool allowFavourite) const;
  void ShowBlock(std::string_view message) const;

  ItemGridList<Ref<PrimalCoreObj>> list_{[](const Ref<PrimalCoreObj>& core) {
    return core && core->accountItemObj ? core->accountItemObj->id : std::string();
  }};
  Ref<PrimalCoreObj> selected_;
  int upgradeQuantity_ = 1;
  int totalPrimalDustRequired_ = 0;
  int resetPrimalDustReturn_ = 0;
  int salvagePrimalDustReturn_ = 0;
  int totalSalvageAllPrimalDustReturn_ = 0;

  Handle<InlineBusyTarget> upgradeBusy_;
  Handle<InlineBusyTarget> addBusy_;
  Handle<InlineBusyTarget> minusBusy_;
  Handle<InlineBusyTarget> resetBusy_;
  Handle<InlineBusyTarget> salvageBusy_;
  Handle<InlineBusyTarget> salvageCrystalBusy_;
  Handle<InlineBusyTarget> salvageAllBusy_;
  Handle<InlineBusyTarget> disenchantBusy_;
  Handle<InlineBusyTarget> unequipBusy_;
};

// "PrimalForgePanel".
PrimalForgeController& BuildPrimalForge(ZiboLobbyController& lobby);

}  // namespace wendle
