/*
 * Runs the team editor and keeps three things in step: the slot cards, the roster entries with
 * their selected marks, and the team being edited, which ZiboSessionHelper holds together with its
 * dirty state. Opening loads a stale roster, takes the default team, fills the cards and locks
 * input for a moment. SelectZibo and RemoveZibo change one slot and then call CheckSlots, which
 * sets the buttons from the number of filled slots and the dirty state. The roster must be there
 * before a team is loaded, because the team's creatures are looked up in it.
 */
#include "screens/team/editor/edit_team_controller.h"

#include "data/catalogue/zibo_database_helper.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/team/equipment/zibo_equipment_controller.h"
#include "screens/team/team_list/team_select_controller.h"
#include "session/zibo_session_helper.h"
#include "widgets/cards/team_stats.h"
#include "widgets/grid/virtualized_grid_view.h"
#include "widgets/popups/confirmation_controller.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {

void EditTeamController::OnCreated() {
  classFilters_ = ZiboDatabaseHelper::GetClassFilters();
  levelFilters_ = ZiboDatabaseHelper::GetLevelFilters();
  // The filters may be empty; the label then keeps the text it has.
  if (!classFilters_.empty()) classFilterText->SetText(classFilters_.front());
  if (!levelFilters_.empty()) levelFilterText->SetText(levelFilters_.front());
}

void EditTeamController::Refresh() {
  // Comes first, so that the slots filled below show the team as the cache now holds it.
  TakeUpHeldTeam();
  if (IsRosterStale()) {
    LoadSelectionZibos();
  } else {
    for (const auto& entry : ziboSelectionControllers_) entry->RefreshZibo(entry->GetZibo());
    LoadCurrentEditTeamZibos();
  }
  // Reads its states from the slot cards, so it has to follow the reloading above.
  ziboEquipmentController->Refresh(GetSelectedZiboStates());
  teamSelectController->Refresh();
}

// A team without unsaved changes is shown as the cache now holds it; one with them stays the player's.
void EditTeamController::TakeUpHeldTeam() {
  if (isCreate_ || ZiboSessionHelper::IsCurrentEditTeamDirty()) return;
  const Ref<TeamSetupObj> edited = ZiboSessionHelper::GetCurrentEditTeam();
  const Ref<TeamSetupObj> held =
      edited ? ZiboSessionHelper::GetTeamById(edited->id) : ZiboSessionHelper::GetDefaultTeam();
  // A team that the cache no longer has gives null here, and the current one then stays.
  if (held) ZiboSessionHelper::SetCurrentEditTeam(held);
}

// Opening and closing.

void EditTeamController::LoadCurrentEditZibosAndDisplayUI() {
  if (IsInputLocked()) return;
  // Must come before the team is loaded: a creature that GetZiboIndex cannot find in the roster is
  // left out of the slots.
  if (IsRosterStale()) LoadSelectionZibos();
  LoadDefaultZibosAsCurrentEditZibos();
  DisplayEditTeam();
  StartTeamInputLock();
}

void EditTeamController::LoadDefaultZibosAsCurrentEditZibos() {
  // An account without a default team starts a new one.
  const Ref<TeamSetupObj> team = ZiboSessionHelper::GetDefaultTeam();
  if (!team) return HandleCreateTeamSelected();
  isCreate_ = false;
  // Set before the loading, which reads the creatures from the current edit team.
  ZiboSessionHelper::SetCurrentEditTeam(team);
  LoadCurrentEditTeamZibos();
}

void EditTeamController::DisplayEditTeam() {
  PlayClick();
  LobbyUiTransitionUtility::Show(editTeamRoot);
}

void EditTeamController::CloseEditTeam() {
  PlayClick();
  HideEditTeam();
}

void EditTeamController::HideEditTeam() {
  // Comes first, so that a panel closed during the lock gets its input back and does not reopen
  // dead.
  ReleaseTeamInputLock();
  LobbyUiTransitionUtility::Hide(editTeamRoot);
  // Clears the cards and the roster marks of unsaved picks; the team held by the session is not
  // written here.
  if (ZiboSessionHelper::IsCurrentEditTeamDirty()) RemoveAllSelectedZibos();
  RefreshZiboSelectionList();
}

void EditTeamController::InitiateCloseEditTeamPanel() {
  if (!ZiboSessionHelper::IsCurrentEditTeamDirty()) return CloseEditTeam();
  // Returns at once. Closing happens in the callback, so without a yes the panel and the changes
  // stay.
  AskToDiscard({this, [this] { CloseEditTeam(); }});
}

void EditTeamController::AskToDiscard(Callback yes) {
  PlayClick();
  ziboLobbyController->confirmationController->GetConfirmation("DISCARD CHANGES?", std::move(yes));
}

void EditTeamController::StartTeamInputLock() {
  // Ends an earlier lock before the state is read. Otherwise the group would still be off,
  // teamWasInteractable_ would store false, and the release would leave the panel without input
  // for good.
  ReleaseTeamInputLock();
  auto& group = editTeamRoot->GetOrAdd<FadeGroup>();
  lockedTeamCanvasGroup_ = group;
  teamWasInteractable_ = group.interactable;
  group.interactable = false;
  teamInputLock_ = StartRoutine(RunTeamInputLock());
}

Routine EditTeamController::RunTeamInputLock() {
  co_await RealSeconds(INPUT_LOCK_SECONDS);
  // The handle is dropped before the release, because ReleaseTeamInputLock stops a running routine
  // and this one would be stopping itself.
  teamInputLock_ = {};
  ReleaseTeamInputLock();
}

// May be called without a lock; it then finds no routine and no group and changes nothing. It
// gives back the stored state and not simply true, so a group that was off before the lock stays
// off.
void EditTeamController::ReleaseTeamInputLock() {
  if (teamInputLock_.IsRunning()) teamInputLock_.Stop();
  teamInputLock_ = {};
  if (lockedTeamCanvasGroup_) lockedTeamCanvasGroup_->interactable = teamWasInteractable_;
  lockedTeamCanvasGroup_ = {};
}

// The slots.

void EditTeamController::LoadCurrentEditTeamZibos() {
  // Empties the cards first, since SelectZibo fills the first free one. The session's team is
  // untouched by this and can still be read below.
  RemoveAllSelectedZibos();
  const std::vector<Ref<Zibo>> zibos = ZiboSessionHelper::GetCurrentEditTeamZibos();
  for (int slot = 0; slot < SLOT_COUNT; ++slot) {
    ZiboSelectedController& card = *ziboSelectedControllers[slot];
    const Ref<Zibo> zibo = slot < static_cast<int>(zibos.size()) ? zibos[static_cast<std::size_t>(slot)] : nullptr;
    // A creature that is no longer owned leaves its slot, and the ones after it move up.
    const int position = GetZiboIndex(zibo);
    if (position >= 0) {
      // Takes the first free card, not the one at slot: if the second of three creatures is gone,
      // the third lands on card 1. The roster's own object is used, and false keeps the loading
      // from writing to the team.
      SelectZibo(RosterEntry(position)->GetZibo(), position, false);
    } else if (!card.IsSelected()) {
      card.RemoveSelection();
    }
    card.editTeamController = this;
    card.slotIndex = slot;
  }
  // Writes the slots back after any moving up, before the cores are read from the team again.
  MergeZibosIntoCurrentEditTeam();
  CheckSlots();
  RefreshZiboSelectionList();
  RefreshTeam();
  ReloadPrimalCoreEffects();
  ReloadManaCoreEffects();
  ShowTeamName();
}

void EditTeamController::RemoveAllSelectedZibos() {
  for (ZiboSelectedController* card : ziboSelectedControllers) {
    // The position must be read before RemoveSelection, which clears the card. RosterEntry gives
    // null for a card without a valid position.
    if (ZiboSelectionController* entry = RosterEntry(card->GetZiboIndex())) entry->SetSelected(false);
    card->RemoveSelection();
  }
}

void EditTeamController::MergeZibosIntoCurrentEditTeam() {
  if (!ZiboSessionHelper::GetCurrentEditTeam()) return;
  for (int slot = 0; slot < SLOT_COUNT; ++slot) {
    const ZiboSelectedController& card = *ziboSelectedControllers[slot];
    ZiboSessionHelper::SetCurrentEditTeamZibo(slot, card.IsSelected() ? card.GetZibo()->id : TeamSlots::EMPTY);
  }
}

// With all slots taken the loop finds no free card and the pick is dropped, though the refreshes
// below still run. setDirty decides whether the choice is also written to the team;
// LoadCurrentEditTeamZibos passes false and merges once at the end.
void EditTeamController::SelectZibo(const Ref<Zibo>& zibo, int rosterPosition, bool setDirty) {
  if (!zibo) return;
  for (int slot = 0; slot < SLOT_COUNT; ++slot) {
    ZiboSelectedController& card = *ziboSelectedControllers[slot];
    if (card.IsSelected()) continue;
    card.SetSelection(zibo, rosterPosition);
    if (ZiboSelectionController* entry = RosterEntry(rosterPosition)) entry->SetSelected(true);
    if (setDirty && ZiboSessionHelper::GetCurrentEditTeam()) ZiboSessionHelper::SetCurrentEditTeamZibo(slot, zibo->id);
    break;
  }
  CheckSlots();
  RefreshZiboSelectionList();
  ReloadPrimalCoreEffects();
  ReloadManaCoreEffects();
  RefreshTeam();
}

void EditTeamController::RemoveZibo(const Ref<Zibo>& zibo, bool setDirty) {
  for (int slot = 0; slot < SLOT_COUNT; ++slot) {
    ZiboSelectedController& card = *ziboSelectedControllers[slot];
    // Compares the Ref and not the id, unlike GetSelectedCharsIndex, so the caller has to pass the
    // creature that the card holds.
    if (!card.IsSelected() || card.GetZibo() != zibo) continue;
    if (ZiboSelectionController* entry = RosterEntry(card.GetZiboIndex())) entry->SetSelected(false);
    card.RemoveSelection();
    if (ZiboSessionHelper::GetCurrentEditTeam()) {
      // The slot keeps its primal core and its config for the next creature.
      ZiboSessionHelper::ResetCurrentEditTeamSkill(slot);
      ZiboSessionHelper::ResetCurrentEditTeamMeta(slot);
      ZiboSessionHelper::ResetCurrentEditTeamManaCore(slot);
      // Only this write depends on setDirty; the skill, meta and mana core of the slot are reset
      // either way.
      if (setDirty) ZiboSessionHelper::SetCurrentEditTeamZibo(slot, TeamSlots::EMPTY);
    }
    break;
  }
  CheckSlots();
  RefreshZiboSelectionList();
  RefreshTeam();
}

void EditTeamController::CheckSlots() {
  int filled = 0;
  for (const ZiboSelectedController* card : ziboSelectedControllers) filled += card->IsSelected() ? 1 : 0;
  const bool full = filled == SLOT_COUNT;
  const bool dirty = ZiboSessionHelper::IsCurrentEditTeamDirty();
  // With all slots filled no further entry can be picked. The flag is set on the entries first, so
  // that the grid redraws its visible cells with the new state.
  for (const auto& entry : ziboSelectionControllers_) entry->SetSelectable(!full);
  rosterGrid->RefreshAllVisibleCells();
  // A team is saved only with three creatures, and only after a change.
  confirmButtonRoot->SetActive(full && dirty);
  // A new team can be cancelled; an existing one can be changed for another and, once it has
  // changes, reverted.
  cancelButtonRoot->SetActive(isCreate_);
  changeTeamButtonRoot->SetActive(!isCreate_);
  revertButtonRoot->SetActive(!isCreate_ && dirty);
}

void EditTeamController::RefreshTeam() { teamDetailsController->PopulateTeamDetails(GetSelectedZibos()); }

void EditTeamController::ReloadPrimalCoreEffects() {
  const auto cores = ZiboSessionHelper::GetCurrentEditTeamPrimalCores();
  // Stops at the shorter of the two, so cards beyond the end of the list keep the core they show.
  for (std::size_t slot = 0; slot < cores.size() && slot < SLOT_COUNT; ++slot) {
    ziboSelectedControllers[slot]->SetPrimalCore(cores[slot]);
  }
  CheckSlots();
}

void EditTeamController::ReloadManaCoreEffects() {
  const auto cores = ZiboSessionHelper::GetCurrentEditTeamManaCores();
  for (std::size_t slot = 0; slot < cores.size() && slot < SLOT_COUNT; ++slot) {
    ziboSelectedControllers[slot]->SetManaCore(cores[slot]);
  }
  CheckSlots();
}

void EditTeamController::ReloadMetaEffects() {
  const auto crystals = ZiboSessionHelper::GetCurrentEditTeamMetas();
  for (std::size_t slot = 0; slot < crystals.size() && slot < SLOT_COUNT; ++slot) {
    ziboSelectedControllers[slot]->SetMeta(crystals[slot]);
  }
  // The two reloads above leave the team details alone; this one brings them up to date as well.
  RefreshTeam();
  CheckSlots();
}

void EditTeamController::ReloadTeamSkills() {
  RefreshTeam();
  CheckSlots();
}

void EditTeamController::ShowTeamName() {
  const Ref<TeamSetupObj> team = ZiboSessionHelper::GetCurrentEditTeam();
  teamNameText->SetLiteralText(isCreate_ || !team ? "New Team" : TeamSelectController::DisplayName(*team));
}

// Queries.

std::vector<Ref<Zibo>> EditTeamController::GetSelectedZibos() const {
  // Keeps one entry for each slot, null where it is empty, so that the index is still the slot
  // number.
  std::vector<Ref<Zibo>> zibos;
  for (const ZiboSelectedController* card : ziboSelectedControllers) {
    zibos.push_back(card->IsSelected() ? card->GetZibo() : nullptr);
  }
  return zibos;
}

EditTeamController::States EditTeamController::GetSelectedZiboStates() const {
  States states;
  for (const ZiboSelectedController* card : ziboSelectedControllers) {
    states.push_back(card->IsSelected() ? card->GetZiboState() : nullptr);
  }
  return states;
}

std::vector<std::string> EditTeamController::GetSelectedZiboIds() const {
  std::vector<std::string> ids;
  for (const ZiboSelectedController* card : ziboSelectedControllers) {
    ids.push_back(card->IsSelected() ? card->GetZibo()->id : TeamSlots::EMPTY);
  }
  return ids;
}

int EditTeamController::GetSelectedCharsIndex(const Ref<Zibo>& zibo) const {
  if (!zibo) return -1;
  for (int slot = 0; slot < SLOT_COUNT; ++slot) {
    const ZiboSelectedController& card = *ziboSelectedControllers[slot];
    if (card.IsSelected() && card.GetZibo()->id == zibo->id) return slot;
  }
  return -1;
}

// Matches by id, so a creature object from the session finds its roster entry. The result is the
// index that the entry carries; RosterEntry uses it as a place in ziboSelectionControllers_, so
// the two must agree.
int EditTeamController::GetZiboIndex(const Ref<Zibo>& zibo) const {
  if (!zibo) return -1;
  for (const auto& entry : ziboSelectionControllers_) {
    if (entry->GetZibo()->id == zibo->id) return entry->GetZiboIndex();
  }
  return -1;
}

ZiboSelectionController* EditTeamController::RosterEntry(int rosterPosition) const {
  // Callers pass on what a card reports, which need not be a valid position, so anything out of
  // range gives null and they test for it.
  if (rosterPosition < 0 || rosterPosition >= static_cast<int>(ziboSelectionControllers_.size())) return nullptr;
  return ziboSelectionControllers_[static_cast<std::size_t>(rosterPosition)].get();
}

}  // namespace wendle
