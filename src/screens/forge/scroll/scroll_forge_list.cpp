// The scroll forge's tabs, filters, cells, selection, result area and skill preview.
#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/rules/zibo_formula_helper.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "lobby/popups/info_panel_controller.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/forge/scroll/scroll_forge_controller.h"
#include "screens/forge/shared/item_forge_window.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/grid/virtualized_grid_view.h"
#include "widgets/items/action_button.h"
#include "widgets/items/item_cell.h"
#include "widgets/theme/kit.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

// The item of this name stays on the craft tab even when the catalogue lists no results for it;
// SelectCraftScroll then shows craftWithZiboRoot in place of the result area.
constexpr std::string_view CRAFTED_WITH_A_CREATURE = "Morph Scroll";
// Larger than the places 0 to 5 that ClassOrder gives out, so a result without a part, or of some
// other class, sorts last.
constexpr int UNSORTED_CLASS = 100;
constexpr float MIN_PART_NAME_SIZE = 16;

std::string PartIdOf(const AccountItemObj& scroll) { return scroll.FindMetadata("Part").OrEmpty().value; }

// Null for a scroll without a part id, so callers test the result before they read from it.
Ref<const PartBase> PartOf(const AccountItemObj& scroll) {
  const std::string id = PartIdOf(scroll);
  return id.empty() ? nullptr : ZiboDatabaseHelper::GetPartBase(id);
}

// Scrolls spent to nothing stay in the cache's list; they are not offered.
std::vector<Ref<AccountItemObj>> OwnedScrolls() {
  // A copy of the session's list, so the erase below leaves that list as it was. Null entries go
  // too, and callers can dereference what is left.
  auto scrolls = ZiboSessionHelper::GetScrollList();
  std::erase_if(scrolls, [](const auto& scroll) { return !scroll || scroll->quantity <= 0; });
  return scrolls;
}

int ClassOrder(const Ref<const ScrollBaseObj>& result) {
  const auto part = result ? ZiboDatabaseHelper::GetPartBase(result->partId) : nullptr;
  if (!part) return UNSORTED_CLASS;
  switch (part->partClass) {
    case ZiboClass::Plant: return 0;
    case ZiboClass::Reptile: return 1;
    case ZiboClass::Beast: return 2;
    case ZiboClass::Bug: return 3;
    case ZiboClass::Aquatic: return 4;
    case ZiboClass::Bird: return 5;
    default: return UNSORTED_CLASS;
  }
}

// selectedScrollBaseIndex and the result views count by place in this list. The stable sort keeps
// catalogue order within a class: Bird, Beast, Plant comes out as Plant, Beast, Bird.
std::vector<Ref<const ScrollBaseObj>> ResultsOf(const ItemBaseObj& item) {
  auto list = ZiboDatabaseHelper::GetScrollBasesByName(item.name);
  std::vector<Ref<const ScrollBaseObj>> results(list.begin(), list.end());
  std::ranges::stable_sort(results, {}, ClassOrder);
  return results;
}

}  // namespace

const std::vector<std::string>& ScrollForgeController::ClassFilters() {
  return ZiboDatabaseHelper::GetPartClassFilters();
}
const std::vector<std::string>& ScrollForgeController::TypeFilters() {
  return ZiboDatabaseHelper::GetPartTypeFilters();
}

// At least 1 even if the catalogue reports 0, because this is the upper bound of clamps that start
// at 1, and std::clamp needs a low bound no higher than its high one.
int ScrollForgeController::GetMaxScrollPreviewLevel() {
  return std::clamp(ZiboDatabaseHelper::GetMaxPartLevel(), 1, HIGHEST_PREVIEW_LEVEL);
}

void ScrollForgeController::OnCreated() {
  // A scroll's cell names its part across the lower edge, centred, where a tier would stand; a long name shrinks to
  // stay inside the tile's face.
  const auto build = [](Node& content) -> Node& {
    ItemCell& cell = BuildItemCell(content);
    cell.tierText->SetAlign(Align::Bottom).ShrinkTo(MIN_PART_NAME_SIZE).Stretch({14, 8});
    return cell.GetNode();
  };
  grid->Initialize(*scrollView, MakeRef<CellTemplate>(build), [this](Node& cell, int index) { BindCell(cell, index); },
                   {.clearer = [](Node& cell) { cell.Get<ItemCell>()->Clear(); }});
  craftBusy_ = LobbyBusyButtonUtility::Prepare(craftButton, "Crafting...");
  salvageBusy_ = LobbyBusyButtonUtility::Prepare(salvageButton, "Salvaging...");
}

// Starts on the owned tab only when there is a scroll to show there. The tab, filters and level
// must be set before the two calls at the end, which draw from them.
void ScrollForgeController::InitializeForge() {
  selectedType = OwnedScrolls().empty() ? CRAFT_TAB : OWNED_TAB;
  filterClassIndex = filterTypeIndex = 0;
  selectedLevelIndex = GetMaxScrollPreviewLevel();
  selectedScrollBaseIndex = 0;
  RefreshTabsAndFilters();
  Reload();
}

// Rebuilds the list while keeping the scroll offset and the selection. Both are read first,
// because Deselect drops the selection and BuildList changes the grid's item count.
void ScrollForgeController::Refresh() {
  const float offset = grid->Offset();
  const std::string kept = list_.SelectedId();
  selectedLevelIndex = std::clamp(selectedLevelIndex, 1, GetMaxScrollPreviewLevel());
  Deselect();
  RefreshTabsAndFilters();
  BuildList(false);
  const auto index = list_.TakeStickyOr(kept);
  KeepPlace(*grid, offset, static_cast<int>(list_.Entries().size()), index);
  if (!index) return;
  const ScrollForgeDisplayItem& entry = *list_.At(*index);
  // Selects through the new entry, since the rebuilt list may hold another object for the same id.
  // An entry with an ItemBase is a craft item; otherwise its Scroll is an owned one.
  entry.ItemBase ? SelectCraftScroll(entry.ItemBase) : SelectScroll(entry.Scroll);
}

void ScrollForgeController::DisplayForgePanel() {
  PlayClick();
  lobby->RefreshIfDirty(LobbyUiScope::Forge);
  LobbyUiTransitionUtility::Show(forgePanel);
  grid->RefreshAllVisibleCells();
}

// Opens the craft tab at the first item that has results. An item without them, which the tab may
// hold because of its name, is passed over; if none qualifies the panel still opens, with nothing
// selected.
void ScrollForgeController::DisplayDirectEventMorph() {
  SelectModeType(CRAFT_TAB);
  const auto index = list_.FindFirst([](const ScrollForgeDisplayItem& entry) {
    return entry.ItemBase && !ZiboDatabaseHelper::GetScrollBasesByName(entry.ItemBase->name).empty();
  });
  if (index) {
    SelectCraftScroll(list_.At(*index)->ItemBase);
    grid->ScrollToIndex(*index, list_.LastEntry());
  }
  DisplayForgePanel();
}

void ScrollForgeController::HideForgePanel() { LobbyUiTransitionUtility::Hide(forgePanel); }

void ScrollForgeController::CloseForgePanel() {
  PlayClick();
  HideForgePanel();
}

void ScrollForgeController::DisplayMergeScrollInfoImage() {
  std::string name = ZiboFormulaHelper::GetSeasonScrollType();
  if (name.empty()) name = DefaultScrollInfoImageName;
  if (!ToLower(name).ends_with(".png")) name += ".png";
  lobby->infoPanelController->DisplayInfoPanel(name);
}

void ScrollForgeController::Reload() {
  grid->ClearItems(false);
  list_.Reset({});
  Deselect();
  BuildList();
  if (const auto index = list_.TakeSticky()) {
    grid->ScrollToIndex(*index, list_.LastEntry());
    SelectScroll(list_.At(*index)->Scroll);
  }
}

void ScrollForgeController::BuildList(bool fromTheStart) {
  std::vector<ScrollForgeDisplayItem> entries;
  filterPanel->SetActive(selectedType == OWNED_TAB);
  if (selectedType == OWNED_TAB) {
    const ZiboClass partClass = ZiboDatabaseHelper::GetPartClassFilterValue(filterClassIndex);
    const bool byType = filterTypeIndex > 0;
    const PartType partType = byType ? ZiboDatabaseHelper::GetPartTypeFilterValue(filterTypeIndex) : PartType::None;
    for (const auto& scroll : OwnedScrolls()) {
      const auto part = PartOf(*scroll);
      // With a filter on, a scroll whose part is unknown does not match; with both filters off it
      // is listed.
      if (partClass != ZiboClass::None && (!part || part->partClass != partClass)) continue;
      if (byType && (!part || part->partType != partType)) continue;
      entries.push_back({.Scroll = scroll});
    }
  } else {
    for (const auto& item : ZiboDatabaseHelper::GetItemBaseListByType(ItemBaseType::MorphScroll)) {
      if (item &&
          (!ZiboDatabaseHelper::GetScrollBasesByName(item->name).empty() || item->name == CRAFTED_WITH_A_CREATURE))
        entries.push_back({.ItemBase = item});
    }
  }
  // Reset comes first, since the notice and the cell count below are read from the new entries.
  list_.Reset(std::move(entries));
  emptyNotice->SetActive(list_.Empty());
  grid->SetItemCount(list_.CellCount(), fromTheStart);
}

void ScrollForgeController::SelectModeType(int selectedTypeIndex) {
  // An index other than CRAFT_TAB falls to the owned tab, so selectedType stays one of the two.
  selectedType = selectedTypeIndex == CRAFT_TAB ? CRAFT_TAB : OWNED_TAB;
  ShowListAgain();
}

void ScrollForgeController::StepFilter(const CyclicStepper& stepper, int& index, const std::vector<std::string>& labels,
                                       int step) {
  stepper.Step(index, step, labels);
  ShowListAgain();
}

void ScrollForgeController::ShowListAgain() {
  Deselect();
  RefreshTabsAndFilters();
  BuildList();
}

void ScrollForgeController::RefreshTabsAndFilters() const {
  for (std::size_t tab = 0; tab < tabs.size(); ++tab) SetTabSelected(*tabs[tab], static_cast<int>(tab) == selectedType);
  classFilter.ShowLabel(ClassFilters(), filterClassIndex);
  typeFilter.ShowLabel(TypeFilters(), filterTypeIndex);
}

void ScrollForgeController::ShowDetails(bool shown) const {
  detailsPanel->SetActive(shown);
  choosePrompt->SetActive(!shown);
}

// Both select methods start here, so at most one of selectedScroll_ and selectedCraftItem_ is set.
// The list's selection is cleared before the cells are redrawn, because BindCell asks the list
// whether to mark a cell.
void ScrollForgeController::Deselect() {
  selectedScroll_ = nullptr;
  selectedCraftItem_ = nullptr;
  previewedPart_ = nullptr;
  resultList_.clear();
  list_.Deselect();
  grid->RefreshAllVisibleCells();
  ShowDetails(false);
}

// Do not pass selectedScroll_ itself: the parameter is a reference, and Deselect would null it
// before it is read. A null scroll leaves the prompt showing.
void ScrollForgeController::SelectScroll(const Ref<AccountItemObj>& scroll) {
  Deselect();
  if (!scroll) return;
  selectedScroll_ = scroll;
  list_.Select(scroll->id);
  RefreshLevels();
  const auto kind =
      scroll->ItemBase ? scroll->ItemBase : ZiboDatabaseHelper::GetItemBaseById(scroll->accountItemItemBaseId);
  scrollNameText->SetText(kind.OrEmpty().name);
  scrollImage->SetPath(ResourceHelper::LoadItemSprite(kind));
  ShowPart(PartIdOf(*scroll));
  SetActionEnabled(salvageBusy_, true);
  manageButtonRoot->SetActive(true);
  craftButtonRoot->SetActive(false);
  for (Node* shown : {scrollInfoRoot, skillInfoRoot}) shown->SetActive(true);
  for (Node* hidden : {craftScrollBaseRoot, craftWithZiboRoot}) hidden->SetActive(false);
  ShowDetails(true);
  grid->RefreshAllVisibleCells();
}

void ScrollForgeController::SelectCraftScroll(const Ref<const ItemBaseObj>& item) {
  Deselect();
  if (!item) return;
  selectedCraftItem_ = item;
  // The prefix keeps a craft item's id apart from the ids of owned scrolls in the list's
  // selection.
  list_.Select("craft:" + item->id);
  resultList_ = ResultsOf(*item);
  RefreshLevels();
  scrollNameText->SetText(item->name);
  scrollImage->SetPath(ResourceHelper::LoadItemSprite(item));
  manageButtonRoot->SetActive(false);
  if (resultList_.empty()) {
    for (Node* hidden : {craftScrollBaseRoot, scrollInfoRoot, skillInfoRoot, craftButtonRoot}) hidden->SetActive(false);
    craftWithZiboRoot->SetActive(true);
  } else {
    FillResults();
    // Must come before the index is used below, as selectedScrollBaseIndex carries over from the
    // item viewed before. With six views, index 5 kept from six results becomes 2 for an item with
    // three.
    ClampResultIndex();
    RefreshResultHighlight();
    ShowPart(resultList_[static_cast<std::size_t>(selectedScrollBaseIndex)]->partId);
    for (Node* shown : {scrollInfoRoot, skillInfoRoot}) shown->SetActive(true);
    RefreshMergeButtons();
    craftWithZiboRoot->SetActive(false);
  }
  ShowDetails(true);
  grid->RefreshAllVisibleCells();
}

// Each chance is a result's rate over the sum of all rates, including those of results beyond the
// last view. Rates of 1, 1 and 2 add up to 4 and give 25%, 25% and 50%. The views are hidden
// first, so none is left over from a longer list.
void ScrollForgeController::FillResults() {
  craftScrollTitleText->SetText(selectedCraftItem_ ? selectedCraftItem_->name : "");
  for (const ScrollResultView& view : results) view.root->GetNode().SetActive(false);
  int total = 0;
  for (const auto& result : resultList_) total += result ? result->rate : 0;
  const std::size_t shown = std::min(resultList_.size(), results.size());
  for (std::size_t index = 0; index < shown; ++index) {
    const auto& result = resultList_[index];
    const auto part = ZiboDatabaseHelper::GetPartBase(result->partId);
    const float chance = total > 0 ? static_cast<float>(result->rate) / static_cast<float>(total) : 0;
    results[index].chanceText->SetText(Format("{0:0.#%}", chance));
    results[index].partImage->SetPath(part ? part->image : std::string());
    results[index].root->GetNode().SetActive(true);
  }
  craftScrollBaseRoot->SetActive(true);
}

// Bounds the index by both the results and the views. With eight results and six views the last
// index is 5; with no results the views alone bound it, and with neither the index is 0.
void ScrollForgeController::ClampResultIndex() {
  const int lastResult = static_cast<int>(resultList_.size()) - 1;
  const int lastView = static_cast<int>(results.size()) - 1;
  const int last = lastView >= 0 ? (lastResult < 0 ? lastView : std::min(lastResult, lastView)) : lastResult;
  selectedScrollBaseIndex = last < 0 ? 0 : std::clamp(selectedScrollBaseIndex, 0, last);
}

void ScrollForgeController::RefreshResultHighlight() const {
  for (std::size_t index = 0; index < results.size(); ++index)
    SetTabSelected(*results[index].root, !resultList_.empty() && static_cast<int>(index) == selectedScrollBaseIndex);
}

// Looks the results up again if they are gone while a craft item is selected. An index out of
// range is pulled in rather than refused, and without results the preview stays as it was.
void ScrollForgeController::SelectScrollBase(int scrollBaseIndex) {
  if (resultList_.empty() && selectedCraftItem_) resultList_ = ResultsOf(*selectedCraftItem_);
  selectedScrollBaseIndex = scrollBaseIndex;
  ClampResultIndex();
  RefreshResultHighlight();
  if (!resultList_.empty()) ShowPart(resultList_[static_cast<std::size_t>(selectedScrollBaseIndex)]->partId);
}

// With a cap of 3, level 9 becomes 3 and level 0 becomes 1. The part is shown again because its
// skill is looked up by level.
void ScrollForgeController::SelectLevel(int levelIndex) {
  selectedLevelIndex = levelIndex <= 0 ? 1 : std::min(levelIndex, GetMaxScrollPreviewLevel());
  RefreshLevels();
  if (previewedPart_) ShowPart(previewedPart_->partId);
}

void ScrollForgeController::RefreshLevels() {
  const int cap = GetMaxScrollPreviewLevel();
  selectedLevelIndex = std::clamp(selectedLevelIndex, 1, cap);
  // Levels count from 1 and buttons from 0. With a cap of 3 and five buttons, levels 4 and 5 are
  // hidden.
  for (int level = 1; level <= static_cast<int>(levelChoices.size()); ++level) {
    Button& choice = *levelChoices[static_cast<std::size_t>(level - 1)];
    choice.GetNode().SetActive(level <= cap);
    SetTabSelected(choice, level == selectedLevelIndex);
  }
}

void ScrollForgeController::ShowPart(const std::string& partId) {
  // The id may be a reference into previewedPart_ itself, as when SelectLevel calls, so it must
  // not be read after this assignment, which can release the old part.
  previewedPart_ = partId.empty() ? nullptr : ZiboDatabaseHelper::GetPartBase(partId);
  selectedLevelIndex = std::clamp(selectedLevelIndex, 1, GetMaxScrollPreviewLevel());
  const auto skill =
      previewedPart_ ? ZiboDatabaseHelper::GetZiboSkillBase(previewedPart_, selectedLevelIndex) : nullptr;
  preview.Show(previewedPart_, skill);
}

// A cell may be bound again for another entry, so it is cleared first; an index that the list does
// not hold leaves it blank.
void ScrollForgeController::BindCell(Node& node, int index) {
  ItemCell& cell = *node.Get<ItemCell>();
  cell.Clear();
  const ScrollForgeDisplayItem* entry = list_.At(index);
  if (!entry) return;
  cell.index = index;
  if (entry->ItemBase) {
    const Ref<const ItemBaseObj> item = entry->ItemBase;
    // The lambda holds its own reference to the item, not the entry pointer, which can go stale
    // when list_ is rebuilt.
    cell.onTap = {this, [this, item](int) { SelectCraftScroll(item); }};
    cell.Show("UI/CellEmpty", ResourceHelper::LoadItemSprite(item));
  } else if (entry->Scroll) {
    const Ref<AccountItemObj> scroll = entry->Scroll;
    const auto kind = ZiboDatabaseHelper::GetItemBaseById(scroll->accountItemItemBaseId);
    cell.onTap = {this, [this, scroll](int) { SelectScroll(scroll); }};
    cell.Show(ZiboDatabaseHelper::GetItemRankSprite(kind.OrEmpty().rank), ResourceHelper::LoadItemSprite(kind));
    const auto part = PartOf(*scroll);
    cell.SetTier(part ? part->partName : "");
    if (scroll->IsOnSale()) cell.Lock("SALE");
  } else {
    cell.index = -1;
    return;
  }
  cell.SetSelected(list_.IsSelected(*entry));
}

}  // namespace wendle
