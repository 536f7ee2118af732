/*
 * Lists the account's equipment of one kind for one team slot, filters it, and writes the chosen
 * piece into the team being edited. The base picker runs the grid, the filters and the marks on
 * the cells; the primal core, mana rune and meta crystal pickers supply the source list, the
 * filter test and the write. Two numberings run through it all: a source index points into the
 * sorted list, and a grid index points into displayed_, which holds the source indexes that
 * passed. Both hold only until the next Rebuild, which loads the source again.
 */
#include "screens/team/equipment/equipment_pickers.h"

#include <algorithm>

#include "base/text.h"
#include "battle/rules/equipment/meta_helper.h"
#include "data/catalogue/zibo_database_helper.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "screens/team/editor/edit_team_controller.h"
#include "screens/team/equipment/zibo_equipment_controller.h"
#include "screens/team/guidance/button_search.h"
#include "session/favourites/equipment_favourites.h"
#include "session/zibo_session_helper.h"
#include "widgets/cells/mana_core_select_node_controller.h"
#include "widgets/cells/meta_select_node_controller.h"
#include "widgets/cells/primal_core_select_node_controller.h"
#include "widgets/controls/cyclic_index.h"
#include "widgets/grid/virtualized_grid_view.h"
#include "widgets/items/item_grid_list.h"
#include "widgets/theme/theme.h"

namespace wendle {
namespace {

// Gives null for an index out of range, an empty entry or a piece without an account item, so
// callers can test one pointer. The list keeps ownership; look the item up again after LoadSource.
template <class Piece>
const AccountItemObj* ItemOf(const std::vector<Ref<Piece>>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size()) || !list[static_cast<std::size_t>(index)]) return nullptr;
  return list[static_cast<std::size_t>(index)]->accountItemObj.Get();
}

// For an index already known to be good: at() throws on one out of range, and a negative index
// becomes a huge one and throws too. The entry itself may still be null.
template <class Piece>
const Ref<Piece>& At(const std::vector<Ref<Piece>>& list, int index) {
  return list.at(static_cast<std::size_t>(index));
}

}  // namespace

// The family.

void EquipmentPicker::InitializeSelection(int slot) {
  // Opening this way sets the filters back to their first label, whereas RefreshSelection alone
  // keeps them. There may be fewer filterTexts than filters, hence the bounds test before a label
  // is written.
  filterIndexes_.assign(static_cast<std::size_t>(FilterCount()), 0);
  for (int filter = 0; filter < FilterCount(); ++filter) {
    const auto& labels = FilterLabels(filter);
    if (filter < static_cast<int>(filterTexts.size())) filterTexts[filter]->SetText(labels.empty() ? "" : labels[0]);
  }
  RefreshSelection(slot);
}

void EquipmentPicker::RefreshSelection(int slot) {
  slotIndex_ = slot;
  // Covers a picker opened without InitializeSelection, whose filter indexes have not been sized
  // yet.
  if (filterIndexes_.size() != static_cast<std::size_t>(FilterCount())) filterIndexes_.assign(FilterCount(), 0);
  Rebuild();
  PlayClick();
  selectRoot->SetActive(true);
  gridView->RefreshVisibleCells();
}

// Every change of filter starts the list from its top again.
void EquipmentPicker::Rebuild() {
  // The grid is emptied before displayed_ is, and given its new count only once displayed_ is
  // full, so the count it works with agrees with the mapping.
  gridView->ClearItems(false);
  displayed_.clear();
  LoadSource();
  for (int source = 0; source < SourceCount(); ++source) {
    // ItemAt must come first: Passes dereferences the entry without testing it. If sources 1 and 4
    // pass, displayed_ is {1, 4} and grid index 1 means source 4.
    if (ItemAt(source) && Passes(source)) displayed_.push_back(source);
  }
  gridView->SetItemCount(static_cast<int>(displayed_.size()), true);
  if (emptyStateRoot) emptyStateRoot->SetActive(displayed_.empty());
}

// Reloads an open picker in place, keeping slot, filters and scroll position, with no click. The
// offset is read before Rebuild, which starts the list from its top, and is restored against the
// new count, as the list may have shrunk.
void EquipmentPicker::Refresh() {
  if (!selectRoot->IsActiveInHierarchy()) return;
  const float offset = gridView->Offset();
  Rebuild();
  gridView->ScrollBackTo(offset, static_cast<int>(displayed_.size()));
  gridView->RefreshVisibleCells();
}

// A filter without labels is left alone, so the cyclic step never gets a count of zero. The change
// goes through RefreshSelection with the same slot, which also reloads the source and plays the
// click.
void EquipmentPicker::StepFilter(int filter, int step) {
  const int count = static_cast<int>(FilterLabels(filter).size());
  if (filter < 0 || filter >= FilterCount() || count == 0) return;
  int& index = filterIndexes_[static_cast<std::size_t>(filter)];
  index = StepCyclicIndex(index, step, count);
  if (filter < static_cast<int>(filterTexts.size())) filterTexts[filter]->SetText(FilterLabels(filter)[index]);
  RefreshSelection(slotIndex_);
}

std::string EquipmentPicker::CurrentId(const std::vector<std::string>& ids) const {
  return slotIndex_ >= 0 && slotIndex_ < static_cast<int>(ids.size()) ? ids[static_cast<std::size_t>(slotIndex_)] : "";
}

// A grid index outside displayed_ becomes NO_INDEX, which FillCell and ApplySelectionStatus treat
// as an empty cell.
void EquipmentPicker::BindCell(Node& cell, int gridIndex) {
  const int source = gridIndex >= 0 && gridIndex < static_cast<int>(displayed_.size())
                         ? displayed_[static_cast<std::size_t>(gridIndex)]
                         : EquipmentCell::NO_INDEX;
  EquipmentCell& view = *cell.Get<EquipmentCell>();
  // Select takes a source index, so a cell must call back with the index FillCell gave it, not
  // with its place in the grid.
  const CellPicker picker{.select = {this, [this](int index) { Select(index); }},
                          .deselectSlot = {this, [this] { DeselectSlot(); }}};
  FillCell(view, picker, source);
  const std::vector<std::string> ids = EditTeamIds();
  ApplySelectionStatus(view, source, ids, CurrentId(ids));
}

// At most one state holds, in the order here, on sale, in use, free to equip; without an item all
// are cleared. With team ids {a, b, c} and slot 1, b shows as selected with its remove button, c
// as in use, or as on sale if it is listed, and an unlisted d can be equipped.
void EquipmentPicker::ApplySelectionStatus(EquipmentCell& cell, int sourceIndex, const std::vector<std::string>& ids,
                                           const std::string& current) const {
  const AccountItemObj* item = sourceIndex >= 0 ? ItemAt(sourceIndex) : nullptr;
  const bool here = item && item->id == current;
  const bool onSale = item && !here && item->IsOnSale();
  const bool inUse = item && !here && !onSale && std::ranges::find(ids, item->id) != ids.end();
  cell.SetSelected(here);
  cell.SetRemove(here);
  cell.SetOnSale(onSale);
  cell.SetInUse(inUse);
  cell.SetEquip(item && !here && !onSale && !inUse);
}

// Updates the marks on visible cells without rebuilding, so the list keeps its order and scroll
// position. The team's ids are read once for all the cells.
void EquipmentPicker::RefreshSelectionStatus() {
  const std::vector<std::string> ids = EditTeamIds();
  const std::string current = CurrentId(ids);
  gridView->ForEachVisibleCell([&](Node& cell, int gridIndex) {
    const int source = gridIndex >= 0 && gridIndex < static_cast<int>(displayed_.size())
                           ? displayed_[static_cast<std::size_t>(gridIndex)]
                           : EquipmentCell::NO_INDEX;
    ApplySelectionStatus(*cell.Get<EquipmentCell>(), source, ids, current);
  });
}

void EquipmentPicker::Select(int sourceIndex) {
  const AccountItemObj* item = ItemAt(sourceIndex);
  // Without an item or a team being edited, nothing is written and no click is heard.
  if (!item || !ZiboSessionHelper::GetCurrentEditTeam()) return;
  PlayClick();
  Write(item->id);
  RefreshSelectionStatus();
}

void EquipmentPicker::DeselectSlot() {
  if (!ZiboSessionHelper::GetCurrentEditTeam()) return;
  PlayClick();
  // Emptying a slot uses the same Write as filling it, so the equipment view and the team's
  // effects are refreshed as well.
  Write(TeamSlots::EMPTY);
  RefreshSelectionStatus();
}

// Only hides the picker: the slot and filters stay as they were for a later RefreshSelection.
void EquipmentPicker::Close() {
  PlayClick();
  selectRoot->SetActive(false);
}

void EquipmentPicker::ForceScrollViewMin() {
  gridView->ScrollToStart();
  gridView->RefreshVisibleCells();
}

// Finds the first listed piece that could be equipped and returns the place of its equip button.
// Once a candidate is found, a cell or button that is not ready gives nullopt rather than moving
// on to the next piece; a later call tries again.
std::optional<Rect> EquipmentPicker::GetGuidanceFirstEquippableTarget() {
  if (displayed_.empty()) return std::nullopt;
  const std::vector<std::string> ids = EditTeamIds();
  const std::string current = CurrentId(ids);
  for (std::size_t grid = 0; grid < displayed_.size(); ++grid) {
    const int source = displayed_[grid];
    const AccountItemObj* item = ItemAt(source);
    // These tests match the equip case of ApplySelectionStatus and must change along with it;
    // otherwise the guidance could settle on a piece whose equip button is hidden.
    if (!item || item->IsOnSale() || item->id == current || std::ranges::find(ids, item->id) != ids.end() ||
        !SuitsGuidance(source))
      continue;
    // Asked every frame while the guidance looks for it: a cell in view is not scrolled to, nor the grid rebound.
    const Node* cell = ScrollToCell(*gridView, static_cast<int>(grid));
    if (!cell) return std::nullopt;
    const EquipmentCell& view = *cell->Get<EquipmentCell>();
    if (!view.equipButton->IsActiveInHierarchy()) return std::nullopt;
    return view.equipButton->WorldRect();
  }
  return std::nullopt;
}

std::optional<Rect> EquipmentPicker::GetGuidanceCloseTarget() const {
  return RectOf(FindButtonWithMethod(*selectRoot, CloseMethod(), this, Search::ActiveOnly));
}

// Primal cores: one filter, by effect.

const std::vector<std::string>& PrimalCoreSelectController::FilterLabels(int) const {
  return ZiboDatabaseHelper::GetPrimalEffectFilters();
}

void PrimalCoreSelectController::LoadSource() {
  primalCoreList_ = PrimalCoreFavouriteHelper::SortForUi(ZiboSessionHelper::GetPrimalCoreList());
}

const AccountItemObj* PrimalCoreSelectController::ItemAt(int sourceIndex) const {
  return ItemOf(primalCoreList_, sourceIndex);
}

bool PrimalCoreSelectController::Passes(int sourceIndex) const {
  // The filter's label and value are looked up by the same index, so both lists must keep one
  // order. None means no filter; otherwise one matching effect is enough, and null effects are
  // skipped.
  const PrimalEffectType wanted = ZiboDatabaseHelper::GetPrimalEffectFilterValue(FilterIndex(0));
  if (wanted == PrimalEffectType::None) return true;
  const auto effects = At(primalCoreList_, sourceIndex)->GetPrimalEffectBases();
  return std::ranges::any_of(effects,
                             [wanted](const auto& effect) { return effect && effect->GetEffectType() == wanted; });
}

std::vector<std::string> PrimalCoreSelectController::EditTeamIds() const {
  return ZiboSessionHelper::GetCurrentEditTeamPrimalCoreIds();
}

// The session is written first, so both refreshes run with the new id in place. Both controllers
// must be wired before a piece is picked.
void PrimalCoreSelectController::Write(const std::string& accountItemId) {
  ZiboSessionHelper::SetCurrentEditTeamPrimalCore(slotIndex_, accountItemId);
  ziboEquipmentController->RefreshPrimalCore();
  editTeamController->ReloadPrimalCoreEffects();
}

void PrimalCoreSelectController::FillCell(EquipmentCell& cell, CellPicker picker, int sourceIndex) {
  // The cast is unchecked: this picker's grid must be built with primal core cells.
  auto& view = static_cast<PrimalCoreSelectNodeController&>(cell);
  view.SetPrimalCore(std::move(picker), sourceIndex >= 0 ? At(primalCoreList_, sourceIndex) : nullptr, sourceIndex);
}

// Mana runes: colour, grade and effect, tested in that order.

const std::vector<std::string>& ManaCoreSelectController::FilterLabels(int filter) const {
  // These positions are the ones Passes reads: 0 for effect, 1 for colour, 2 for grade. Change
  // both together.
  if (filter == 0) return ZiboDatabaseHelper::GetManaEffectFilters();
  if (filter == 1) return ZiboDatabaseHelper::GetManaColorFilters();
  return ZiboDatabaseHelper::GetManaGradeFilters();
}

void ManaCoreSelectController::LoadSource() {
  manaCoreList_ = ManaCoreFavouriteHelper::SortForUi(ZiboSessionHelper::GetManaCoreList());
}

const AccountItemObj* ManaCoreSelectController::ItemAt(int sourceIndex) const {
  return ItemOf(manaCoreList_, sourceIndex);
}

bool ManaCoreSelectController::Passes(int sourceIndex) const {
  const Ref<ManaCoreObj>& rune = At(manaCoreList_, sourceIndex);
  const std::string colour = ZiboDatabaseHelper::GetManaColorFilterValue(FilterIndex(1));
  // Case is ignored, so "Red" matches "red". A rune without a base fails a chosen colour but can
  // still pass when none is chosen.
  if (!colour.empty() && (!rune->manaCoreBase || ToLower(rune->manaCoreBase->manaColor) != ToLower(colour)))
    return false;
  // A negative value means every grade; 0 is a real choice and keeps only runes of grade 0.
  const int grade = ZiboDatabaseHelper::GetManaGradeFilterValue(FilterIndex(2));
  if (grade >= 0 && rune->grade != grade) return false;
  const ManaCoreEffectType effect = ZiboDatabaseHelper::GetManaEffectFilterValue(FilterIndex(0));
  if (effect == ManaCoreEffectType::None) return true;
  const auto effects = rune->GetManaCoreEffectBases();
  return std::ranges::any_of(effects, [effect](const auto& base) { return base && base->GetEffectType() == effect; });
}

std::vector<std::string> ManaCoreSelectController::EditTeamIds() const {
  return ZiboSessionHelper::GetCurrentEditTeamManaCoreIds();
}

void ManaCoreSelectController::Write(const std::string& accountItemId) {
  ZiboSessionHelper::SetCurrentEditTeamManaCore(slotIndex_, accountItemId);
  ziboEquipmentController->RefreshManaCore();
  editTeamController->ReloadManaCoreEffects();
}

void ManaCoreSelectController::FillCell(EquipmentCell& cell, CellPicker picker, int sourceIndex) {
  auto& view = static_cast<ManaCoreSelectNodeController&>(cell);
  view.SetManaCore(std::move(picker), sourceIndex >= 0 ? At(manaCoreList_, sourceIndex) : nullptr, sourceIndex);
}

// Meta crystals: only those of the creature's affinity, then by effect.

void MetaSelectController::InitializeMetaSelection(int slot, Ref<Zibo> zibo) {
  // The creature must be stored first, because InitializeSelection rebuilds the list at once and
  // Passes reads ziboRef_.
  ziboRef_ = std::move(zibo);
  InitializeSelection(slot);
}

const std::vector<std::string>& MetaSelectController::FilterLabels(int) const {
  return ZiboDatabaseHelper::GetMetaEffectFilters();
}

void MetaSelectController::LoadSource() {
  metaList_ = MetaCrystalFavouriteHelper::SortForUi(ZiboSessionHelper::GetMetaList());
}

const AccountItemObj* MetaSelectController::ItemAt(int sourceIndex) const { return ItemOf(metaList_, sourceIndex); }

bool MetaSelectController::Passes(int sourceIndex) const {
  const Ref<MetaObj>& crystal = At(metaList_, sourceIndex);
  // A crystal whose affinity names no gem is never listed.
  const std::optional<ZiboGemType> affinity =
      crystal->metaBaseObj ? TryParseEnum<ZiboGemType>(crystal->metaBaseObj->affinity) : std::nullopt;
  // This runs before the effect filter, so with no creature, or one without a base, the list is
  // empty whatever the filter says.
  if (!affinity || !ziboRef_ || !ziboRef_->ziboBase || *affinity != ziboRef_->ziboBase->baseAffinity) return false;
  const MetaTraitType wanted = ZiboDatabaseHelper::GetMetaEffectFilterValue(FilterIndex(0));
  if (wanted == MetaTraitType::None) return true;
  const auto has = [wanted](const std::vector<MetaTraitObj>& traits) {
    return std::ranges::any_of(traits,
                               [wanted](const MetaTraitObj& trait) { return trait.GetMetaTraitType() == wanted; });
  };
  // A match among either the traits or the specials is enough.
  return has(crystal->traits) || has(crystal->specials);
}

std::vector<std::string> MetaSelectController::EditTeamIds() const {
  return ZiboSessionHelper::GetCurrentEditTeamMetaIds();
}

void MetaSelectController::Write(const std::string& accountItemId) {
  ZiboSessionHelper::SetCurrentEditTeamMeta(slotIndex_, accountItemId);
  ziboEquipmentController->RefreshMeta();
  editTeamController->ReloadMetaEffects();
}

void MetaSelectController::FillCell(EquipmentCell& cell, CellPicker picker, int sourceIndex) {
  auto& view = static_cast<MetaSelectNodeController&>(cell);
  view.SetMeta(std::move(picker), sourceIndex >= 0 ? At(metaList_, sourceIndex) : nullptr, sourceIndex);
}

// Matching affinity puts a crystal on the list; to be pointed out by the guidance it must also
// pass the battle rules' compatibility test with this creature.
bool MetaSelectController::SuitsGuidance(int sourceIndex) const {
  return MetaHelper::IsMetaCompatibleWithZibo(At(metaList_, sourceIndex), ziboRef_);
}

}  // namespace wendle
