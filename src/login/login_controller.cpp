/*
 * Starts the sign-in scene and decides which buttons it offers. On start, a waiting notice comes
 * first, then a launcher token is used at once, and otherwise the login panel waits for the
 * player. Which buttons show follows from the launcher token and the stored access token, and the
 * QR and wallet buttons then follow the login button. While a request runs, one button is marked
 * busy, and EnableLoginInputs is the common way back from that state.
 */
#include "login/login_controller.h"

#include "base/log.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "login/command_line_util.h"
#include "login/qr/desktop_qr_login_importer.h"
#include "login/qr/mobile_qr_login_scanner.h"
#include "platform/application.h"
#include "platform/platform.h"
#include "session/zibo_session_helper.h"
#include "widgets/busy/inline_busy_target.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {

std::string LoginController::LauncherToken() { return CommandLineUtil::GetArg("-token").value_or(""); }

void LoginController::OnCreated() {
  HideCancelLoginButton();
  LobbyUiTransitionUtility::EnsureTransition(loginPanel);
  LobbyUiTransitionUtility::EnsureTransition(popupMasterPanel);
}

void LoginController::OnStart() {
  Application& application = Platform::Instance().application;
  Time::SetScale(1);
  RefreshButtons();
  application.targetFrameRate = Application::DEFAULT_FRAME_RATE;
  versionText->SetText("VERSION " + application.version);

  // The notice is consumed here, so it has to be shown now. It also takes precedence over a
  // launcher token.
  if (const auto notice = ZiboSessionHelper::ConsumeSignInNotice()) {
    // Signing in again at once would hide the notice, or only load the same lobby and fail again, round and round: the
    // player says when.
    DisplayLoginPanel();
    // Must come after DisplayLoginPanel, which hides the error panels and would take the notice
    // with them.
    DisplayNoticePanel(*notice);
  } else if (LauncherToken().empty()) {
    Log::Info("Others Identified");
    DisplayLoginPanel();
  } else {
    SignInWithLauncherToken();
  }
}

void LoginController::OnDisabled() {
  // Makes replies still on their way for a QR account token stale.
  ClearPendingQrAccountTokenLogin();
  qrImporter->CloseSilently();
}

void LoginController::Logout() {
  PlayClick();
  ZiboSessionHelper::RemoveAccessToken();
  ZiboSessionHelper::SetLoggedIn(false);
  RefreshButtons();
}

// Undoes BeginAuthButtonRequest and DisableLoginInputs together. Its refresh also closes the
// copy-link modal and, if no popup is left, the backdrop.
void LoginController::EnableLoginInputs() {
  ClearAuthButtonRequest();
  SetLoginInputsInteractable(true);
  RefreshCopyLoginLinkButton();
}

void LoginController::ClearLoginFields() {
  emailInput->SetText("");
  keyInput->SetText("");
}

void LoginController::DisplayDebugButton() { debugButton->SetActive(true); }

void LoginController::HideDebugButton() { debugButton->SetActive(false); }

void LoginController::RefreshButtons() {
  const bool hasLauncherToken = !LauncherToken().empty();
  // A launcher token outranks a stored one. With both present only the launcher button shows; with
  // just a stored token, Continue and Logout show; with neither, the login button does.
  const bool canContinue = !hasLauncherToken && !ZiboSessionHelper::GetAccessToken().empty();
  useVelderHubButton->SetActive(hasLauncherToken);
  continueButton->SetActive(canContinue);
  logoutButton->SetActive(canContinue);
  loginButton->SetActive(!hasLauncherToken && !canContinue);
  // Has to come last, as it reads the state that loginButton was given just above.
  RefreshCopyLoginLinkButton();
}

void LoginController::RefreshCopyLoginLinkButton() {
  const bool offersLogin = loginButton->GetNode().IsActiveSelf();
  uploadQrButton->SetActive(DesktopQrLoginImporter::IsSupported());
  copyLoginLinkButton->SetActive(false);
  scanQrButton->SetActive(offersLogin);
  walletButton->SetActive(offersLogin);
  // A scan must not go on once its button is gone.
  if (!offersLogin) scanQrScanner->CancelScan();
  CloseCopyLoginLinkModal();
}

void LoginController::SetLoginInputsInteractable(bool interactable) {
  for (Button* button : {loginButton, walletButton, scanQrButton, copyLoginLinkButton, uploadQrButton}) {
    button->SetInteractable(interactable);
  }
}

void LoginController::BeginAuthButtonRequest(Button& sourceButton) {
  // Resets the earlier button first, so that no more than one is busy at a time.
  ClearAuthButtonRequest();
  pendingAuthBusyTarget_ = LobbyBusyButtonUtility::Prepare(sourceButton.GetNode(), "...");
  pendingAuthBusyTarget_->SetBusy(true);
}

void LoginController::ClearAuthButtonRequest() {
  if (pendingAuthBusyTarget_) pendingAuthBusyTarget_->ResetState();
  // With the handle dropped, calling this again does nothing.
  pendingAuthBusyTarget_ = nullptr;
}

}  // namespace wendle
