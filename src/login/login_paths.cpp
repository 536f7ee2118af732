// The ways in, and the gate that all but the wallet's pass through.
#include <utility>

#include "api/api_helper.h"
#include "base/numbers.h"
#include "base/text.h"
#include "login/login_controller.h"
#include "login/web/sso_controller.h"
#include "platform/application.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "session/zibo_session_helper.h"
#include "widgets/theme/theme.h"

namespace wendle {

// Works on the reply that ListSettings has left in APIHelper, so it belongs in a callback of that
// call. On refusal it has shown a panel and enabled the inputs, and the caller need only return.
// On success it leaves the inputs as they were.
bool LoginController::PassesSettingsGate() {
  const auto reply = APIHelper::Instance().listSettingsResponse;
  const bool answered = reply && reply->IsSuccess();
  // The settings are stored before the helper is asked about version and maintenance below.
  if (answered) ZiboSessionHelper::SetClientSettings(reply->data.OrEmpty().listClientSettings);

  if (!answered) {
    // A missing reply and a failed one are treated alike. After that an outdated client comes
    // before maintenance: if both hold, the player sees the update panel.
    DisplayServerDownPanel();
  } else if (ZiboSessionHelper::IsClientOutdated()) {
    DisplayNeedUpdatePanel();
  } else if (ZiboSessionHelper::IsUnderMaintenance()) {
    DisplayMaintenancePanel(ZiboSessionHelper::GetMaintenanceMessage());
  } else {
    return true;
  }
  EnableLoginInputs();
  return false;
}

void LoginController::ListSettingsThen(void (LoginController::*next)()) { APIHelper::ListSettings({this, next}); }

void LoginController::BeginConnecting(Button& sourceButton) {
  BeginAuthButtonRequest(sourceButton);
  DisableLoginInputs();
  DisplayConnectingPanel();
}

void LoginController::CancelLogin() {
  PlayClick();
  // Raises the attempt number, so a reply that arrives later for a QR account token is ignored.
  ClearPendingQrAccountTokenLogin();
  ssoController->CancelLogin();
  EnableLoginInputs();
  DisplayLoginPanel();
}

// The web page and the wallet app.

void LoginController::SignInSSO() {
  PlayClick();
  CloseModals();
  BeginAuthButtonRequest(*loginButton);
  ListSettingsThen(&LoginController::CheckListSettingsAndLogin);
}

void LoginController::CheckListSettingsAndLogin() {
  if (PassesSettingsGate()) InitiateLogin();
}

void LoginController::InitiateLogin() {
  ssoController->SignInSSO();
  // The inputs come back as soon as the web sign-in is handed over, without waiting for its
  // result.
  EnableLoginInputs();
}

void LoginController::InitiateTavrinWalletLogin() {
  ssoController->SignInTavrinWallet({this, &LoginController::CheckLoginResult});
}

// The stored token.

void LoginController::Continue() {
  PlayClick();
  CloseModals();
  BeginConnecting(*continueButton);
  ListSettingsThen(&LoginController::CheckListSettingsAndContinue);
}

void LoginController::CheckListSettingsAndContinue() {
  // The pending flag must go down on refusal, or BeginQrAccountTokenLogin would turn away every
  // later scan.
  if (!PassesSettingsGate()) return ClearPendingQrAccountTokenLogin();
  ContinueSession();
  // A QR attempt keeps the inputs disabled until CheckVerifyTokenResult has dealt with the reply.
  if (!pendingQrAccountTokenLogin_) EnableLoginInputs();
}

// Tries the sources in order: a scanned account token, then the stored token, then the web page if
// there is neither. Continue and the QR path share it, and the pending flag tells them apart.
void LoginController::ContinueSession() {
  const Callback verified(this, &LoginController::CheckVerifyTokenResult);
  if (pendingQrAccountTokenLogin_) {
    // Takes the token out of the member but leaves the flag up, because both the check passed here
    // and CheckVerifyTokenResult still need it. The attempt number is captured by value, so it
    // keeps naming this attempt when the member moves on.
    APIHelper::GetAccountByTokenIfCurrent(
        std::exchange(pendingQrAccountToken_, {}), verified,
        [this, attempt = qrAccountAttempt_] { return IsQrAccountAttemptCurrent(attempt); });
  } else if (const std::string token = ZiboSessionHelper::GetAccessToken(); !token.empty()) {
    APIHelper::GetAccountByToken(token, verified);
  } else {
    ssoController->SignInSSO();
  }
}

// The launcher's token.

void LoginController::SignInWithLauncherToken() {
  // BeginConnecting is not used, as no button was pressed that could be marked busy.
  DisableLoginInputs();
  DisplayConnectingPanel();
  ListSettingsThen(&LoginController::CheckListSettingsAndUseVelderHubSession);
}

void LoginController::UseVelderHub() {
  PlayClick();
  CloseModals();
  BeginAuthButtonRequest(*useVelderHubButton);
  ListSettingsThen(&LoginController::CheckListSettingsAndUseVelderHubSession);
}

void LoginController::CheckListSettingsAndUseVelderHubSession() {
  if (!PassesSettingsGate()) return;
  UseVelderHubSession();
  EnableLoginInputs();
}

void LoginController::UseVelderHubSession() {
  const std::string token = LauncherToken();
  // The token is read anew once the settings are in. Without one, the web page takes over.
  if (token.empty()) return ssoController->SignInSSO();
  APIHelper::GetAccountByAccessToken(token, {this, &LoginController::CheckVerifyTokenResult});
}

// A QR code that holds an account token.

void LoginController::CompleteQrAccountToken(const std::string& accessToken) {
  if (accessToken.empty()) return FailWithErrorPanel();
  BeginQrAccountTokenLogin(accessToken, *scanQrButton);
}

void LoginController::BeginQrAccountTokenLogin(const std::string& accessToken, Button& sourceButton) {
  // A second code is ignored while one is being checked. CancelLogin or the end of the attempt
  // opens the way again.
  if (pendingQrAccountTokenLogin_) return;
  // Ends a web or wallet sign-in that may be under way before this one begins.
  ssoController->CancelLogin();
  pendingQrAccountTokenLogin_ = true;
  pendingQrAccountToken_ = Trim(accessToken);
  BeginConnecting(sourceButton);
  // The number is raised before it is captured. If it stood at 4, this attempt is 5; a cancel
  // makes the member 6, and the late reply, still carrying 5, is dropped.
  const auto next = [this, attempt = ++qrAccountAttempt_] {
    if (IsQrAccountAttemptCurrent(attempt)) CheckListSettingsAndContinue();
  };
  APIHelper::ListSettings({this, next});
}

// The number alone is not enough: the component must also be enabled and the attempt still
// pending.
bool LoginController::IsQrAccountAttemptCurrent(int attempt) const {
  return IsActiveAndEnabled() && pendingQrAccountTokenLogin_ && attempt == qrAccountAttempt_;
}

void LoginController::ClearPendingQrAccountTokenLogin() {
  pendingQrAccountToken_.clear();
  pendingQrAccountTokenLogin_ = false;
  ++qrAccountAttempt_;
}

// A QR code that holds a hand-off code.

void LoginController::CompleteQrHandoffCode(const std::string& handoffCode) {
  if (handoffCode.empty()) return FailWithErrorPanel();
  // Kept in a member because the callback that needs it takes no arguments.
  pendingQrHandoffCode_ = Trim(handoffCode);
  BeginConnecting(*scanQrButton);
  ListSettingsThen(&LoginController::CheckListSettingsAndConsumeQrHandoff);
}

void LoginController::CheckListSettingsAndConsumeQrHandoff() {
  // Taken out before the gate, so a refused attempt leaves no code behind.
  const std::string code = std::exchange(pendingQrHandoffCode_, {});
  if (!PassesSettingsGate()) return;
  // Trimming can empty a code that passed the first check, such as one made of blanks.
  if (code.empty()) return FailWithErrorPanel();
  APIHelper::ConsumeWebHandoff(code, {this, &LoginController::CheckVerifyTokenResult});
}

// A QR code that holds an access token of the account service.

void LoginController::CompleteQrBrumfellAccessToken(const std::string& accessToken) {
  if (accessToken.empty()) return FailWithErrorPanel();
  pendingQrBrumfellAccessToken_ = Trim(accessToken);
  BeginConnecting(*scanQrButton);
  ListSettingsThen(&LoginController::CheckListSettingsAndCompleteQrBrumfellAccessToken);
}

void LoginController::CheckListSettingsAndCompleteQrBrumfellAccessToken() {
  const std::string token = pendingQrBrumfellAccessToken_;
  // Clears the member before the gate for the same reason as with the hand-off code. It also
  // lowers the flag, which is why the flag is raised only further down, just before the request.
  ClearPendingQrBrumfellLogin();
  if (!PassesSettingsGate()) return;
  if (token.empty()) return FailWithErrorPanel();
  // Tells CheckVerifyTokenResult not to answer an unrecognized token by opening the web page.
  pendingQrBrumfellLogin_ = true;
  APIHelper::GetBrumfellAccount(token, {this, &LoginController::CheckVerifyTokenResult});
}

void LoginController::ClearPendingQrBrumfellLogin() {
  pendingQrBrumfellAccessToken_.clear();
  pendingQrBrumfellLogin_ = false;
}

}  // namespace wendle
