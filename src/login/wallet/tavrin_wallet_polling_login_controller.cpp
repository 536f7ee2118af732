/*
 * Runs one wallet sign-in at a time: it requests a session, opens the launch address, polls until
 * the server gives a final status, then fetches the account. Every attempt has a number that its
 * callbacks carry along, and IsCurrent uses it to drop replies to an attempt that is over.
 * Success, failure and cancelling all end in FinishAttempt, which resets the shared state before
 * the caller's callback runs.
 */
#include "login/wallet/tavrin_wallet_polling_login_controller.h"

#include <algorithm>
#include <array>
#include <utility>

#include "api/api_helper.h"
#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "login/login_controller.h"
#include "login/sign_in_codes.h"
#include "platform/address_opener.h"
#include "platform/application.h"
#include "platform/platform.h"
#include "platform/url.h"

namespace wendle {
namespace {

constexpr const char* DEBUG_LOG_PREFIX = "[TavrinWalletPolling] ";
constexpr const char* PENDING_STATUS = "pending";
constexpr const char* COMPLETE_STATUS = "complete";
constexpr const char* FAILED_STATUS = "failed";
constexpr const char* EXPIRED_STATUS = "expired";
constexpr const char* START_FAILURE = "Unable to start Tavrin Wallet login.";
constexpr const char* NOT_OPENED = "The wallet's page could not be opened: no web browser on this computer answered.";

void Trace(const std::string& message) { Log::Info(DEBUG_LOG_PREFIX + message); }

void TraceWarning(const std::string& message) { Log::Warning(DEBUG_LOG_PREFIX + message); }

std::string Or(const std::string& text, const char* whenEmpty) { return text.empty() ? whenEmpty : text; }

// Goes by the start of the message alone: "connectionerror: timeout" lets the polling go on, while
// a refusal worded otherwise ends the attempt.
bool IsTransientPollError(const std::string& message) {
  constexpr std::array KINDS{"ConnectionError", "DataProcessingError", "ProtocolError", "Exception"};
  return std::ranges::any_of(KINDS, [&](const char* kind) { return StartsWithIgnoreCase(message, kind); });
}

// The address carries the session, so it must not cross a network in the clear.
bool OpenLaunchUrl(const std::string& launchUrl, const Callback& failed) {
  AddressOpener& opener = Platform::Instance().addressOpener;
  const auto url = Url::Parse(launchUrl);
  const bool isSafePage = url && (url->scheme == "https" || (url->IsWeb() && url->IsLoopback()));
  // Three kinds of address pass: https, a web page on this computer, and a non-web address that
  // the opener knows as a wallet's. Open comes last in the condition, so a refused address is
  // never opened.
  return (isSafePage || (url && !url->IsWeb() && opener.IsWalletAddress(launchUrl))) && opener.Open(launchUrl, failed);
}

// Writes the shared response at once, without asking whether the attempt is current. Callers must
// have checked that, or a late failure would replace the outcome of a newer attempt.
void SetLoginError(const std::string& message, const char* code = ResultCode::FAILURE) {
  APIHelper::Instance().getAccountTokenResponse =
      MakeRef<GetAccountTokenResponse>(Reply{code, Or(message, "Tavrin Wallet login failed.")});
}

}  // namespace

void TavrinWalletPollingLoginController::SignIn(const std::string& state, LoginController* ownerLoginController,
                                                Callback callbackAction) {
  // Also for an attempt that is running: the failure of another way in may have taken its panel, and its Cancel, away.
  if (ownerLoginController) {
    ownerLoginController->DisableLoginInputs();
    ownerLoginController->DisplayConnectingPanel();
  }
  // The running attempt keeps its own state and callback; the callback passed with the duplicate
  // is dropped and will not run.
  if (isLoginPending_) return Trace("Ignored duplicate wallet polling login request.");

  isLoginPending_ = true;
  pendingCallback_ = std::move(callbackAction);
  // Number and flag are set before the request goes out, so its reply finds the attempt current. A
  // first attempt gets 1 and its finish raises the count to 2, so a late reply carrying 1 no
  // longer matches, even once a second attempt runs as 3.
  const int attemptId = ++loginAttemptId_;
  AllowRunInBackground();
  Trace(Format("Starting mobile wallet polling login attempt {0}.", attemptId));
  APIHelper::StartMobileWalletLogin(state,
                                    {this, [this, attemptId](auto reply) { HandleStartResponse(attemptId, reply); }});
}

void TavrinWalletPollingLoginController::CancelLogin() {
  if (!isLoginPending_) return;
  Trace("Wallet polling login cancelled by user.");
  FinishAttempt(loginAttemptId_, false);
}

void TavrinWalletPollingLoginController::HandleStartResponse(int attemptId,
                                                             const Ref<MobileWalletLoginStartResponseObj>& response) {
  if (!IsCurrent(attemptId)) return;
  // OrEmpty lets the message be read even when there is no response; an empty message gives way to
  // the general one.
  if (!response || !response->IsSuccess())
    return FailAttempt(attemptId, Or(response.OrEmpty().resultMessage, START_FAILURE));
  if (response->sessionId.empty() || response->pollToken.empty() || response->launchUrl.empty()) {
    return FailAttempt(attemptId, "Tavrin Wallet login session is incomplete. Please try again.");
  }
  // Kept in members because each later poll needs them; FinishAttempt clears them.
  sessionId_ = response->sessionId;
  pollToken_ = response->pollToken;
  Trace("Opening Tavrin Wallet login page.");
  // The desktop may answer only later that nothing could show the page, while the polls are under way.
  const auto notShown = [this, attemptId] {
    if (!IsCurrent(attemptId)) return;
    SetLoginError(NOT_OPENED, SignInCode::PAGE_NOT_SHOWN);
    FinishAttempt(attemptId, true);
  };
  if (!OpenLaunchUrl(response->launchUrl, {this, notShown})) {
    // The notShown callback may already have ended the attempt during Open. Without this check
    // FailAttempt would replace its PAGE_NOT_SHOWN code with a general failure.
    if (IsCurrent(attemptId)) FailAttempt(attemptId, START_FAILURE);
    return;
  }
  Poll(attemptId);
}

// The next poll is sent only after this one's reply, so no session can be seen to complete twice.
void TavrinWalletPollingLoginController::Poll(int attemptId) {
  const auto answered = [this, attemptId](const Ref<MobileWalletLoginPollResponseObj>& response) {
    // The wait starts at the reply, so a reply that takes 1 second puts 3 seconds between two
    // polls. The handle is kept so that FinishAttempt can stop the wait.
    if (IsCurrent(attemptId) && !HandlePollResponse(attemptId, response)) {
      nextPoll_ = StartRoutine(PollAfterInterval(attemptId));
    }
  };
  APIHelper::PollMobileWalletLogin(sessionId_, pollToken_, {this, answered});
}

Routine TavrinWalletPollingLoginController::PollAfterInterval(int attemptId) {
  co_await RealSeconds(POLL_INTERVAL_SECONDS);
  // Needs no check of its own, since FinishAttempt stops this routine; otherwise a poll would go
  // out with the session already cleared.
  Poll(attemptId);
}

bool TavrinWalletPollingLoginController::HandlePollResponse(int attemptId,
                                                            const Ref<MobileWalletLoginPollResponseObj>& response) {
  if (!response) {
    TraceWarning("Poll returned no response. Continuing.");
    return false;
  }
  if (!response->IsSuccess() && IsTransientPollError(response->resultMessage)) {
    TraceWarning("Transient poll error: " + response->resultMessage);
    return false;
  }

  // A missing status counts as pending, and case and outer blanks do not matter. An unknown status
  // keeps the polling going as long as the response is a success.
  const std::string status = ToLower(Trim(Or(response->status, PENDING_STATUS)));
  Trace(Format("Poll result. resultCode={0}, status={1}.", Or(response->resultCode, "null"), status));
  if (status == COMPLETE_STATUS) {
    FetchAccount(attemptId, response->accountTokenId);
  } else if (status == FAILED_STATUS || status == EXPIRED_STATUS || !response->IsSuccess()) {
    FailAttempt(attemptId, Or(response->resultMessage, "Tavrin Wallet login failed. Please try again."));
  } else {
    return false;
  }
  return true;
}

// The polling is over here, but the attempt stays pending until the account arrives, so
// CancelLogin still works. IsCurrent goes along as a test for whether the result is still wanted.
void TavrinWalletPollingLoginController::FetchAccount(int attemptId, const std::string& accountTokenId) {
  if (accountTokenId.empty()) return FailAttempt(attemptId, "Wallet login completed without an account token.");
  Trace("Wallet login complete. Fetching game account token.");
  APIHelper::GetAccountByTokenIfCurrent(accountTokenId, {this, [this, attemptId] { FinishAttempt(attemptId, true); }},
                                        [this, attemptId] { return IsCurrent(attemptId); });
}

void TavrinWalletPollingLoginController::FailAttempt(int attemptId, const std::string& message) {
  // The error must be in place first, because FinishAttempt runs the callback that reads it.
  SetLoginError(message);
  FinishAttempt(attemptId, true);
}

// A second call for the same attempt does nothing, because the first one has already changed the
// flag and the number. That way the callback runs once at most.
void TavrinWalletPollingLoginController::FinishAttempt(int attemptId, bool invokeCallback) {
  if (!IsCurrent(attemptId)) return;
  isLoginPending_ = false;
  ++loginAttemptId_;
  nextPoll_.Stop();
  sessionId_.clear();
  pollToken_.clear();
  RestoreRunInBackground();
  // Moved out and called last, so the callback can start a new SignIn straight away: the state is
  // already reset, and the callback stored by the new attempt is not overwritten. After a cancel
  // it is dropped without being run.
  const Callback callback = std::exchange(pendingCallback_, {});
  if (invokeCallback) callback();
}

// The polling must go on while the wallet app is in front.
void TavrinWalletPollingLoginController::AllowRunInBackground() {
  previousRunInBackground_ = std::exchange(Platform::Instance().application.runInBackground, true);
  Trace(Format("Running in the background; the setting was {0}.", *previousRunInBackground_ ? "on" : "off"));
}

void TavrinWalletPollingLoginController::RestoreRunInBackground() {
  // Emptying the stored value makes a repeated call harmless: when OnDestroyed follows a finished
  // attempt, it leaves alone whatever the setting has become since.
  const auto previous = std::exchange(previousRunInBackground_, std::nullopt);
  if (!previous) return;
  Platform::Instance().application.runInBackground = *previous;
  Trace(Format("Running in the background is {0} again.", *previous ? "on" : "off"));
}

}  // namespace wendle
