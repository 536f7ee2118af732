// The meta-crystal forge's tabs, filters, cells, selection, favourites and guidance look-ups.
#include "base/format.h"
#include "battle/rules/equipment/meta_helper.h"
#include "data/catalogue/zibo_database_helper.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "lobby/popups/info_panel_controller.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/forge/meta/forge_controller.h"
#include "screens/forge/shared/item_forge_window.h"
#include "session/favourites/equipment_favourites.h"
#include "session/resource_helper.h"
#include "session/teams/guidance_team.h"
#include "session/zibo_session_helper.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/grid/virtualized_grid_view.h"
#include "widgets/items/item_cell.h"
#include "widgets/items/item_rewards.h"
#include "widgets/theme/kit.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

constexpr TraitLook BASE_LOOK{Palette::TEXT, ""};
constexpr std::string_view ESSENCE = "Essence";

// Looks through the ordinary traits and the specials alike, so the effect filter finds a crystal
// by either. Trait types are stored as text and are parsed before the comparison.
bool HasTrait(const MetaObj& meta, MetaTraitType type) {
  for (const auto* list : {&meta.traits, &meta.specials}) {
    for (const MetaTraitObj& trait : *list) {
      if (TryParseEnum<MetaTraitType>(trait.type) == type) return true;
    }
  }
  return false;
}

}  // namespace

const std::vector<std::string>& ForgeController::EffectFilters() { return ZiboDatabaseHelper::GetMetaEffectFilters(); }
const std::vector<std::string>& ForgeController::TypeFilters() { return ZiboDatabaseHelper::GetMetaTypeFilters(); }

// Connects the grid to BindCell and prepares the busy looks. The grid has to be initialised before
// any list is built, since BuildList sets its item count.
void ForgeController::OnCreated() {
  grid->Initialize(*scrollView,
                   MakeRef<CellTemplate>([](Node& content) -> Node& { return BuildItemCell(content).GetNode(); }),
                   [this](Node& cell, int index) { BindCell(cell, index); },
                   {.clearer = [](Node& cell) { cell.Get<ItemCell>()->Clear(); }});
  craftBusy_ = LobbyBusyButtonUtility::Prepare(craftButton, "Crafting...");
  essenceCraftBusy_ = LobbyBusyButtonUtility::Prepare(essenceCraftButton, "Crafting...");
  addOneBusy_ = LobbyBusyButtonUtility::Prepare(addOneButton);
  addTenBusy_ = LobbyBusyButtonUtility::Prepare(addTenButton);
  minusOneBusy_ = LobbyBusyButtonUtility::Prepare(minusOneButton);
  minusTenBusy_ = LobbyBusyButtonUtility::Prepare(minusTenButton);
  upgradeBusy_ = LobbyBusyButtonUtility::Prepare(upgradeButton, "Upgrading...");
  salvageBusy_ = LobbyBusyButtonUtility::Prepare(salvageButton, "Salvaging...");
  unequipBusy_ = LobbyBusyButtonUtility::Prepare(unequipButton, "Removing...");
}

// Opens on the craft tab when the player owns no crystals, so that the first view is not an empty
// list. The filters are cleared before Reload; otherwise a crystal that DisplayDirectMeta asks for
// could be filtered out.
void ForgeController::InitializeForge() {
  selectedType = ZiboSessionHelper::GetMetaList().empty() ? CRAFT_TAB : OWNED_TAB;
  ClearFilters();
  RefreshTabsAndFilters();
  Reload();
}

void ForgeController::ClearFilters() { filterEffectIndex = filterTypeIndex = filterGradeIndex = 0; }

// The offset, the quantity and the selected id are read first, because Deselect and BuildList
// discard them. The entry is then looked up by id in the new list, as its index may have changed
// or the crystal may be gone; in that case nothing stays selected.
void ForgeController::Refresh() {
  const float offset = grid->Offset();
  const int quantity = craftQuantity_;
  const std::string kept = list_.SelectedId();
  Deselect();
  RefreshTabsAndFilters();
  BuildList(false);
  const auto index = list_.TakeStickyOr(kept);
  KeepPlace(*grid, offset, static_cast<int>(list_.Entries().size()), index);
  if (!index) return;
  const MetaForgeDisplayItem& entry = *list_.At(*index);
  if (!entry.IsCraft()) return SelectMeta(entry.Meta);
  SelectMetaBase(entry.MetaBase);
  // The quantity returns only if the same kind is selected again and no craft is running. With 7
  // chosen for "craft:Ruby", a refresh that finds "craft:Ruby" again shows 7, while one that lands
  // on another kind leaves the quantity that SelectMetaBase set.
  if (craftingMeta_ || kept != list_.SelectedId()) return;
  craftQuantity_ = quantity;
  RefreshQuantity();
}

// Brings stale data up to date before the panel is shown, so that the old list does not flash up.
// The visible cells are drawn again even if nothing was stale.
void ForgeController::DisplayForgePanel() {
  PlayClick();
  lobby->RefreshIfDirty(LobbyUiScope::Forge);
  LobbyUiTransitionUtility::Show(forgePanel);
  grid->RefreshAllVisibleCells();
}

// The id must be set before InitializeForge, whose Reload takes it to scroll to the crystal and
// select it.
void ForgeController::DisplayDirectMeta(const std::string& accountItemId) {
  list_.SetSticky(accountItemId);
  InitializeForge();
  DisplayForgePanel();
}

void ForgeController::HideForgePanel() { LobbyUiTransitionUtility::Hide(forgePanel); }

void ForgeController::CloseForgePanel() {
  PlayClick();
  HideForgePanel();
}

void ForgeController::DisplayForgeInfoImage() { lobby->infoPanelController->DisplayInfoPanel("MetaCrystals.png"); }
void ForgeController::DisplayTraitInfoImage() { lobby->infoPanelController->DisplayInfoPanel("MetaTraits.png"); }

// Empties the grid and the list before the selection is cleared, so that no cell is redrawn from
// old entries. A sticky id, set by DisplayDirectMeta or by a favourite toggle, is used up here;
// both store an account item id, so the entry found is an owned crystal.
void ForgeController::Reload() {
  grid->ClearItems(false);
  list_.Reset({});
  Deselect();
  BuildList();
  if (const auto index = list_.TakeSticky()) {
    grid->ScrollToIndex(*index, list_.LastEntry());
    SelectMeta(list_.At(*index)->Meta);
  }
}

// The filters narrow one after the other, so a crystal has to pass all that are on. Filtering
// works on a local copy, and the session's own list stays whole.
void ForgeController::BuildList(bool fromTheStart) {
  std::vector<MetaForgeDisplayItem> entries;
  filterPanel->SetActive(selectedType == OWNED_TAB);
  if (selectedType == OWNED_TAB) {
    auto crystals = ZiboSessionHelper::GetMetaList();
    // This filter is off when its value is None, whereas the type and grade filters are off at
    // position 0.
    if (const MetaTraitType effect = ZiboDatabaseHelper::GetMetaEffectFilterValue(filterEffectIndex);
        effect != MetaTraitType::None) {
      std::erase_if(crystals, [effect](const auto& meta) { return !meta || !HasTrait(*meta, effect); });
    }
    if (filterTypeIndex > 0) {
      const std::string type = ZiboDatabaseHelper::GetMetaTypeFilterValue(filterTypeIndex);
      // A crystal without a base record counts as having an empty type, so it drops out under a
      // type filter instead of failing.
      std::erase_if(crystals, [&type](const auto& meta) { return meta->metaBaseObj.OrEmpty().type != type; });
    }
    if (filterGradeIndex > 0) {
      const int grade = ZiboDatabaseHelper::GetMetaGradeFilterValue(filterGradeIndex);
      std::erase_if(crystals, [grade](const auto& meta) { return meta->metaBaseObj.OrEmpty().grade != grade; });
    }
    // Sorted after filtering, so favourites lead among the crystals that are left.
    for (const auto& meta : MetaCrystalFavouriteHelper::SortForUi(crystals)) entries.push_back({.Meta = meta});
  } else {
    // The filters do not apply to kinds; their panel is hidden on this tab, but their positions
    // are kept for the way back.
    for (const auto& kind : ZiboDatabaseHelper::GetCraftableMetaBaseList()) {
      if (kind) entries.push_back({.MetaBase = kind});
    }
  }
  // The list has to be replaced before the grid gets its new count, because BindCell reads the
  // entries from list_ by index.
  list_.Reset(std::move(entries));
  emptyNotice->SetActive(list_.Empty());
  grid->SetItemCount(list_.CellCount(), fromTheStart);
}

void ForgeController::SelectModeType(int selectedTypeIndex) {
  // A number other than CRAFT_TAB falls back to the owned tab.
  selectedType = selectedTypeIndex == CRAFT_TAB ? CRAFT_TAB : OWNED_TAB;
  ShowListAgain();
}

void ForgeController::StepFilter(const CyclicStepper& stepper, int& index, const std::vector<std::string>& labels,
                                 int step) {
  stepper.Step(index, step, labels);
  ShowListAgain();
}

// The filters are left as they are, so changing tabs does not reset them. Deselecting comes first
// because the selected entry may not be in the new list.
void ForgeController::ShowListAgain() {
  Deselect();
  RefreshTabsAndFilters();
  BuildList();
}

void ForgeController::SelectGrade(int gradeIndex) {
  const int count = static_cast<int>(ZiboDatabaseHelper::GetMetaGradeFilters().size());
  // An index outside the list means no grade filter. With 6 choices, 0 to 5 are taken as given,
  // while 6 or -1 become 0.
  filterGradeIndex = gradeIndex >= 0 && gradeIndex < count ? gradeIndex : 0;
  ShowListAgain();
}

void ForgeController::RefreshTabsAndFilters() {
  const auto& grades = ZiboDatabaseHelper::GetMetaGradeFilters();
  // The buttons are built on the first call and again only when the number of grades differs. On
  // other calls just the highlight and the stepper labels change.
  if (gradeChoices_.size() != grades.size()) {
    gradeRow->DestroyChildren();
    gradeChoices_.clear();
    for (int index = 0; index < static_cast<int>(grades.size()); ++index) {
      Button& choice = AddTab(*gradeRow, Format("Grade_{0}", index), grades[static_cast<std::size_t>(index)],
                              HANDLER(*this, SelectGrade, index));
      choice.GetNode().Flex();
      gradeChoices_.push_back(&choice);
    }
  }
  for (std::size_t tab = 0; tab < tabs.size(); ++tab) SetTabSelected(*tabs[tab], static_cast<int>(tab) == selectedType);
  effectFilter.ShowLabel(EffectFilters(), filterEffectIndex);
  typeFilter.ShowLabel(TypeFilters(), filterTypeIndex);
  for (std::size_t grade = 0; grade < gradeChoices_.size(); ++grade)
    SetTabSelected(*gradeChoices_[grade], static_cast<int>(grade) == filterGradeIndex);
}

void ForgeController::ShowDetails(bool shown) const {
  detailsPanel->SetActive(shown);
  choosePrompt->SetActive(!shown);
}

// Clears the refs and the list's selection before the cells and the star are redrawn, as both read
// that state. Both select methods start here, so an early return from them leaves the prompt
// showing instead of half-filled details.
void ForgeController::Deselect() {
  selectedMeta_ = nullptr;
  selectedMetaBase_ = nullptr;
  list_.Deselect();
  grid->RefreshAllVisibleCells();
  RefreshFavouriteButton();
  ShowDetails(false);
}

// Do not pass selectedMeta_ itself: the parameter is a reference, and Deselect sets that field to
// null before the crystal is read.
void ForgeController::SelectMeta(const Ref<MetaObj>& meta) {
  Deselect();
  if (!meta || !meta->metaBaseObj || !meta->accountItemObj) return;
  const MetaBaseObj& kind = *meta->metaBaseObj;
  nameText->SetText(kind.name);
  rankText->SetText(RankNameOf(meta->accountItemObj->ItemBase.OrEmpty().rank));
  metaImage->SetPath(ResourceHelper::LoadMetaSprite(kind.name));
  affinityImage->SetPath(ResourceHelper::LoadGemSprite(kind.affinity));
  // The next grade's kind is fetched only for a crystal that can still rise. If the highest grade
  // is 5, a grade 4 crystal with upgradable above 0 is shown against grade 5, and a grade 5
  // crystal gets null.
  const bool rises = kind.upgradable > 0 && kind.grade < ZiboDatabaseHelper::GetMaxMetaGrade();
  ShowMetaTraits(traitRows, specialRows, *meta,
                 rises ? ZiboDatabaseHelper::GetMetaBaseByTypeAndGrade(kind.type, kind.grade + 1) : nullptr, BASE_LOOK,
                 {Palette::GOLD, "UI/RowHighlight"});
  // The selection is stored before the star is refreshed, since RefreshFavouriteButton reads
  // selectedMeta_. The last grid refresh marks the new cell.
  selectedMeta_ = meta;
  list_.Select(meta->accountItemObj->id);
  RefreshFavouriteButton();
  RefreshButton(*meta);
  ShowDetails(true);
  grid->RefreshAllVisibleCells();
}

void ForgeController::SelectMetaBase(const Ref<const MetaBaseObj>& kind) {
  Deselect();
  if (!kind) return;
  // A kind has no account item, so its rank comes from the item record with the same name.
  const auto item = ZiboDatabaseHelper::GetItemBaseByName(kind->name);
  nameText->SetText(kind->name);
  rankText->SetText(RankNameOf(item.OrEmpty().rank));
  metaImage->SetPath(ResourceHelper::LoadMetaSprite(kind->name));
  affinityImage->SetPath(kind->affinity.empty() ? "" : ResourceHelper::LoadGemSprite(kind->affinity));
  ShowMetaSlots(traitRows, specialRows, *kind, BASE_LOOK);
  selectedMetaBase_ = kind;
  // Must equal the id that the key function of list_ gives this entry, or the cell would not be
  // marked and Refresh could not find the kind again.
  list_.Select("craft:" + kind->name);
  RefreshButton(*kind);
  ShowDetails(true);
  grid->RefreshAllVisibleCells();
}

void ForgeController::RefreshFavouriteButton() const {
  const std::string id = selectedMeta_ ? selectedMeta_->accountItemObj.OrEmpty().id : "";
  favouriteStar.Refresh(!id.empty(), MetaCrystalFavouriteHelper::IsFavourite(id));
}

// A new favourite changes the sort order, so the list is loaded again, with the crystal made
// sticky so that it is selected and scrolled to in its new place. A refusal is reported as the
// favourite limit, and the list stays as it was.
void ForgeController::ToggleFavouriteSelectedMeta() {
  PlayClick();
  // A copy of the id, needed after Reload has cleared selectedMeta_.
  const std::string id = selectedMeta_ ? selectedMeta_->accountItemObj.OrEmpty().id : "";
  if (id.empty()) return;
  if (!MetaCrystalFavouriteHelper::TrySetFavourite(id, !MetaCrystalFavouriteHelper::IsFavourite(id),
                                                   ZiboSessionHelper::GetMetaList())) {
    lobby->DisplayMessagePanel(FAVOURITE_LIMIT_TITLE,
                               FavouriteLimitText("meta crystals", MetaCrystalFavouriteHelper::GetMaxFavouriteCount()));
    return RefreshFavouriteButton();
  }
  RefreshFavouriteButton();
  list_.SetSticky(id);
  Reload();
}

// Cells are reused for other entries while scrolling, so the cell is cleared before anything is
// set. An index without an entry leaves it blank.
void ForgeController::BindCell(Node& node, int index) {
  ItemCell& cell = *node.Get<ItemCell>();
  cell.Clear();
  const MetaForgeDisplayItem* entry = list_.At(index);
  if (!entry) return;
  cell.index = index;
  if (entry->MetaBase) {
    // The tap handler captures its own ref, so it does not depend on an entry of list_ that a
    // later BuildList replaces.
    const Ref<const MetaBaseObj> kind = entry->MetaBase;
    cell.onTap = {this, [this, kind](int) { SelectMetaBase(kind); }};
    cell.Show("UI/CellEmpty", ResourceHelper::LoadMetaSprite(kind->name));
  } else if (entry->Meta && entry->Meta->accountItemObj) {
    const Ref<MetaObj> meta = entry->Meta;
    const AccountItemObj& item = *meta->accountItemObj;
    cell.onTap = {this, [this, meta](int) { SelectMeta(meta); }};
    cell.Show(ZiboDatabaseHelper::GetItemRankSprite(
                  ZiboDatabaseHelper::GetItemBaseById(item.accountItemItemBaseId).OrEmpty().rank),
              ResourceHelper::LoadMetaSprite(meta->metaBaseObj.OrEmpty().name));
    cell.SetFavourite(MetaCrystalFavouriteHelper::IsFavourite(item.id));
    if (item.IsOnSale()) cell.Lock("SALE");
  } else {
    // An entry with neither a kind nor a crystal with its account item gives up its index and gets
    // no tap handler.
    cell.index = -1;
    return;
  }
  cell.SetSelected(list_.IsSelected(*entry));
}

Node* ForgeController::GetGuidanceCraftTabTarget() const {
  return tabs.size() > CRAFT_TAB ? &tabs[CRAFT_TAB]->GetNode() : nullptr;
}

Node* ForgeController::GetGuidanceCraftableMetaTarget(std::string_view targetMetaType) {
  if (selectedType != CRAFT_TAB) return nullptr;
  const auto index = list_.FindFirst([targetMetaType](const MetaForgeDisplayItem& item) {
    return item.MetaBase && item.MetaBase->type != ESSENCE &&
           (targetMetaType.empty() || MetaHelper::IsMetaBaseType(item.MetaBase, targetMetaType));
  });
  // The grid is virtualized, so a kind further down may have no cell yet; scrolling to it comes
  // before its node can be returned.
  return index ? ScrollToCell(*grid, *index, list_.LastEntry()) : nullptr;
}

Node* ForgeController::GetGuidanceCraftableMetaTargetForFirstTeamZibo() {
  const std::string type = MetaHelper::GetMetaTypeForZibo(MetaHelper::GetFirstZiboInGuidanceTeam());
  // An empty type must stop here. Passed on, it would match any kind other than an essence and
  // point the player at the wrong one.
  return type.empty() ? nullptr : GetGuidanceCraftableMetaTarget(type);
}

Node* ForgeController::GetGuidanceCraftButtonTarget() const {
  return craftButton->IsActiveInHierarchy() ? craftButton : craftButtonRoot;
}

}  // namespace wendle
