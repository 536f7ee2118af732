/*
 * Fills one row of the team list and passes its buttons on to the popup. SetTeam stores the popup,
 * the team and the row's index, then sets up the display. The popup is kept as a handle and tested
 * before use, so a press does nothing once it is gone. Whether a move or delete is allowed is
 * decided by the popup's rules, not here.
 */
#include "screens/team/team_list/team_select_node_controller.h"

#include "base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "figure/zibo_mixer_controller.h"
#include "screens/team/team_list/team_select_controller.h"
#include "session/zibo_session_helper.h"

namespace wendle {
namespace {

// A disabled move button stays visible but faded, so the row keeps its shape.
void SetMoveEnabled(Button& button, bool enabled) {
  button.SetInteractable(enabled);
  auto& group = button.GetNode().GetOrAdd<FadeGroup>();
  group.alpha = enabled ? 1 : TeamSelectController::DISABLED_MOVE_ALPHA;
  group.blocksInput = enabled;
}

}  // namespace

// `team` must not be null, since it is dereferenced at once; Rebuild skips absent teams for that
// reason. Popup and index must be set before RefreshButtons, which asks the popup about this
// index.
void TeamSelectNodeController::SetTeam(TeamSelectController& popup, Ref<TeamSetupObj> team, int index, bool selected,
                                       bool disableInvalid) {
  teamSelectController_ = popup;
  teamRef_ = std::move(team);
  index_ = index;
  teamName->SetLiteralText(TeamSelectController::DisplayName(*teamRef_));

  // The creatures close up to the left when one is gone.
  const std::vector<Ref<Zibo>> zibos = ZiboSessionHelper::GetTeamZibos(teamRef_);
  // With two creatures, slots 0 and 1 show figures and slot 2 shows the warning icon.
  for (std::size_t slot = 0; slot < ziboMixers.size(); ++slot) {
    const bool filled = slot < zibos.size();
    if (filled) ziboMixers[slot]->Show(zibos[slot]);
    ziboMixers[slot]->GetNode().SetActive(filled);
    errorRoots[slot]->SetActive(!filled);
  }
  // A team that is not in use and is barred as invalid shows neither the pick button nor the gold
  // plate.
  selectButtonRoot->SetActive(!selected && (!disableInvalid || teamRef_->isValid));
  selectedFrame->SetActive(selected);
  RefreshButtons();
}

void TeamSelectNodeController::RefreshButtons() {
  const TeamSelectController* popup = teamSelectController_.Get();
  // -1 asks for the next lower position number, which is further up the list, and 1 for the next
  // higher.
  SetMoveEnabled(*moveUpButton, popup && popup->CanReorderTeam(index_, -1));
  SetMoveEnabled(*moveDownButton, popup && popup->CanReorderTeam(index_, 1));
  const bool deletable = popup && popup->CanDeleteTeam(index_);
  deleteButton->SetInteractable(deletable);
  deleteButton->GetNode().SetActive(deletable);
}

void TeamSelectNodeController::SelectTeam() {
  if (teamSelectController_) teamSelectController_->SelectTeam(index_);
}

void TeamSelectNodeController::UpdateTeamName() {
  if (teamSelectController_) teamSelectController_->UpdateTeamName(index_);
}

void TeamSelectNodeController::Move(int direction) {
  if (!teamSelectController_) return;
  // The session may have changed since the buttons were last set, so the rule is asked again at
  // the press. ReorderTeam would refuse too, but would leave the outdated button enabled.
  if (!teamSelectController_->CanReorderTeam(index_, direction)) return RefreshButtons();
  teamSelectController_->ReorderTeam(index_, direction);
}

void TeamSelectNodeController::DeleteTeam() {
  if (!teamSelectController_) return;
  if (!teamSelectController_->CanDeleteTeam(index_)) return RefreshButtons();
  teamSelectController_->DeleteTeam(index_);
}

}  // namespace wendle
