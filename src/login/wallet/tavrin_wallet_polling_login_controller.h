// Signs in through the wallet app: brings the app up, and asks the server until the player has answered there.
#pragma once

#include <optional>
#include <string>

#include "base/callback.h"
#include "base/ref.h"
#include "engine/nodes/component.h"

namespace wendle {

class LoginController;
struct MobileWalletLoginPollResponseObj;
struct MobileWalletLoginStartResponseObj;

class TavrinWalletPollingLoginController final : public Component {
 public:
  static constexpr float POLL_INTERVAL_SECONDS = 2;

  // The callback finds the outcome in `APIHelper::getAccountTokenResponse`.
  void SignIn(const std::string& state, LoginController* ownerLoginController, Callback callbackAction);

  // The callback does not run, and no reply that is still to come has any effect.
  void CancelLogin();

  bool IsLoginPending() const { return isLoginPending_; }

 private:
  void OnDestroyed() override { RestoreRunInBackground(); }

  bool IsCurrent(int attemptId) const { return isLoginPending_ && attemptId == loginAttemptId_; }
  void HandleStartResponse(int attemptId, const Ref<MobileWalletLoginStartResponseObj>& response);
  void Poll(int attemptId);
  Routine PollAfterInterval(int attemptId);
  // True when the polling is over.
  bool HandlePollResponse(int attemptId, const Ref<MobileWalletLoginPollResponseObj>& response);
  void FetchAccount(int attemptId, const std::string& accountTokenId);
  void FailAttempt(int attemptId, const std::string& message);
  void FinishAttempt(int attemptId, bool invokeCallback);
  void AllowRunInBackground();
  void RestoreRunInBackground();

  bool isLoginPending_ = false;
  int loginAttemptId_ = 0;  // Rises at every start and finish.
  std::string sessionId_;
  std::string pollToken_;
  RoutineHandle nextPoll_;
  Callback pendingCallback_;
  std::optional<bool> previousRunInBackground_;
};

}  // namespace wendle
