// The login panel and the popups that report on a sign-in.
#include <algorithm>
#include <array>

#include "base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "login/diagnostics/debug_controller.h"
#include "login/login_controller.h"
#include "login/qr/desktop_qr_login_importer.h"
#include "login/qr/mobile_qr_login_scanner.h"
#include "session/account/sign_in_state.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

// Both the hiding of panels and the check for open popups go through this list. A new status panel
// has to be added here, or it would stay up beside the others and not hold the backdrop.
auto StatusPanels(const LoginController& login) {
  return std::array{login.connectingPanel, login.noWalletPanel,   login.errorPanel,
                    login.serverDownPanel, login.needUpdatePanel, login.maintenancePanel};
}

}  // namespace

void LoginController::DisplayLoginPanel() {
  HideAllErrorPanel();
  LobbyUiTransitionUtility::Show(loginPanel);
  RefreshCopyLoginLinkButton();
}

void LoginController::CloseLoginPanel() {
  LobbyUiTransitionUtility::Hide(loginPanel);
  HideAllErrorPanel();
}

void LoginController::DisplayConnectingPanel() {
  ShowErrorPanel(*connectingPanel);
  // Must follow ShowErrorPanel, which hides the cancel button and stops its countdown on the way.
  StartCancelLoginButtonRevealDelay();
}

void LoginController::DisplayErrorPanel() {
  // Title and text are set afresh each time, as an earlier notice may have replaced them. A caller
  // with its own wording has to write it after this method returns.
  errorTitleText->SetText(ERROR_TITLE);
  errorMessageText->SetText("Something went wrong.");
  Log::Info("DisplayErrorPanel");
  ShowErrorPanel(*errorPanel);
}

void LoginController::DisplayNoticePanel(const SignInNotice& notice) {
  DisplayErrorPanel();
  // An empty heading leaves ERROR_TITLE in place.
  if (!notice.heading.empty()) errorTitleText->SetText(notice.heading);
  errorMessageText->SetText(notice.text);
}

void LoginController::DisplayServerDownPanel() {
  Log::Info("DisplayServerDownPanel");
  ShowErrorPanel(*serverDownPanel);
}

void LoginController::DisplayMaintenancePanel(const std::string& maintenanceMsg) {
  maintenanceMsgText->SetText(maintenanceMsg);
  // As high as its lines, so that a short notice leaves no gap above the button.
  Node& message = maintenanceMsgText->GetNode();
  // The length read next depends on the text just set, so the layout has to be brought up to date
  // first.
  message.LayOutNow();
  const float lines = maintenanceMsgText->ContentLength(Axis::Y).value_or(MAINTENANCE_MESSAGE_MAX_HEIGHT);
  maintenanceMsgText->Height(std::min(lines, MAINTENANCE_MESSAGE_MAX_HEIGHT));
  ShowErrorPanel(*maintenancePanel);
}

void LoginController::CloseErrorPanel() {
  HideAllErrorPanel();
  PlayClick();
}

void LoginController::HideAllErrorPanel() {
  qrImporter->CloseSilently();
  CloseModals();
  HideErrorPanelsImmediate();
  // Hides the backdrop without asking what is open, unlike HideUnusedBackdrop, because the steps
  // above have closed the popups on it.
  LobbyUiTransitionUtility::Hide(popupMasterPanel);
  debugController->HideDebugPanel();
}

void LoginController::ShowErrorPanel(Node& panelToShow) {
  scanQrScanner->CancelScan();
  // Clears the other status panels, so one at most is up. Showing a panel that is already up also
  // passes through here, which restarts nothing but stops the cancel button's countdown.
  HideErrorPanelsImmediate();
  debugController->HideDebugPanel();
  LobbyUiTransitionUtility::ShowImmediate(panelToShow);
  LobbyUiTransitionUtility::Show(popupMasterPanel);
}

void LoginController::HideErrorPanelsImmediate() {
  HideCancelLoginButton();
  for (Node* panel : StatusPanels(*this)) LobbyUiTransitionUtility::HideImmediate(panel);
}

// The debug panel is not counted, so it does not keep the backdrop up on its own.
bool LoginController::HasActivePopupPanels() const {
  return std::ranges::any_of(StatusPanels(*this), &Node::IsActiveSelf) || copyLoginLinkModal->IsActiveSelf() ||
         scanQrScanner->IsOpen() || qrImporter->IsOpen();
}

void LoginController::HideUnusedBackdrop() {
  if (!HasActivePopupPanels()) LobbyUiTransitionUtility::Hide(popupMasterPanel);
}

void LoginController::StartCancelLoginButtonRevealDelay() {
  // Stops a countdown already running, so a new connection gets its full five seconds before the
  // button appears.
  HideCancelLoginButton();
  cancelButtonReveal_ = StartRoutine(RevealCancelLoginButton());
}

Routine LoginController::RevealCancelLoginButton() {
  co_await RealSeconds(CancelLoginButtonDelaySeconds);
  // The button only makes sense beside the connecting panel, so that panel's state is read after
  // the wait and not before.
  cancelLoginButton->SetActive(connectingPanel->IsActiveSelf());
}

void LoginController::HideCancelLoginButton() {
  // Stopping the routine matters as much as hiding the button, which would otherwise come back
  // when the wait ends.
  cancelButtonReveal_.Stop();
  cancelLoginButton->SetActive(false);
}

}  // namespace wendle
