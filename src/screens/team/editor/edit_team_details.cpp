/*
 * Opens the details and equipment panels over the team editor and finds the screen rectangles that
 * the quest guidance can point at. The openers differ in the list they hand over, which is the
 * slots, the shown roster or one creature, and those for details end in OpenDetails, which checks
 * the start index. A panel is first given its list and then displayed. The guidance queries go
 * through the slot cards in order, and for crystals also read the session's edit team.
 */
#include "battle/rules/equipment/meta_helper.h"
#include "data/rules/skill_selection_codec.h"
#include "screens/team/common/slot_views.h"
#include "screens/team/details/zibo_details_controller.h"
#include "screens/team/editor/edit_team_controller.h"
#include "screens/team/equipment/zibo_equipment_controller.h"
#include "screens/team/guidance/button_search.h"
#include "session/zibo_session_helper.h"
#include "widgets/theme/theme.h"

namespace wendle {

// The team is loaded first because the states are read from the slots afterwards, so slotIndex
// counts in the team just loaded.
void EditTeamController::FromLobbyDisplayZiboDetail(int slotIndex) {
  PlayClick();
  LoadDefaultZibosAsCurrentEditZibos();
  OpenDetails(GetSelectedZiboStates(), slotIndex, false);
}

void EditTeamController::OpenZiboEquipment(const Ref<ZiboState>& state) {
  PlayClick();
  if (!ziboEquipmentController || !state) return;
  // The creature is looked up again by id, so the slot search uses the session's record and not
  // the one in the state. A creature outside the team gives a negative slot and opens no panel.
  const int slot = GetSelectedCharsIndex(ZiboSessionHelper::GetZiboById(state->zibo.OrEmpty().id));
  if (slot < 0) return;
  ziboEquipmentController->InitiateZiboUIList(GetSelectedZiboStates(), slot);
  ziboEquipmentController->DisplayZiboEquipmentPanel();
}

void EditTeamController::OpenZiboDetailSelected(const Ref<ZiboState>& state) {
  PlayClick();
  if (!state || !state->zibo) return;
  const int slot = GetSelectedCharsIndex(state->zibo);
  if (slot >= 0) ApplySlotSkills(*state->zibo, slot);
  // A creature without a slot starts at slot 0, and OpenDetails still opens nothing if that slot
  // is empty.
  OpenDetails(GetSelectedZiboStates(), std::max(slot, 0), false);
}

void EditTeamController::OpenZiboDetailSelection(const Ref<ZiboState>& state, bool selectable) {
  PlayClick();
  if (!state) return;
  // The start index counts in the filtered list, not in the roster: with positions 0, 2 and 5
  // shown, the creature at position 5 starts at 2. One that is not shown starts at 0.
  OpenDetails(GetFilteredZiboStates(), std::max(GetFilteredZiboIndex(state->zibo), 0), selectable);
}

void EditTeamController::OpenZiboDetailSingle(const std::string& ziboId) {
  Ref<ZiboState> state;
  // This searches the whole roster, so a creature that is filtered out or already in the team is
  // found too.
  for (const auto& entry : ziboSelectionControllers_) {
    if (entry->GetZibo()->id == ziboId) state = entry->GetZiboState();
  }
  PlayClick();
  // An unknown id opens nothing, rather than a panel without a creature.
  if (state) OpenDetails({state}, 0, false);
}

void EditTeamController::OpenZiboDetailSingle(const Ref<ZiboState>& state) {
  PlayClick();
  if (state) OpenDetails({state}, 0, false);
}

void EditTeamController::OpenZiboDetailSelectedByIndex(int slotIndex) {
  OpenDetails(GetSelectedZiboStates(), slotIndex, false);
}

void EditTeamController::OpenDetails(const States& states, int startIndex, bool selectable) {
  if (!ziboDetailsController) return;
  // An empty slot has nothing to show.
  if (startIndex < 0 || startIndex >= static_cast<int>(states.size()) || !states[static_cast<std::size_t>(startIndex)])
    return;
  ziboDetailsController->InitiateZiboUIList(states, startIndex, selectable);
  ziboDetailsController->DisplayZiboDetailsPanel();
}

// For the quest guidance.

std::optional<Rect> EditTeamController::GetGuidanceFirstSelectedEquipmentTarget() const {
  // A chosen creature whose card offers no target does not end the search; the next slot is tried.
  for (const ZiboSelectedController* card : ziboSelectedControllers) {
    if (!card->IsSelected()) continue;
    if (const auto target = card->GetGuidanceEquipmentTarget()) return target;
  }
  return std::nullopt;
}

std::optional<Rect> EditTeamController::GetGuidanceFirstSelectedEquipmentTargetWithCompatibleMeta() const {
  for (int slot = 0; slot < SLOT_COUNT; ++slot) {
    const ZiboSelectedController& card = *ziboSelectedControllers[slot];
    if (!card.IsSelected() || !HasGuidanceEquippableMeta(card.GetZibo(), slot)) continue;
    if (const auto target = card.GetGuidanceEquipmentTarget()) return target;
  }
  return std::nullopt;
}

// True when the account owns a crystal that could still be put on this creature: compatible, not
// on sale and not worn in the team being edited. With "a" and "b" worn, only a third crystal "c"
// can count.
bool EditTeamController::HasGuidanceEquippableMeta(const Ref<Zibo>& zibo, int slotIndex) {
  if (!zibo || MetaHelper::GetMetaTypeForZibo(zibo).empty()) return false;
  const auto crystals = ZiboSessionHelper::GetMetaList();
  if (crystals.empty()) return false;
  const std::vector<std::string> teamIds = ZiboSessionHelper::GetCurrentEditTeamMetaIds();
  const std::string current = slotIndex >= 0 && slotIndex < static_cast<int>(teamIds.size())
                                  ? teamIds[static_cast<std::size_t>(slotIndex)]
                                  : "";
  return std::ranges::any_of(crystals, [&](const Ref<MetaObj>& crystal) {
    if (!crystal || !crystal->accountItemObj) return false;
    const AccountItemObj& item = *crystal->accountItemObj;
    return MetaHelper::IsMetaCompatibleWithZibo(crystal, zibo) && !item.IsOnSale() && item.id != current &&
           std::ranges::find(teamIds, item.id) == teamIds.end();
  });
}

std::optional<Rect> EditTeamController::GetGuidanceConfirmTarget() const {
  // The button has no target while it or a parent is hidden, so a closed panel gives none either.
  if (confirmButtonRoot->IsActiveInHierarchy()) return confirmButtonRoot->WorldRect();
  return std::nullopt;
}

}  // namespace wendle
