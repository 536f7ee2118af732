/*
 * Shows and hides one panel through the lobby's transition; the two methods meant for buttons play
 * the click first and then make the same transition call.
 */
#include "widgets/popups/panel_controller.h"

#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {

void PanelController::DisplayPanel() {
  PlayClick();
  LobbyUiTransitionUtility::Show(panel);
}

void PanelController::ClosePanel() {
  PlayClick();
  HidePanel();
}

void PanelController::HidePanel() { LobbyUiTransitionUtility::Hide(panel); }

void PanelController::ReopenPanel() { LobbyUiTransitionUtility::Show(panel); }

}  // namespace wendle
