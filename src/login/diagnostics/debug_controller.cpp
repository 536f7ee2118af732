/*
 * Fades nothing itself: it leaves showing and hiding to the transition utility and copies the
 * whole log into the label on each update.
 */
#include "login/diagnostics/debug_controller.h"

#include "engine/ui/label.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {

void DebugController::DisplayDebugPanel() { LobbyUiTransitionUtility::Show(root); }

void DebugController::HideDebugPanel() { LobbyUiTransitionUtility::Hide(root); }

void DebugController::OnUpdate() { logText->SetLiteralText(logs); }

}  // namespace wendle
