// The meta-crystal forge: the owned crystals with three filters and favourites first on one tab, the kinds and
// essences that can be crafted on the other; crafting, upgrading, salvaging and taking a crystal out of the teams.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "data/records/equipment/meta_crystal.h"
#include "engine/nodes/component.h"
#include "engine/ui/button.h"
#include "lobby/screens/lobby_screen.h"
#include "widgets/busy/inline_busy_target.h"
#include "widgets/controls/cost_row.h"
#include "widgets/controls/cyclic_stepper.h"
#include "widgets/controls/favourite_star.h"
#include "widgets/items/detail_rows.h"
#include "widgets/items/item_grid_list.h"

namespace wendle {

class Label;
class Picture;
class ScrollView;
class VirtualizedGridView;
class ZiboLobbyController;

// One cell: an owned crystal, a kind to craft, or neither.
struct MetaForgeDisplayItem {
  // BuildList sets one of the two refs per entry: Meta on the owned tab, MetaBase on the craft
  // tab. IsCraft looks at MetaBase alone, so an entry with both set would be handled as a kind to
  // craft.
  Ref<MetaObj> Meta;
  Ref<const MetaBaseObj> MetaBase;
  bool IsCraft() const { return static_cast<bool>(MetaBase); }
};

// Holds the forge's state and the pointers to its widgets. BuildMetaForge fills the public widget
// fields, BuildList turns session or catalogue data into entries of list_, and the grid draws them
// through BindCell. A tap on a cell leads to SelectMeta or SelectMetaBase, which fill the details
// side.
class ForgeController final : public Component, public LobbyScreen {
 public:
  static constexpr std::string_view ForgeMutationRequestKey = "forge.mutation";
  static constexpr int MAX_CRAFT_QUANTITY = 99;
  static constexpr int MIN_CRAFT_QUANTITY = 1;
  static constexpr int FRAGMENT_REQUIRED_PER_CRAFT = 10;
  static constexpr int SHARD_REQUIRED_PER_CRAFT = 1000;
  // The tab numbers double as positions in the tabs vector: the highlight compares a button's
  // position with selectedType, and the guidance reads tabs[CRAFT_TAB]. A change here needs the
  // same change in the order in which the layout adds the buttons.
  static constexpr int OWNED_TAB = 0;
  static constexpr int CRAFT_TAB = 1;

  // A plain pointer, set by BuildMetaForge once the component exists. The handlers that open info
  // panels and messages go through it without a check, so it must be set before the first of them
  // runs.
  ZiboLobbyController* lobby = nullptr;
  Node* forgePanel = nullptr;
  std::vector<Button*> tabs;  // One a tab.
  Node* filterPanel = nullptr;
  CyclicStepper effectFilter;
  CyclicStepper typeFilter;
  Node* gradeRow = nullptr;  // A choice for each grade that the catalogue lists.
  // OnCreated dereferences the scroll view and the grid, so the layout has to fill both before
  // that method runs.
  ScrollView* scrollView = nullptr;
  VirtualizedGridView* grid = nullptr;
  Node* emptyNotice = nullptr;

  Node* detailsPanel = nullptr;
  Node* choosePrompt = nullptr;
  Picture* metaImage = nullptr;
  Picture* affinityImage = nullptr;
  Label* nameText = nullptr;
  Label* rankText = nullptr;
  DetailRows traitRows;
  DetailRows specialRows;
  FavouriteStar favouriteStar;

  Node* craftButtonRoot = nullptr;
  CostRow essenceCost;
  CostRow shardCost;
  Node* craftButton = nullptr;

  // A second crafting block with its own quantity steps, costs and button. Its button calls the
  // same CraftMeta as craftButton.
  Node* essenceCraftButtonRoot = nullptr;
  Label* quantityText = nullptr;
  Node* addOneButton = nullptr;
  Node* addTenButton = nullptr;
  Node* minusOneButton = nullptr;
  Node* minusTenButton = nullptr;
  CostRow fragmentCost;
  CostRow fragmentShardCost;
  Node* essenceCraftButton = nullptr;

  Node* manageButtonRoot = nullptr;
  Node* upgradeStatsRoot = nullptr;
  CostRow upgradeEssenceCost;
  CostRow upgradeShardCost;
  Label* successRateText = nullptr;
  Picture* oldMetaImage = nullptr;
  Picture* newMetaImage = nullptr;
  Node* upgradeButtonRoot = nullptr;
  Node* upgradeButton = nullptr;
  Node* salvageButtonRoot = nullptr;
  Node* salvageButton = nullptr;
  Label* salvageGainText = nullptr;
  Picture* salvageEssenceImage = nullptr;
  Node* unequipButton = nullptr;

  Node* Panel() const override { return forgePanel; }
  void Show() override { DisplayForgePanel(); }
  void Hide() override { HideForgePanel(); }
  void Rebuild() override { InitializeForge(); }
  // The tab's list, the selected crystal or kind and its costs as the cache now has them, with the tab, the filters,
  // the selection, the quantity and the grid's place kept.
  void Refresh() override;
  LobbyUiScope Draws() const override {
    return LobbyUiScope::Header | LobbyUiScope::Team | LobbyUiScope::Items | LobbyUiScope::Forge;
  }

  void InitializeForge();
  void DisplayForgePanel();
  void HideForgePanel();
  // Hides the panel as HideForgePanel does, but with the click sound, since it answers the
  // window's own close button.
  void CloseForgePanel();
  // Opens on that crystal, as the inventory does.
  void DisplayDirectMeta(const std::string& accountItemId);

  void SelectModeType(int selectedTypeIndex);
  // The four stepping methods pass their index by reference, and StepFilter writes the new
  // position into it before the list is built again.
  void PrevEffectFilter() { StepFilter(effectFilter, filterEffectIndex, EffectFilters(), -1); }
  void NextEffectFilter() { StepFilter(effectFilter, filterEffectIndex, EffectFilters(), 1); }
  void PrevTypeFilter() { StepFilter(typeFilter, filterTypeIndex, TypeFilters(), -1); }
  void NextTypeFilter() { StepFilter(typeFilter, filterTypeIndex, TypeFilters(), 1); }
  void SelectGrade(int gradeIndex);
  void SelectMeta(const Ref<MetaObj>& meta);
  void SelectMetaBase(const Ref<const MetaBaseObj>& metaBase);
  void ToggleFavouriteSelectedMeta();
  void DisplayForgeInfoImage();
  void DisplayTraitInfoImage();

  void AddQuantity(int quantity);
  void MinusQuantity(int quantity);
  void CraftMeta();
  void UpgradeMeta();
  void InitiateSalvageMeta();
  void AttemptRemoveEquip();
  static bool CanAffordUpgrade(const Ref<const MetaBaseObj>& metaBase);

  // The guidance's hooks.
  bool IsGuidanceCraftTabSelected() const { return selectedType == CRAFT_TAB; }
  Node* GetGuidanceCraftTabTarget() const;
  // Not const, because it scrolls the grid to the cell it returns. It gives null away from the
  // craft tab or when no kind fits; an empty type accepts the first kind that is not an essence.
  Node* GetGuidanceCraftableMetaTarget(std::string_view targetMetaType = {});
  Node* GetGuidanceCraftableMetaTargetForFirstTeamZibo();
  Node* GetGuidanceCraftButtonTarget() const;

  const ItemGridList<MetaForgeDisplayItem>& List() const { return list_; }
  const Ref<MetaObj>& SelectedMeta() const { return selectedMeta_; }
  const Ref<const MetaBaseObj>& SelectedMetaBase() const { return selectedMetaBase_; }
  int CraftQuantity() const { return craftQuantity_; }

  int selectedType = OWNED_TAB;
  // Positions in the filter label lists, not filter values. BuildList has the catalogue translate
  // them, and position 0 leaves the type and grade filters off.
  int filterEffectIndex = 0;
  int filterTypeIndex = 0;
  int filterGradeIndex = 0;

 private:
  void OnCreated() override;

  void Reload();
  // Pass false to keep the grid from being sent back to its start. Refresh does so because it puts
  // the scroll offset back itself.
  void BuildList(bool fromTheStart = true);
  void Deselect();
  void ClearFilters();
  void StepFilter(const CyclicStepper& stepper, int& index, const std::vector<std::string>& labels, int step);
  // After the tab or a filter changed: nothing selected, the controls as they now stand, and the tab's list anew.
  void ShowListAgain();
  void RefreshTabsAndFilters();
  void RefreshFavouriteButton() const;
  void ShowDetails(bool shown) const;
  void BindCell(Node& cell, int index);
  static const std::vector<std::string>& EffectFilters();
  static const std::vector<std::string>& TypeFilters();

  void RefreshButton(const MetaObj& meta);
  void RefreshButton(const MetaBaseObj& kind);
  void RefreshQuantity();

  // Gives an entry the id under which list_ remembers the selection. The prefix keeps kinds apart
  // from owned crystals: a kind named "Ruby" becomes "craft:Ruby", while an owned crystal uses its
  // account item id. SelectMetaBase builds the same text by hand, so both places must change
  // together.
  ItemGridList<MetaForgeDisplayItem> list_{[](const MetaForgeDisplayItem& item) {
    if (item.MetaBase) return "craft:" + item.MetaBase->name;
    return item.Meta ? item.Meta->accountItemObj.OrEmpty().id : std::string();
  }};
  // At most one of the two selection refs is set. Both select methods start with Deselect, which
  // clears the pair, and then set their own.
  Ref<MetaObj> selectedMeta_;
  Ref<const MetaBaseObj> selectedMetaBase_;
  int craftQuantity_ = 1;
  // While this is set, Refresh does not put the earlier craft quantity back.
  bool craftingMeta_ = false;

  // In the order of the catalogue's grade filters, so a button's position is the value that
  // SelectGrade stores in filterGradeIndex.
  std::vector<Button*> gradeChoices_;
  // The busy handles are made in OnCreated from the buttons of the same names, which must exist by
  // then.
  Handle<InlineBusyTarget> craftBusy_;
  Handle<InlineBusyTarget> essenceCraftBusy_;
  Handle<InlineBusyTarget> addOneBusy_;
  Handle<InlineBusyTarget> addTenBusy_;
  Handle<InlineBusyTarget> minusOneBusy_;
  Handle<InlineBusyTarget> minusTenBusy_;
  Handle<InlineBusyTarget> upgradeBusy_;
  Handle<InlineBusyTarget> salvageBusy_;
  Handle<InlineBusyTarget> unequipBusy_;
};

// "MetaForgePanel".
ForgeController& BuildMetaForge(ZiboLobbyController& lobby);

}  // namespace wendle
