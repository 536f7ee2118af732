// The list, its filters, the selection, the details and the favourites.
#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/rules/equipment_desc_helpers.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "lobby/popups/info_panel_controller.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/forge/mana/mana_forge_controller.h"
#include "screens/forge/shared/item_forge_window.h"
#include "session/favourites/equipment_favourites.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/controls/cyclic_stepper.h"
#include "widgets/grid/virtualized_grid_view.h"
#include "widgets/items/item_cell.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

// Wraps an index in either direction. The remainder of a negative number is negative in C++, hence
// the added count: with 5 entries, -1 gives -1 + 5 = 4, and 5 gives 0. An empty list gives 0.
int Normalized(int position, int count) { return count <= 0 ? 0 : ((position % count) + count) % count; }

// The cells and the details read both the account item and the base record without further checks,
// so they test this first.
bool IsActive(const Ref<ManaCoreObj>& core) { return core && core->accountItemObj && core->manaCoreBase; }

// An empty colour, a negative grade and the effect None each let every core through. Grade 0 is a
// real filter value that keeps only cores of grade 0. For an effect, one matching entry among the
// core's effects is enough.
bool ShouldShowManaCore(const Ref<ManaCoreObj>& core, ManaCoreEffectType effect, const std::string& color, int grade) {
  if (!core || !core->manaCoreBase) return false;
  if (!color.empty() && color != core->manaCoreBase->manaColor) return false;
  if (grade >= 0 && grade != core->grade) return false;
  if (effect == ManaCoreEffectType::None) return true;
  for (const auto& base : core->GetManaCoreEffectBases()) {
    if (base && base->GetEffectType() == effect) return true;
  }
  return false;
}

// "Prism" for a core of every colour, else its colour, else a colour that its name carries.
std::string ManaTypeKey(const ManaCoreBaseObj& kind) {
  // Only the test for "all" ignores case; any other colour is returned as it is stored.
  if (!kind.manaColor.empty()) return ToLower(kind.manaColor) == "all" ? "Prism" : kind.manaColor;
  // The order decides when a name carries several keys: "Moon Prism" gives "Prism", and "Sunstar"
  // gives "Star" because that is tried before "Sun".
  for (const char* key : {"Prism", "Star", "Sun", "Moon"}) {
    if (ToLower(kind.name).find(ToLower(key)) != std::string::npos) return key;
  }
  return {};
}

// Three keys share the rainbow gem. A key that is not listed gives an empty path.
std::string SpriteForKey(std::string_view key) {
  if (key == "Prism" || key == "All" || key == "Rainbow") return ResourceHelper::LoadGemSprite("Rainbow");
  if (key == "Star" || key == "Sun" || key == "Moon") return ResourceHelper::LoadGemSprite(key);
  return {};
}

}  // namespace

void ManaForgeController::PrepareBusyLooks() {
  // The grid makes cells from the template, fills them by index through BindCell and empties them
  // through the clearer. The binder captures this controller, which therefore has to live as long
  // as the grid uses it.
  grid->Initialize(*scrollView,
                   MakeRef<CellTemplate>([](Node& content) -> Node& { return BuildItemCell(content).GetNode(); }),
                   [this](Node& cell, int index) { BindCell(cell, index); },
                   {.clearer = [](Node& cell) { cell.Get<ItemCell>()->Clear(); }});
  upgradeBusy_ = LobbyBusyButtonUtility::Prepare(upgradeRoot, "Upgrading...");
  resetBusy_ = LobbyBusyButtonUtility::Prepare(resetRoot, "Resetting...");
  salvageBusy_ = LobbyBusyButtonUtility::Prepare(salvageRoot, "Salvaging...");
}

std::string ManaForgeController::GetSelectedManaCoreId() const {
  return selected_ && selected_->accountItemObj ? selected_->accountItemObj->id : std::string();
}

// Opening resets the filters and the quantity but not the selection: RefreshManaList picks the
// core selected earlier again if it is still owned. The list is filled before the transition
// starts.
void ManaForgeController::DisplayForgePanel() {
  PlayClick();
  filterEffectIndex = filterColorIndex = filterGradeIndex = 0;
  upgradeQuantity_ = 0;
  RefreshFilterLabels();
  RefreshManaList();
  LobbyUiTransitionUtility::Show(manaForgePanel);
}

void ManaForgeController::HideForgePanel() { LobbyUiTransitionUtility::Hide(manaForgePanel); }

void ManaForgeController::DisplayForgeInfoImage() { lobby->infoPanelController->DisplayInfoPanel("ManaCores.png"); }

void ManaForgeController::NormalizeFilters() {
  filterEffectIndex =
      Normalized(filterEffectIndex, static_cast<int>(ZiboDatabaseHelper::GetManaEffectFilters().size()));
  filterColorIndex = Normalized(filterColorIndex, static_cast<int>(ZiboDatabaseHelper::GetManaColorFilters().size()));
  filterGradeIndex = Normalized(filterGradeIndex, static_cast<int>(ZiboDatabaseHelper::GetManaGradeFilters().size()));
}

// The index refers to one of the three filter fields, so normalizing the fields also wraps the one
// just stepped. The labels must come after that: with 4 entries, a step back from 0 leaves -1,
// which has no label until it becomes 3.
void ManaForgeController::StepFilter(int& index, int step) {
  index += step;
  NormalizeFilters();
  RefreshFilterLabels();
  RefreshManaList();
}

void ManaForgeController::RefreshFilterLabels() const {
  effectFilterText->SetText(LabelAt(ZiboDatabaseHelper::GetManaEffectFilters(), filterEffectIndex));
  colorFilterText->SetText(LabelAt(ZiboDatabaseHelper::GetManaColorFilters(), filterColorIndex));
  gradeFilterText->SetText(LabelAt(ZiboDatabaseHelper::GetManaGradeFilters(), filterGradeIndex));
}

void ManaForgeController::Refresh() {
  // The place, the quantity and the id are read first because RefreshManaList goes through
  // SelectManaCore, which sets the quantity to 0 and may land on another core.
  const float offset = grid->Offset();
  const int quantity = upgradeQuantity_;
  const std::string kept = GetSelectedManaCoreId();
  RefreshFilterLabels();
  RefreshManaList(false);
  KeepPlace(*grid, offset, static_cast<int>(list_.Entries().size()), list_.IndexOf(GetSelectedManaCoreId()));
  // The old quantity is restored only for the same core. Another selection keeps the 0 it has just
  // been given.
  if (kept.empty() || GetSelectedManaCoreId() != kept) return;
  // The grades still open are the limit. With a top grade of 10, a core now at 8 and a quantity of
  // 5, the result is 2; a core at the top gives 0. The buttons are then drawn again, since the
  // selection drew them for a quantity of 0.
  upgradeQuantity_ = std::clamp(
      quantity, 0, std::max(0, SaturatingSubtract(ZiboDatabaseHelper::GetMaxManaCoreGrade(), selected_->grade)));
  RefreshButton();
}

void ManaForgeController::RefreshManaList(bool fromTheStart) {
  NormalizeFilters();
  const std::string remembered = GetSelectedManaCoreId();
  // Sorting comes before filtering, and the filter loop keeps the order, so the favourites stay in
  // front among the cores shown.
  const Cores cores = ManaCoreFavouriteHelper::SortForUi(ZiboSessionHelper::GetManaCoreList());
  const ManaCoreEffectType effect = ZiboDatabaseHelper::GetManaEffectFilterValue(filterEffectIndex);
  const std::string color = ZiboDatabaseHelper::GetManaColorFilterValue(filterColorIndex);
  const int grade = ZiboDatabaseHelper::GetManaGradeFilterValue(filterGradeIndex);
  Cores shown;
  for (const auto& core : cores) {
    if (ShouldShowManaCore(core, effect, color, grade)) shown.push_back(core);
  }
  // The entries are replaced before the grid gets its new count, because BindCell reads them by
  // index.
  list_.Reset(std::move(shown));
  grid->SetItemCount(list_.CellCount(), fromTheStart);
  const auto index = list_.IndexOf(remembered);
  // A selection that the filters now leave out falls back to the first core shown. Without an
  // entry the selection is cleared.
  const Ref<ManaCoreObj>* entry = list_.At(index.value_or(0));
  SelectManaCore(entry ? *entry : nullptr);
}

// Every selection starts from quantity 0, even when the same core is chosen again. A core without
// an account item is stored, but no cell is marked and the details stay hidden.
void ManaForgeController::SelectManaCore(const Ref<ManaCoreObj>& core) {
  upgradeQuantity_ = 0;
  selected_ = core;
  if (core && core->accountItemObj) {
    list_.Select(core->accountItemObj->id);
  } else {
    list_.Deselect();
  }
  RefreshSelectedManaCore();
  // The selected look is set in BindCell, so the cells are bound again to take it off the old core
  // and put it on the new one.
  grid->RefreshAllVisibleCells();
}

void ManaForgeController::BindCell(Node& node, int index) {
  ItemCell& cell = *node.Get<ItemCell>();
  // A cell is reused for other indexes, and the early returns below would otherwise leave the
  // previous core's look on it.
  cell.Clear();
  const Ref<ManaCoreObj>* entry = list_.At(index);
  if (!entry || !IsActive(*entry)) {
    // An empty cell takes taps too: it clears the selection.
    if (index < 0 || index >= list_.CellCount()) return;
    cell.index = index;
    cell.group->interactable = true;
    cell.group->blocksInput = true;
    cell.onTap = {this, [this](int) { SelectManaCore(nullptr); }};
    return;
  }
  // The entry points into the list, which may be rebuilt before the tap comes. The handler
  // therefore holds its own reference to the core.
  const Ref<ManaCoreObj> core = *entry;
  const auto kind = ZiboDatabaseHelper::GetItemBaseById(core->accountItemObj->accountItemItemBaseId);
  cell.index = index;
  cell.onTap = {this, [this, core](int) { SelectManaCore(core); }};  // The cell plays the click.
  cell.Show(ZiboDatabaseHelper::GetItemRankSprite(kind.OrEmpty().rank), ResourceHelper::LoadItemSprite(kind));
  cell.SetFavourite(ManaCoreFavouriteHelper::IsFavourite(core->accountItemObj->id));
  cell.SetGrade(FormatGrade(core->grade));
  cell.SetTier(core->GetTier());
  cell.SetSelected(list_.IsSelected(core));
}

void ManaForgeController::RefreshSelectedManaCore() {
  const bool active = IsActive(selected_);
  manageButtonRoot->SetActive(active);
  detailsRoot->SetActive(active);
  choosePrompt->SetActive(!active);
  if (active) {
    const ManaCoreObj& core = *selected_;
    const auto kind = ZiboDatabaseHelper::GetItemBaseById(core.accountItemObj->accountItemItemBaseId);
    rankBorderImage->SetPath(ZiboDatabaseHelper::GetItemRankSprite(kind.OrEmpty().rank));
    coreImage->SetPath(ResourceHelper::LoadItemSprite(kind));
    nameText->SetText(core.manaCoreBase->name);
    gradeText->SetText(FormatGrade(core.grade));
    gradeRoot->SetActive(core.grade > 0);
    RefreshDetailBadges();
  } else {
    // The details are already hidden here; blanking them leaves nothing of the last core behind.
    rankBorderImage->SetPath("");
    coreImage->SetPath("");
    nameText->SetText("");
    gradeText->SetText("");
    gradeRoot->SetActive(false);
    for (Label* badge : {chargeTiersText, activeTiersText, manaColorText}) badge->SetText("");
    manaColorText->GetNode().Parent()->SetActive(false);
  }
  RefreshFavouriteButton();
  RefreshButton();
}

// A core of colour "All" goes through the key "Prism" to the "Rainbow" gem. Without a usable
// selection the path is empty.
std::string ManaForgeController::ManaTypeSprite() const {
  return IsActive(selected_) ? SpriteForKey(ManaTypeKey(*selected_->manaCoreBase)) : std::string();
}

void ManaForgeController::RefreshDetailBadges() {
  // The selection is read unchecked, so this may be called only after IsActive has passed, as
  // RefreshSelectedManaCore does.
  const ManaCoreObj& core = *selected_;
  // Counts the effects that the core has at its present grade: 1 reads "1 Active Tier", while 0 or
  // 3 takes the plural.
  const auto tiers = static_cast<int>(core.manaCoreBase->RetrieveManaEffectByGrade(core.grade).size());
  chargeTiersText->SetText("Charge Tiers");
  activeTiersText->SetText(FormatNumber(tiers) + " Active Tier" + (tiers == 1 ? "" : "s"));
  manaColorText->SetText(core.manaCoreBase->manaColor);
  chargeTiersText->GetNode().Parent()->SetActive(true);
  activeTiersText->GetNode().Parent()->SetActive(true);
  manaColorText->GetNode().Parent()->SetActive(!core.manaCoreBase->manaColor.empty());
}

void ManaForgeController::RefreshFavouriteButton() const {
  const std::string id = GetSelectedManaCoreId();
  favouriteStar.Refresh(!id.empty(), ManaCoreFavouriteHelper::IsFavourite(id));
}

void ManaForgeController::ToggleFavouriteSelectedMana() {
  PlayClick();
  const std::string id = GetSelectedManaCoreId();
  if (id.empty()) return;
  const Cores owned = ZiboSessionHelper::GetManaCoreList();
  // The owned cores go along with the request to set the mark. A refusal is answered with the
  // limit message, and the list is left as it was.
  if (!ManaCoreFavouriteHelper::TrySetFavourite(id, !ManaCoreFavouriteHelper::IsFavourite(id), owned)) {
    lobby->DisplayMessagePanel(FAVOURITE_LIMIT_TITLE,
                               FavouriteLimitText("mana runes", ManaCoreFavouriteHelper::GetMaxFavouriteCount()));
    return RefreshFavouriteButton();
  }
  RefreshFavouriteButton();
  RefreshButton();
  // The mark changes the sort order, so the list is rebuilt from its start. The core stays
  // selected if the filters still pass it, but its upgrade quantity falls back to 0.
  RefreshManaList();
}

}  // namespace wendle
