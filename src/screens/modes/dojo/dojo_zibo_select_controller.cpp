/*
 * Lists the creatures of the default team and passes the chosen one on to a spar or a dojo
 * challenge. InitPanel builds the rows, and a row's button calls its node's SelectZibo, which
 * hands the id to the controller and from there to the lobby. DisplayPanel only shows the panel,
 * so InitPanel has to run whenever the team or the occupied creatures have changed.
 */
#include "data/catalogue/zibo_database_helper.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "figure/zibo_mixer_controller.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/modes/button_group.h"
#include "screens/modes/dojo/dojo_challenge_controller.h"
#include "session/zibo_session_helper.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

#include "base/format.h"
namespace wendle {
namespace {

constexpr float OCCUPIED_ALPHA = 0.7f;

// A creature that holds one of the player's running dojos trains there, and cannot fight elsewhere.
bool IsOccupied(const Zibo& zibo) {
  // A session counts only while it is pending with no end date set, that is, endDate at 0 or
  // below. Sessions without a dojo or trainer are passed over.
  return std::ranges::any_of(ZiboSessionHelper::GetGymOwnerSessionList(), [&](const auto& session) {
    return session && session->status == "Pending" && session->endDate <= 0 && session->Gym && session->Gym->trainer &&
           session->Gym->trainer->id == zibo.id;
  });
}

}  // namespace

// The creature must not be null, as it is read without a test; InitPanel skips empty team slots.
// Its base may be missing, and then the class picture and card colour are left alone.
void DojoZiboSelectNodeController::SetZibo(DojoZiboSelectController& controller, Ref<Zibo> zibo, bool selectable) {
  controller_ = controller;
  ziboRef = std::move(zibo);
  ziboMixer->Show(ziboRef);
  ziboName->SetText(ziboRef->name);
  ziboLevel->SetText("Lv " + FormatCount(ziboRef->level));
  ziboSpiritGrade->SetText(FormatCount(ziboRef->spiritGrade));
  if (ziboRef->ziboBase) {
    ziboClassImage->SetPath(ziboRef->ziboBase->classSprite);
    ziboCardBaseImage->SetColor(ziboRef->ziboBase->baseColor);
  }
  SetButtonGroupEnabled(*selectButtonGroup, selectable, OCCUPIED_ALPHA);
  selectButtonText->SetText(selectable ? "SELECT" : "OCCUPIED");
}

void DojoZiboSelectNodeController::SelectZibo() {
  const Handle<InlineBusyTarget> busy = LobbyBusyButtonUtility::Prepare(selectButtonGroup, "...", selectButtonText);
  if (controller_ && ziboRef) controller_->SelectZibo(ziboRef->id, busy);
}

// Destroys the old rows before building new ones, so repeated calls do not pile up duplicates.
// Each handle is tested because its row may already be gone.
void DojoZiboSelectController::InitPanel() {
  for (const Handle<DojoZiboSelectNodeController>& row : rows_) {
    if (row) row->GetNode().Destroy();
  }
  rows_.clear();
  for (const Ref<Zibo>& zibo : ZiboSessionHelper::GetDefaultTeamZibos()) {
    if (!zibo) continue;
    DojoZiboSelectNodeController& row = listRoot->Spawn(BuildDojoZiboSelectNode);
    row.SetZibo(*this, zibo, !IsOccupied(*zibo));
    rows_.emplace_back(row);
  }
}

void DojoZiboSelectController::DisplayPanel() {
  PlayClick();
  LobbyUiTransitionUtility::Show(mainPanel);
}

void DojoZiboSelectController::ClosePanel() {
  PlayClick();
  HidePanel();
}

void DojoZiboSelectController::HidePanel() { LobbyUiTransitionUtility::Hide(mainPanel); }

void DojoZiboSelectController::SelectZibo(const std::string& ziboId, Handle<InlineBusyTarget> busyTarget) {
  HidePanel();
  // A spar needs only the creature's id; the busy target goes unused.
  if (mode == ModeSpar) return lobby->InitiateSparDojoSolo(ziboId);
  // Without a challenge controller an empty optional is passed, which the lobby can tell apart
  // from any real value.
  lobby->InitiateChallengeDojoSolo(ziboId, busyTarget,
                                   challenge ? std::optional(challenge->ChallengesShown()) : std::nullopt);
}

}  // namespace wendle
