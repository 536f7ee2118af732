/*
 * Asks a yes-or-no question by storing two callbacks and showing the panel. Either button leads to
 * Answer, which hides the panel, drops both callbacks and runs the chosen one; hiding the panel
 * directly runs neither and leaves both stored.
 */
#include "widgets/popups/confirmation_controller.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {

void ConfirmationController::GetConfirmation(std::string_view textMessage, Callback callbackYes, Callback callbackNo) {
  callbackYes_ = std::move(callbackYes);
  callbackNo_ = std::move(callbackNo);
  PlayClick();
  popupText->SetText(textMessage);
  LobbyUiTransitionUtility::Show(confirmationPanel);
}

void ConfirmationController::GetConfirmation(Callback callbackYes, Callback callbackNo) {
  GetConfirmation(DEFAULT_TEXT, std::move(callbackYes), std::move(callbackNo));
}

void ConfirmationController::HideConfirmationPanel() { LobbyUiTransitionUtility::Hide(confirmationPanel); }

Node* ConfirmationController::GetGuidanceYesTarget() const {
  // The string must match the name of the handler bound to the Yes button, so renaming ConfirmYes
  // means changing it here too.
  const Button* yes = FindBoundButton(*confirmationPanel, "ConfirmYes", this);
  return yes ? &yes->GetNode() : nullptr;
}

// The pair is cleared before the call, which may store the next question's.
void ConfirmationController::Answer(Callback chosen) {
  PlayClick();
  HideConfirmationPanel();
  // `chosen` is a copy taken by value, so emptying the members does not destroy the callback about
  // to run.
  callbackYes_ = callbackNo_ = {};
  chosen();
}

}  // namespace wendle
