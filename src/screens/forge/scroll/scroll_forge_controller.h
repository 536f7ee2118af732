// The scroll forge: the owned morph scrolls with a class and a part filter on one tab, the scrolls that merging makes
// on the other, each with the parts that it may teach and their chances, a preview of the part's skill at a chosen
// level, and the merge and salvage rounds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "data/catalogue/bases.h"
#include "data/catalogue/item_records.h"
#include "data/records/account/account_item.h"
#include "engine/nodes/component.h"
#include "engine/ui/button.h"
#include "lobby/screens/lobby_screen.h"
#include "widgets/busy/inline_busy_target.h"
#include "widgets/controls/cost_row.h"
#include "widgets/controls/cyclic_stepper.h"
#include "widgets/items/detail_rows.h"
#include "widgets/items/item_grid_list.h"

namespace wendle {

class Label;
class Picture;
class ScrollView;
class VirtualizedGridView;
class ZiboLobbyController;

// One cell: an owned scroll, a scroll to merge, or neither.
struct ScrollForgeDisplayItem {
  Ref<AccountItemObj> Scroll;
  Ref<const ItemBaseObj> ItemBase;
  bool IsCraft() const { return static_cast<bool>(ItemBase); }
};

// One possible result of a merge, as the result area shows it.
struct ScrollResultView {
  Button* root = nullptr;
  Picture* partImage = nullptr;
  Label* chanceText = nullptr;
};

class ScrollForgeController final : public Component, public LobbyScreen {
 public:
  static constexpr std::string_view ScrollForgeMutationRequestKey = "scroll-forge.mutation";
  static constexpr std::string_view DefaultScrollInfoImageName = "MergeScrolls.png";
  static constexpr int OWNED_TAB = 0;
  static constexpr int CRAFT_TAB = 1;
  static constexpr int HIGHEST_PREVIEW_LEVEL = 10;

  ZiboLobbyController* lobby = nullptr;
  Node* forgePanel = nullptr;
  std::vector<Button*> tabs;
  Node* filterPanel = nullptr;
  CyclicStepper classFilter;
  CyclicStepper typeFilter;
  ScrollView* scrollView = nullptr;
  VirtualizedGridView* grid = nullptr;
  Node* emptyNotice = nullptr;

  Node* detailsPanel = nullptr;
  Node* choosePrompt = nullptr;
  Picture* scrollImage = nullptr;
  Label* scrollNameText = nullptr;
  Node* scrollInfoRoot = nullptr;
  Node* skillInfoRoot = nullptr;
  SkillPreview preview;
  std::vector<Button*> levelChoices;  // Level k at k - 1.
  Node* craftScrollBaseRoot = nullptr;
  Label* craftScrollTitleText = nullptr;
  std::vector<ScrollResultView> results;
  Node* craftWithZiboRoot = nullptr;
  Node* craftButtonRoot = nullptr;
  CostRow dustCost;
  CostRow shardCost;
  Node* craftButton = nullptr;
  Node* manageButtonRoot = nullptr;
  Node* salvageButton = nullptr;

  Node* Panel() const override { return forgePanel; }
  void Show() override { DisplayForgePanel(); }
  void Hide() override { HideForgePanel(); }
  void Rebuild() override { InitializeForge(); }
  // The tab's list, the selected scroll or merge and its costs as the cache now has them, with the tab, the filters,
  // the level, the selection and the grid's place kept.
  void Refresh() override;
  LobbyUiScope Draws() const override { return LobbyUiScope::Header | LobbyUiScope::Items | LobbyUiScope::Forge; }

  void InitializeForge();
  void DisplayForgePanel();
  // Opens the craft tab on the first scroll that merging makes.
  void DisplayDirectEventMorph();
  void HideForgePanel();
  void CloseForgePanel();

  void SelectModeType(int selectedTypeIndex);
  void PrevClassFilter() { StepFilter(classFilter, filterClassIndex, ClassFilters(), -1); }
  void NextClassFilter() { StepFilter(classFilter, filterClassIndex, ClassFilters(), 1); }
  void PrevTypeFilter() { StepFilter(typeFilter, filterTypeIndex, TypeFilters(), -1); }
  void NextTypeFilter() { StepFilter(typeFilter, filterTypeIndex, TypeFilters(), 1); }
  void SelectScroll(const Ref<AccountItemObj>& scroll);
  void SelectCraftScroll(const Ref<const ItemBaseObj>& item);
  void SelectScrollBase(int scrollBaseIndex);
  void SelectLevel(int levelIndex);
  void DisplayMergeScrollInfoImage();

  void InitiateMergeScroll();
  void InitiateSalvageScroll();

  static int GetMaxScrollPreviewLevel();
  const ItemGridList<ScrollForgeDisplayItem>& List() const { return list_; }
  const std::vector<Ref<const ScrollBaseObj>>& Results() const { return resultList_; }
  const Ref<const PartBase>& PreviewedPart() const { return previewedPart_; }

  int selectedType = OWNED_TAB;
  int filterClassIndex = 0;
  int filterTypeIndex = 0;
  int selectedLevelIndex = HIGHEST_PREVIEW_LEVEL;
  int selectedScrollBaseIndex = 0;

 private:
  void OnCreated() override;

  void Reload();
  void BuildList(bool fromTheStart = true);
  void Deselect();
  void StepFilter(const CyclicStepper& stepper, int& index, const std::vector<std::string>& labels, int step);
  // After the tab or a filter changed: nothing selected, the controls as they now stand, and the tab's list anew.
  void ShowListAgain();
  void RefreshTabsAndFilters() const;
  void RefreshLevels();
  void FillResults();
  void ClampResultIndex();
  void RefreshResultHighlight() const;
  void ShowPart(const std::string& partId);
  void ShowDetails(bool shown) const;
  void BindCell(Node& cell, int index);
  void RefreshMergeButtons();
  static const std::vector<std::string>& ClassFilters();
  static const std::vector<std::string>& TypeFilters();

  ItemGridList<ScrollForgeDisplayItem> list_{[](const ScrollForgeDisplayItem& item) {
    if (item.ItemBase) return "craft:" + item.ItemBase->id;
    return item.Scroll ? item.Scroll->id : std::string();
  }};
  Ref<AccountItemObj> selectedScroll_;
  Ref<const ItemBaseObj> selectedCraftItem_;
  Ref<const PartBase> previewedPart_;
  std::vector<Ref<const ScrollBaseObj>> resultList_;
  int dustRequiredPerCraft_ = 10;
  int shardRequiredPerCraft_ = 100000;

  Handle<InlineBusyTarget> craftBusy_;
  Handle<InlineBusyTarget> salvageBusy_;
};

// "ScrollForgePanel".
ScrollForgeController& BuildScrollForge(ZiboLobbyController& lobby);

}  // namespace wendle
