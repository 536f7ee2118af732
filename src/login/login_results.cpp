// What the reply to a sign-in leads to.
#include <utility>

#include "api/api_helper.h"
#include "api/core/calls/transfer.h"
#include "engine/ui/label.h"
#include "login/diagnostics/debug_controller.h"
#include "login/login_controller.h"
#include "login/sign_in_codes.h"
#include "login/web/sso_controller.h"
#include "widgets/popups/error_popup.h"
#include "widgets/transitions/transition_helper.h"

namespace wendle {

void LoginController::CheckLoginResult() {
  CloseCopyLoginLinkModal();
  const auto reply = APIHelper::Instance().getAccountTokenResponse;
  // Leaves before the inputs are enabled, as the scene is about to change.
  if (reply && reply->IsSuccess()) return EnterLobby();

  // The null test must stay first, since the other branches read the reply.
  if (!reply || reply->resultCode == SignInCode::NOT_RECOGNIZED) {
    DisplayErrorPanel();
  } else if (reply->resultCode == SignInCode::NO_WALLET) {
    DisplayNoWalletPanel();
  } else if (reply->resultCode == SignInCode::PAGE_NOT_SHOWN) {
    DisplayErrorPanel();
    // Written after DisplayErrorPanel, which puts its general text in the same label.
    errorMessageText->SetText(reply->resultMessage);
  } else {
    DisplayServerDownPanel();
  }
  EnableLoginInputs();
}

void LoginController::CheckVerifyTokenResult() {
  CloseCopyLoginLinkModal();
  if (const auto identified = APIHelper::Instance().sendIdentifyEventResponse) {
    debugController->AddLog("SendIdentify.Code: " + identified->code);
  }

  const auto reply = APIHelper::Instance().getAccountTokenResponse;
  // Both flags are copied before the calls below lower them, because the branches further down
  // depend on which path the reply belongs to.
  const bool wasQrAccountToken = pendingQrAccountTokenLogin_;
  const bool wasBrumfellToken = pendingQrBrumfellLogin_;
  ClearPendingQrAccountTokenLogin();
  ClearPendingQrBrumfellLogin();

  if (!reply) {
    FailWithErrorPanel();
  } else if (reply->IsSuccess()) {
    EnterLobby();
  } else if (wasQrAccountToken) {
    // This case is tested before the unrecognized one, so a refused QR token gets its own message
    // and does not send the player to the web page.
    DisplayQrLoginError(*reply);
    EnableLoginInputs();
  } else if (reply->resultCode == SignInCode::NOT_RECOGNIZED && !wasBrumfellToken) {
    // A stored, launcher or hand-off sign-in that is not recognized goes on to the web page. A
    // pending Brumfell token falls through to the error panel.
    ssoController->SignInSSO();
  } else {
    FailWithErrorPanel();
    errorMessageText->SetText(FailureMessage(reply));
  }
}

void LoginController::EnterLobby() {
  // Runs on a second success too; only the scene load is limited to the first, by a flag that
  // stays up.
  CloseLoginPanel();
  // Two sign-ins can be under way at once, and a second load would tear down the lobby as it starts.
  if (!std::exchange(enteringLobby_, true)) ZiboTransitionController::LoadScene(Scene::LOBBY);
}

void LoginController::FailWithErrorPanel() {
  DisplayErrorPanel();
  EnableLoginInputs();
}

void LoginController::DisplayQrLoginError(const Reply& response) {
  DisplayErrorPanel();
  const std::string& message = response.resultMessage;
  // Only an unreachable server gets its own text. Other failures ask for a new code, and the
  // message in the reply is not shown.
  errorMessageText->SetText(ClientFailureOf(message) == ClientFailure::Unreachable
                                ? UNREACHABLE
                                : "This Login QR could not be verified. Log in on your phone and generate a new QR.");
}

}  // namespace wendle
