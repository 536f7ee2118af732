/*
 * Keeps the roster entries, one for each creature of the account, and works out which of them the
 * grid shows. Two numberings meet here: a roster position indexes ziboSelectionControllers_, while
 * a grid index counts in shownRosterPositions_, which holds roster positions.
 * RefreshZiboSelectionList rebuilds that second list and has to run after a change to the filters,
 * the slots or the roster.
 */
#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "data/catalogue/zibo_database_helper.h"
#include "engine/ui/label.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/team/editor/edit_team_controller.h"
#include "session/zibo_session_helper.h"
#include "widgets/controls/cyclic_index.h"
#include "widgets/grid/virtualized_grid_view.h"
#include "widgets/theme/theme.h"

namespace wendle {

// The roster is built from the creature list of its moment. A full account load replaces the records, and then the
// roster is built anew, so that it shows no stale levels and misses no new creature.
bool EditTeamController::IsRosterStale() const {
  // The lists are compared place by place, so the same creatures in another order also count as
  // stale.
  const std::vector<Ref<Zibo>> cached = ZiboSessionHelper::GetZiboList();
  if (cached.size() != ziboList_.size()) return true;
  for (std::size_t i = 0; i < cached.size(); ++i) {
    if (cached[i] != ziboList_[i]) return true;
  }
  return false;
}

void EditTeamController::LoadSelectionZibos() {
  ziboList_ = ZiboSessionHelper::GetZiboList();
  // This destroys the entries that the slots point into, so nothing may go through a slot until
  // the slots are refilled or emptied below.
  ziboSelectionControllers_.clear();
  ziboSelectionControllers_.reserve(ziboList_.size());
  for (std::size_t i = 0; i < ziboList_.size(); ++i) {
    ziboSelectionControllers_.push_back(
        std::make_unique<ZiboSelectionController>(*this, ziboList_[i], static_cast<int>(i)));
  }
  countText->SetText(FormatCount(ziboList_.size()) + " Zibos");
  // The slots point into the roster, so they are filled again from the team being edited.
  if (ZiboSessionHelper::GetCurrentEditTeam() && editTeamRoot->IsActiveSelf()) {
    LoadCurrentEditTeamZibos();
  } else {
    // The slots are emptied before the list is refreshed, because an entry still marked as
    // selected would be left out of it.
    RemoveAllSelectedZibos();
    CheckSlots();
    RefreshZiboSelectionList();
  }
}

void EditTeamController::RefreshZiboCards() {
  // A rebuild already refreshes the slots and the grid, so nothing below is needed after it.
  if (IsRosterStale()) return LoadSelectionZibos();
  for (const auto& entry : ziboSelectionControllers_) entry->RefreshZibo(entry->GetZibo());
  for (ZiboSelectedController* card : ziboSelectedControllers) card->RefreshZibo();
  rosterGrid->RefreshAllVisibleCells();
}

bool EditTeamController::PassesFilters(const Zibo& zibo, bool showStarters) const {
  // Index 0 stands for no filter and gives an empty text, as does an index out of range. With four
  // filters, only 1 to 3 restrict the list.
  const auto at = [](const std::vector<std::string>& filters, int index) {
    return index > 0 && index < static_cast<int>(filters.size()) ? filters[static_cast<std::size_t>(index)]
                                                                 : std::string();
  };
  if (const std::string wanted = at(classFilters_, classFilterIndex_); !wanted.empty()) {
    // A creature without its base record has no class to compare, so it fails each class filter
    // but passes when none is set.
    if (!zibo.ziboBase || ToUpper(wanted) != ToUpper(EnumName(zibo.ziboBase->ziboClass))) return false;
  }
  if (const std::string wanted = at(levelFilters_, levelFilterIndex_); !wanted.empty()) {
    const std::optional<int> level = ParseInt(wanted);
    // A level filter means exactly that level: "10" leaves out level 11. A text that is not a
    // number lets nothing through.
    if (!level || *level != zibo.level) return false;
  }
  return showStarters || !ZiboDatabaseHelper::IsStarterZibo(zibo.id);
}

void EditTeamController::RefreshZiboSelectionList() {
  const bool showStarters = ZiboSessionHelper::GetShowStarterZibos();
  shownRosterPositions_.clear();
  bool filteredOut = false;
  for (const auto& entry : ziboSelectionControllers_) {
    const bool passes = PassesFilters(*entry->GetZibo(), showStarters);
    const bool shown = !entry->IsSelected() && passes;
    // Only creatures outside the team count as filtered out. With five creatures, three in the
    // team and one failing a filter, one is shown and filteredOut is true.
    filteredOut = filteredOut || (!entry->IsSelected() && !passes);
    entry->SetActive(shown);
    if (shown) shownRosterPositions_.push_back(entry->GetZiboIndex());
  }
  rosterGrid->SetItemCount(static_cast<int>(shownRosterPositions_.size()), false);
  rosterGrid->RefreshAllVisibleCells();
  // A roster that the team has emptied is not the filters' doing.
  const bool allInTeam = !filteredOut && !ziboSelectionControllers_.empty();
  // An account without creatures gets this notice, since allInTeam needs at least one roster
  // entry.
  emptyRosterNotice->SetActive(shownRosterPositions_.empty() && !allInTeam);
  allInTeamNotice->SetActive(shownRosterPositions_.empty() && allInTeam);
}

void EditTeamController::BindRosterCell(Node& cell, int gridIndex) {
  // With positions 0, 2 and 5 shown, grid index 1 gives 2, and index 3 gives -1, which the view
  // receives as no entry.
  const int position = gridIndex >= 0 && gridIndex < static_cast<int>(shownRosterPositions_.size())
                           ? shownRosterPositions_[static_cast<std::size_t>(gridIndex)]
                           : -1;
  cell.Get<RosterCardView>()->Bind(*this, position);
}

void EditTeamController::StepFilter(int& index, const std::vector<std::string>& filters, Label& label, int step) {
  PlayClick();
  const int count = static_cast<int>(filters.size());
  if (count == 0) return;
  // index refers to the class or the level member itself, so the new value is in place when the
  // refresh below reads it.
  index = StepCyclicIndex(index, step, count);
  label.SetText(filters[static_cast<std::size_t>(index)]);
  RefreshZiboSelectionList();
}

EditTeamController::States EditTeamController::GetFilteredZiboStates() const {
  States states;
  for (const int position : shownRosterPositions_) {
    states.push_back(ziboSelectionControllers_[static_cast<std::size_t>(position)]->GetZiboState());
  }
  return states;
}

// Compares ids, so another record of the same creature is found too. The result indexes the list
// from GetFilteredZiboStates, and -1 means not shown.
int EditTeamController::GetFilteredZiboIndex(const Ref<Zibo>& zibo) const {
  if (!zibo) return -1;
  for (std::size_t i = 0; i < shownRosterPositions_.size(); ++i) {
    if (ziboSelectionControllers_[static_cast<std::size_t>(shownRosterPositions_[i])]->GetZibo()->id == zibo->id)
      return static_cast<int>(i);
  }
  return -1;
}

}  // namespace wendle
