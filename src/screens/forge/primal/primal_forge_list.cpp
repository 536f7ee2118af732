// The list, its filters, the selection, the favourites and the guidance's look-ups.
#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "data/catalogue/zibo_database_helper.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "lobby/popups/info_panel_controller.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/forge/primal/primal_forge_controller.h"
#include "screens/forge/shared/item_forge_window.h"
#include "session/favourites/equipment_favourites.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/controls/cyclic_index.h"
#include "widgets/controls/cyclic_stepper.h"
#include "widgets/grid/virtualized_grid_view.h"
#include "widgets/items/item_cell.h"
#include "widgets/items/item_rewards.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

using Cores = PrimalForgeController::Cores;

// Gives a reference that can be read without a null test at each use. Code that needs a real
// account item, such as SelectPrimal and BindCell, tests accountItemObj itself first.
const AccountItemObj& ItemOf(const PrimalCoreObj& core) { return core.accountItemObj.OrEmpty(); }
bool IsOnSale(const PrimalCoreObj& core) { return ItemOf(core).IsOnSale(); }
std::string KindName(const PrimalCoreObj& core) { return core.primalCoreBase.OrEmpty().name; }

// One matching effect is enough, and null entries in the core's effects are skipped.
bool HasEffect(PrimalCoreObj& core, PrimalEffectType type) {
  for (const auto& effect : core.GetPrimalEffectBases()) {
    if (effect && effect->GetEffectType() == type) return true;
  }
  return false;
}

// An empty tier keeps the cores whose name ends in no numeral; "I" keeps "... I" and not "... II".
bool HasTier(const PrimalCoreObj& core, const std::string& tier) {
  const std::string name = KindName(core);
  // Looks at the last letter alone: "Moon Thief Core II" ends in "I" and is dropped, and a core
  // without a name is kept.
  if (tier.empty()) return name.empty() || std::string_view("IVX").find(name.back()) == std::string_view::npos;
  // The space before the tier makes it match a whole word: " V" is not found at the end of "Core
  // IV", though "V" would be.
  return name.ends_with(" " + tier);
}

}  // namespace

// Counts the same list that RefreshFilterLabels takes its labels from, so an index below the count
// has a label. The two counts below follow the same rule.
int PrimalForgeController::EffectFilterCount() {
  return static_cast<int>(ZiboDatabaseHelper::GetPrimalEffectFilters().size());
}
int PrimalForgeController::TierFilterCount() {
  return static_cast<int>(ZiboDatabaseHelper::GetPrimalTierFilters().size());
}
int PrimalForgeController::GradeFilterCount() {
  return static_cast<int>(ZiboDatabaseHelper::GetPrimalGradeFilters().size());
}

// Needs the pointers that the layout fills in. The grid calls back into BindCell and ClearCell,
// and the buttons get their busy targets here, before any request can use them.
void PrimalForgeController::OnCreated() {
  grid->Initialize(
      *scrollView, MakeRef<CellTemplate>([](Node& content) -> Node& { return BuildItemCell(content).GetNode(); }),
      [this](Node& cell, int index) { BindCell(cell, index); }, {.clearer = [this](Node& cell) { ClearCell(cell); }});
  upgradeBusy_ = LobbyBusyButtonUtility::Prepare(upgradeButton, "...");
  addBusy_ = LobbyBusyButtonUtility::Prepare(addButton);
  minusBusy_ = LobbyBusyButtonUtility::Prepare(minusButton);
  resetBusy_ = LobbyBusyButtonUtility::Prepare(resetButtons, "...");
  salvageBusy_ = LobbyBusyButtonUtility::Prepare(salvageButtons, "...");
  salvageCrystalBusy_ = LobbyBusyButtonUtility::Prepare(salvageCrystalButton, "...");
  salvageAllBusy_ = LobbyBusyButtonUtility::Prepare(salvageAllButtons, "...");
  disenchantBusy_ = LobbyBusyButtonUtility::Prepare(disenchantButton, "...");
  unequipBusy_ = LobbyBusyButtonUtility::Prepare(unequipButton, "...");
}

// The filters are cleared before the reload, since a filter left on could hide the core that a
// sticky id asks for.
void PrimalForgeController::InitializeForge() {
  ClearFilters();
  RefreshFilterLabels();
  ReloadAllPrimalList();
}

// Index 0 switches the tier and grade filters off in FilterPrimalInventoryList. The effect filter
// is instead judged by its value there, None meaning no filter.
void PrimalForgeController::ClearFilters() { filterPrimalEffectIndex = filterTierIndex = filterGradeIndex = 0; }

// Rebuilds the list from the session but keeps the filters, the grid's place, the selection and
// the upgrade quantity. The first three locals must be read before Deselect and SelectPrimal,
// which drop the selection and put the quantity back to 1.
void PrimalForgeController::Refresh() {
  const float offset = grid->Offset();
  const int quantity = upgradeQuantity_;
  const std::string kept = selected_ ? ItemOf(*selected_).id : "";
  Deselect();
  RefreshFilterLabels();
  FilterPrimalInventoryList(false);
  // A sticky id that is waiting is used before the kept one, so the core selected next may not be
  // the one selected before.
  const auto index = list_.TakeStickyOr(kept);
  KeepPlace(*grid, offset, static_cast<int>(list_.Entries().size()), index);
  if (!index) return;
  SelectPrimal(*list_.At(*index));
  // The old quantity was chosen for the old core, so another core stays at 1.
  if (ItemOf(*selected_).id != kept) return;
  // The quantity may not pass the grades still left. If the highest grade were 10, a core at 7
  // would cut a quantity of 5 to 3. At grade 10 nothing is left, and the inner max keeps the upper
  // bound at 1, because std::clamp needs a bound no lower than its minimum.
  upgradeQuantity_ = std::clamp(
      quantity, 1, std::max(1, SaturatingSubtract(ZiboDatabaseHelper::GetMaxPrimalGrade(), selected_->grade)));
  // SelectPrimal has already drawn the buttons for a quantity of 1, so they are drawn again for
  // the restored one.
  RefreshButton();
}

void PrimalForgeController::DisplayForgePanel() {
  PlayClick();
  // Comes before the panel is shown, so that it opens on current data.
  lobby->RefreshIfDirty(LobbyUiScope::Forge);
  if (!selected_) manageButtonRoot->SetActive(false);
  LobbyUiTransitionUtility::Show(forgePanel);
  grid->RefreshAllVisibleCells();
}

void PrimalForgeController::DisplayDirectPrimal(const std::string& accountItemId) {
  // Set before InitializeForge, whose reload ends by taking the sticky id and selecting that core.
  list_.SetSticky(accountItemId);
  InitializeForge();
  DisplayForgePanel();
}

void PrimalForgeController::HideForgePanel() { LobbyUiTransitionUtility::Hide(forgePanel); }

void PrimalForgeController::CloseForgePanel() {
  PlayClick();
  HideForgePanel();
}

void PrimalForgeController::DisplayForgeInfoImage() { lobby->infoPanelController->DisplayInfoPanel("PrimalCores.png"); }

// Empties the grid and the list before Deselect redraws the visible cells, so none is bound to an
// old entry. A sticky id set by the caller has to outlast Reset and Deselect, as it is taken only
// at the end.
void PrimalForgeController::ReloadAllPrimalList() {
  grid->ClearItems(false);
  list_.Reset({});
  Deselect();
  FilterPrimalInventoryList();
  SelectStickyPrimal();
}

// The filters add up: a core must pass each one that is on. A null core is dropped as soon as any
// filter is on.
void PrimalForgeController::FilterPrimalInventoryList(bool fromTheStart) {
  // A local list, so the erasing below leaves the session's own list whole.
  Cores cores = ZiboSessionHelper::GetPrimalCoreList();
  if (const PrimalEffectType effect = ZiboDatabaseHelper::GetPrimalEffectFilterValue(filterPrimalEffectIndex);
      effect != PrimalEffectType::None) {
    std::erase_if(cores, [effect](const auto& core) { return !core || !HasEffect(*core, effect); });
  }
  if (filterTierIndex > 0) {
    const std::string tier = ZiboDatabaseHelper::GetPrimalTierFilterValue(filterTierIndex);
    std::erase_if(cores, [&tier](const auto& core) { return !core || !HasTier(*core, tier); });
  }
  if (filterGradeIndex > 0) {
    const int grade = ZiboDatabaseHelper::GetPrimalGradeFilterValue(filterGradeIndex);
    // The grade must match exactly: a filter of 3 drops grades 2 and 4 alike.
    std::erase_if(cores, [grade](const auto& core) { return !core || core->grade != grade; });
  }
  // The list is replaced before the grid learns its new count, because binding a cell reads list_.
  list_.Reset(PrimalCoreFavouriteHelper::SortForUi(cores));
  emptyNotice->SetActive(list_.Empty());
  grid->SetItemCount(list_.CellCount(), fromTheStart);
}

void PrimalForgeController::SelectStickyPrimal() {
  const auto index = list_.TakeSticky();
  if (!index) return;
  grid->ScrollToIndex(*index, list_.LastEntry());
  SelectPrimal(*list_.At(*index));
}

// Takes the details back to the prompt. The selection is cleared in both selected_ and list_
// before anything is redrawn, since the cells and the favourite star read them. The upgrade
// quantity is left alone.
void PrimalForgeController::Deselect() {
  selected_ = nullptr;
  list_.Deselect();
  grid->RefreshAllVisibleCells();
  manageButtonRoot->SetActive(false);
  RefreshFavouriteButton();
  enchantButton->SetActive(false);
  disenchantButton->SetActive(false);
  detailsPanel->SetActive(false);
  choosePrompt->SetActive(true);
}

// Starts from a full Deselect, so a core that is null or has no account item ends with the prompt
// showing. The argument is a reference: passing selected_ itself would have it emptied by that
// Deselect.
void PrimalForgeController::SelectPrimal(const Ref<PrimalCoreObj>& core) {
  upgradeQuantity_ = 1;
  Deselect();
  if (!core || !core->accountItemObj) return;

  selected_ = core;
  list_.Select(core->accountItemObj->id);
  const int rank = ItemOf(*core).ItemBase.OrEmpty().rank;
  rankFrameImage->SetPath(ZiboDatabaseHelper::GetItemRankSprite(rank));
  coreImage->SetPath(ResourceHelper::LoadPrimalSprite(KindName(*core)));
  nameText->SetText(KindName(*core));
  rankText->SetText(RankNameOf(rank));
  // Grade 0 is written as a plain "0" here, while a cell in the grid passes 0 to FormatGrade too.
  gradeText->SetText(core->grade > 0 ? FormatGrade(core->grade) : "0");
  ShowPrimalEffects(effectRows, *core);
  ShowPrimalEnchant(enchantRow, core->primalEnchantBase);

  RefreshFavouriteButton();
  RefreshButton();
  detailsPanel->SetActive(true);
  choosePrompt->SetActive(false);
  // Deselect redrew the cells without a mark; this second pass marks the new selection.
  grid->RefreshAllVisibleCells();
}

// index is one of the three filter fields, changed in place, so the labels and the list that
// follow both read the new value. The selection is dropped because the new list may not hold it.
void PrimalForgeController::StepFilter(int& index, int step, int count) {
  index = StepCyclicIndex(index, step, count);
  Deselect();
  RefreshFilterLabels();
  FilterPrimalInventoryList();
}

void PrimalForgeController::RefreshFilterLabels() const {
  effectFilterText->SetText(LabelAt(ZiboDatabaseHelper::GetPrimalEffectFilters(), filterPrimalEffectIndex));
  tierFilterText->SetText(LabelAt(ZiboDatabaseHelper::GetPrimalTierFilters(), filterTierIndex));
  gradeFilterText->SetText(LabelAt(ZiboDatabaseHelper::GetPrimalGradeFilters(), filterGradeIndex));
}

void PrimalForgeController::RefreshFavouriteButton() const {
  // Without a selection the id is empty, and the star is told that there is nothing to mark.
  const std::string id = selected_ ? ItemOf(*selected_).id : "";
  favouriteStar.Refresh(!id.empty(), PrimalCoreFavouriteHelper::IsFavourite(id));
}

void PrimalForgeController::ToggleFavouriteSelectedPrimal() {
  PlayClick();
  if (!selected_ || ItemOf(*selected_).id.empty()) return;
  // A copy, because the reload below clears selected_ while the id is still needed.
  const std::string id = ItemOf(*selected_).id;
  const Cores owned = ZiboSessionHelper::GetPrimalCoreList();
  if (!PrimalCoreFavouriteHelper::TrySetFavourite(id, !PrimalCoreFavouriteHelper::IsFavourite(id), owned)) {
    lobby->DisplayMessagePanel(FAVOURITE_LIMIT_TITLE,
                               FavouriteLimitText("primal cores", PrimalCoreFavouriteHelper::GetMaxFavouriteCount()));
    // Nothing was changed, so the star is drawn again from the stored state and the list is not
    // reloaded.
    return RefreshFavouriteButton();
  }
  RefreshFavouriteButton();
  // The order may change with the favourites, so the sticky id brings the selection and the scroll
  // position to the core's new place.
  list_.SetSticky(id);
  ReloadAllPrimalList();
}

void PrimalForgeController::BindCell(Node& node, int index) {
  ItemCell& cell = *node.Get<ItemCell>();
  // Cells are reused, so the old content goes first; an index without a usable entry then leaves
  // the cell blank.
  ClearCell(node);
  const Ref<PrimalCoreObj>* entry = list_.At(index);
  if (!entry || !*entry || !(*entry)->accountItemObj) return;
  // entry points into list_, which a later Reset replaces. The tap handler therefore holds its own
  // reference to the core.
  const Ref<PrimalCoreObj> core = *entry;
  const AccountItemObj& item = *core->accountItemObj;
  const auto kind = ZiboDatabaseHelper::GetItemBaseById(item.accountItemItemBaseId);

  cell.index = index;
  cell.onTap = {this, [this, core](int) { SelectPrimal(core); }};
  cell.Show(ZiboDatabaseHelper::GetItemRankSprite(kind.OrEmpty().rank),
            ResourceHelper::LoadPrimalSprite(kind.OrEmpty().name));
  cell.SetFavourite(PrimalCoreFavouriteHelper::IsFavourite(item.id));
  cell.SetTier(core->GetTier());
  // A core on sale shows a lock in place of its grade, but its tap handler stays set.
  if (IsOnSale(*core)) {
    cell.SetGrade("");
    cell.Lock("ON SALE");
  } else {
    cell.SetGrade(FormatGrade(core->grade));
  }
  cell.SetSelected(list_.IsSelected(core));
}

void PrimalForgeController::ClearCell(Node& node) { node.Get<ItemCell>()->Clear(); }

bool PrimalForgeController::IsGuidanceUpgradeablePrimal(const Ref<PrimalCoreObj>& core) {
  return core && core->accountItemObj && !IsOnSale(*core) && core->grade < ZiboDatabaseHelper::GetMaxPrimalGrade();
}

bool PrimalForgeController::IsGuidanceSalvageablePrimal(const Ref<PrimalCoreObj>& core) {
  // Guidance offers only cores at grade 0 that are not on sale; the tests below also rule out
  // those in use, favourites and enchanted ones.
  if (!core || !core->accountItemObj || IsOnSale(*core) || core->grade != 0) return false;
  const std::string& id = core->accountItemObj->id;
  return !ZiboSessionHelper::IsPrimalCoreBeingUsed(id) && !PrimalCoreFavouriteHelper::IsFavourite(id) &&
         !core->accountItemObj->FindMetadata("Enchant");
}

Node* PrimalForgeController::GetGuidanceUpgradeablePrimalTarget() {
  // Searches the list as filtered now, so a core hidden by a filter is not found. Upgrading takes
  // the first match, salvaging the last.
  const auto index = list_.FindFirst(IsGuidanceUpgradeablePrimal);
  return index ? ScrollToCell(*grid, *index, list_.LastEntry()) : nullptr;
}

Node* PrimalForgeController::GetGuidanceSalvageablePrimalTarget() {
  const auto index = list_.FindLast(IsGuidanceSalvageablePrimal);
  return index ? ScrollToCell(*grid, *index, list_.LastEntry()) : nullptr;
}

Node* PrimalForgeController::GetGuidanceUpgradeButtonTarget() const {
  // Falls back to the whole upgrade block, so the result is not null even while the button is
  // hidden. The salvage look-up below does return null when neither of its buttons is active.
  return upgradeButton->IsActiveInHierarchy() ? upgradeButton : upgradeButtonRoot;
}

Node* PrimalForgeController::GetGuidanceSalvageButtonTarget() const {
  if (salvageButtons->IsActiveInHierarchy()) return salvageButtons;
  return salvageCrystalButton->IsActiveInHierarchy() ? salvageCrystalButton : nullptr;
}

}  // namespace wendle
