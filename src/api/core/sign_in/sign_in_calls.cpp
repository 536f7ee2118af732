/*
 * Turns each kind of credential into a server call. The paths that end in a session build a
 * `SignInCall` from an endpoint entry and start it, and that call then fills the session and posts
 * the identify event. The wallet challenge and the mobile wallet start and poll only fetch data,
 * so they go through `Post` and leave the session alone.
 */
#include "api/core/sign_in/sign_in_calls.h"

#include <utility>

#include "api/core/sign_in/sign_in_call.h"
#include "data/records/requests/sign_in_requests.h"

namespace wendle {
namespace {

constexpr int RETIRABLE_TIMEOUT_SECONDS = 20;

// The second text is not part of the request: it becomes the `Event` of the identify event when
// the reply brings an event holder.
constexpr SignInEndpoint BY_TOKEN{"get-account-by-token", "getAccountByToken"};
constexpr SignInEndpoint BY_ACCESS_TOKEN{"get-account-by-access-token", "getAccountByAccessToken"};
constexpr SignInEndpoint BY_CODE{"get-token-account", "getTokenAccount"};
constexpr SignInEndpoint BRUMFELL_QR{"auth/brumfell-qr", "brumfellQrLogin"};
constexpr SignInEndpoint TREVANE{"auth/trevane", "trevaneLogin"};
constexpr SignInEndpoint WALLET_COMPLETE{"auth/wallet/complete", "tavrinWalletLogin"};

// A poll that fails gets a reply with the status "failed", so a caller that looks only at the
// status still sees the failure.
Ref<MobileWalletLoginPollResponseObj> BuildMobileWalletLoginPollError(const std::string& message) {
  const auto reply = Failure<MobileWalletLoginPollResponseObj>(message);
  reply->status = "failed";
  return reply;
}

constexpr Endpoint WALLET_CHALLENGE{"auth/wallet/challenge", &APIHelper::walletLoginChallengeResponse, SIGN_IN,
                                    ReadRequired};
constexpr Endpoint MOBILE_WALLET_START{"auth/wallet/mobile/start", &APIHelper::mobileWalletLoginStartResponse,
                                       SINGLE_TRY};
constexpr Endpoint MOBILE_WALLET_POLL{"auth/wallet/mobile/poll", &APIHelper::mobileWalletLoginPollResponse, SINGLE_READ,
                                      ReadRecord, BuildMobileWalletLoginPollError};

// `content` is either a `Query` or the JSON text of a record.
template <class Content>
void SignIn(const SignInEndpoint& endpoint, const Content& content, const Callback& callback) {
  Call::Start(std::make_unique<SignInCall>(endpoint, content, callback));
}

Query TokenQuery(const std::string& accessToken) { return {{"accessToken", accessToken}}; }

}  // namespace

// Returns the call without starting it. The empty callback is deliberate: a call made without one
// counts as having no caller, so it is not retired as one whose caller has gone.
std::unique_ptr<Call> MakeSessionRenewal(const std::string& accessToken) {
  auto renewal = std::make_unique<SignInCall>(BY_TOKEN, TokenQuery(accessToken), Callback());
  renewal->RenewOnly();
  return renewal;
}

void SignInCalls::GetAccountByToken(const std::string& accessToken, const Callback& callback) {
  SignIn(BY_TOKEN, TokenQuery(accessToken), callback);
}

void SignInCalls::GetAccountByTokenIfCurrent(const std::string& accessToken, const Callback& callback,
                                             std::function<bool()> isCurrent) {
  // Works on a copy, so the shorter timeout does not reach the other sign-ins by token.
  SignInEndpoint endpoint = BY_TOKEN;
  endpoint.options.timeoutSeconds = RETIRABLE_TIMEOUT_SECONDS;
  auto call = std::make_unique<SignInCall>(endpoint, TokenQuery(accessToken), callback);
  // The predicate must be in place before the start, which gives the call away.
  call->OnlyWhile(std::move(isCurrent));
  Call::Start(std::move(call));
}

void SignInCalls::GetAccountByAccessToken(const std::string& accessToken, const Callback& callback) {
  SignIn(BY_ACCESS_TOKEN, TokenQuery(accessToken), callback);
}

// Unlike the other access token calls, this one sends the token in the payload, not in the query.
void SignInCalls::GetBrumfellAccount(const std::string& accessToken, const Callback& callback) {
  SignIn(BRUMFELL_QR, WriteRecord(BrumfellQrLoginRequestObj{accessToken}), callback);
}

void SignInCalls::GetTokenAccount(const std::string& code, const Callback& callback) {
  // The path is appended as it is, so a site URL that ended in a slash would give a double slash
  // here.
  SignIn(BY_CODE, Query{{"code", code}, {"redirectUri", APIHelper::GetSiteUrl() + "/auth/callback"}}, callback);
}

void SignInCalls::GetTrevaneAccount(const std::string& idToken, const Callback& callback) {
  SignIn(TREVANE, WriteRecord(TrevaneLoginRequestObj{idToken}), callback);
}

void SignInCalls::CompleteWalletLogin(const std::string& tavrinAddress, const std::string& message,
                                      const std::string& signature, const Callback& callback) {
  SignIn(WALLET_COMPLETE, WriteRecord(WalletLoginCompleteRequestObj{tavrinAddress, message, signature}), callback);
}

void SignInCalls::GetWalletLoginChallenge(const std::string& tavrinAddress, const std::string& requestUrl,
                                          const CallbackOf<Ref<WalletLoginChallengeResponseObj>>& callback) {
  Post(WALLET_CHALLENGE, WalletLoginChallengeRequestObj{tavrinAddress, requestUrl, "/"}, callback);
}

void SignInCalls::StartMobileWalletLogin(const std::string& state,
                                         const CallbackOf<Ref<MobileWalletLoginStartResponseObj>>& callback) {
  Post(MOBILE_WALLET_START, MobileWalletLoginStartRequestObj{state}, callback);
}

// Sends a single poll. Asking again until the login is settled is up to the caller.
void SignInCalls::PollMobileWalletLogin(const std::string& sessionId, const std::string& pollToken,
                                        const CallbackOf<Ref<MobileWalletLoginPollResponseObj>>& callback) {
  Post(MOBILE_WALLET_POLL, MobileWalletLoginPollRequestObj{sessionId, pollToken}, callback);
}

}  // namespace wendle
