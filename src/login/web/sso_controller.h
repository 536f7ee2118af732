// The web sign-in: opens the site's page, and takes its answer from the in-app browser or from a deep link.
#pragma once

#include <string>

#include "base/callback.h"
#include "engine/nodes/component.h"
#include "login/web/pending_auth.h"

namespace wendle {

class LoginController;
class QueryParameters;
class TavrinWalletPollingLoginController;

class SSOController final : public Component {
 public:
  LoginController* loginController = nullptr;

  // The outcome goes to `LoginController::CheckLoginResult`.
  void SignInSSO();
  void SignInTavrinWallet(Callback callbackAction) { StartWalletPollingLogin(std::move(callbackAction)); }
  void CancelLogin();

  // True when the message was meant for the sign-in, even if it was then rejected.
  bool HandleInAppBrowserBridgeMessage(const std::string& message, const std::string& pageAddress);

  // True when the address was the answer to the pending sign-in.
  bool TryHandleInAppBrowserAuthUrl(const std::string& url);
  void HandleAuthUrl(const std::string& url);

 private:
  void OnEnabled() override;
  void OnUpdate() override;
  void OnDestroyed() override;

  void BeginPendingAuth();
  void RestorePendingMobileAuthStateIfNeeded();
  void ClearPendingDesktopAuthSession();
  void HandleMobileDeepLinkActivated(const std::string& deepLink);
  bool IsExpectedAuthState(const QueryParameters& parameters) const;
  void HandleAuthResponse(const QueryParameters& parameters);
  void ReportResult();

  void HandleExternalAuthBridgeMessage(const std::string& address);
  void HandleWalletPollingBridgeMessage(const std::string& address);
  Routine OpenExternalAuthUrlAfterBrowserClose(std::string launchUrl);
  Routine StartWalletPollingLoginAfterBrowserClose();
  void StartWalletPollingLogin(Callback callbackAction);
  TavrinWalletPollingLoginController& WalletPolling();

  PendingAuth pending_;
  bool authResponseHandled_ = false;
  int authAttemptVersion_ = 0;  // Rises at every start and end, which silences the replies of an older attempt.
  std::string launchLink_;      // Waits for the first update, when the scene is ready to show its outcome.
  RoutineHandle afterBrowserClose_;
};

}  // namespace wendle
