// The ways to a session, the check that it still stands, and the hand-off to the web store.
#include <string>
#include <utility>

#include "base/crypto.h"
#include "data/records/replies/sign_in_replies.h"
#include "data/records/requests/sign_in_requests.h"
#include "data/records/requests/tracking_event.h"
#include "devserver/endpoints/routes.h"
#include "devserver/rules/counters.h"
#include "devserver/rules/sessions.h"
#include "devserver/rules/views.h"

namespace wendle::devserver {
namespace {

// Four of these routes end in SignIn, which turns an account found by some credential into one
// kind of reply: the whole account view, its token and a session record. They differ in how they
// find the account: by one of two stored tokens, by a service token, or by redeeming a handoff
// code. CheckSession opens nothing and reports on the session named in the sid header. The wallet
// pair shares a ticket in the realm's state: start stores it and hands out its id and poll token,
// and poll reads it until it is denied or names an account, whose token it then returns.
constexpr int WALLET_LOGIN_MINUTES = 5;

// The status is a fixed 1, so call this only for a session that has just been opened or has passed
// RequireLiveSession, as both callers do.
Ref<Session> SessionRecord(const GameSession& session) {
  return MakeRef<Session>(Session{.id = session.id,
                                  .status = 1,
                                  .startDate = session.startDate,
                                  .expiryDate = session.expiryDate,
                                  .accountWalletID = session.accountId});
}

// Build, device and platform come from the request's headers, so they are what the client says of
// itself; the rest comes from the stored account. Each call makes a new uuid.
EventHolder IdentifyEventOf(const Call& call, const Account& account) {
  const UserProperties user{.accountWalletId = account.id,
                            .username = account.username,
                            .nickname = account.nickname,
                            .tavrinAddress = account.tavrinAddress};
  return {"identify", MakeRef<IdentifyEvent>(IdentifyEvent{.uuid = NewUuid(),
                                                           .user_id = account.userId,
                                                           .tavrin_address = account.tavrinAddress,
                                                           .build_version = call.request.Header("client-version"),
                                                           .device_name = call.request.Header("device-model"),
                                                           .platform_name = call.request.Header("platform-os"),
                                                           .user_properties = MakeRef<UserProperties>(user)})};
}

// A renewal replaces the client's cached account with the one sent here, so it is sent whole.
Response SignIn(Call& call, Account& account) {
  Realm& realm = call.Realm();
  // This check stands first, so that a refusal comes before the rollover, the login count and the
  // new session.
  Require(!account.tavrinAddress.empty(), "This account has no wallet.", NO_WALLET);
  RollOver(realm, account);
  CountLogin(realm, account);
  const auto session = OpenSession(realm, account, call.request.Header("sid"));
  // The view is built after RollOver, CountLogin and OpenSession, so whatever they change in the
  // account is already in the reply.
  Json reply = Json::Object({{"data", Wire(FullView(realm, account))},
                             {"token", account.accountToken},
                             {"session", Wire(SessionRecord(*session))}});
  // With an empty tracker setting the reply has no eventHolder key at all, rather than an empty
  // one.
  if (!realm.settings.client["TRACKER"].empty()) reply.Set("eventHolder", Wire(IdentifyEventOf(call, account)));
  return Success(std::move(reply));
}

Response GetAccountByToken(Call& call) {
  return SignIn(call, AccountWithToken(call.Realm(), &Account::accountToken, call.request.Query("accessToken")));
}

// Takes the same query parameter as GetAccountByToken but compares it with launcherToken, so the
// two kinds of token do not work on each other's route.
Response GetAccountByAccessToken(Call& call) {
  return SignIn(call, AccountWithToken(call.Realm(), &Account::launcherToken, call.request.Query("accessToken")));
}

// The body is read first, before the realm is taken.
Response SignInByServiceToken(Call& call) {
  // A statement of its own fixes the order: C++ does not say which argument of a call is evaluated
  // first.
  const std::string token = call.Body<BrumfellQrLoginRequestObj>().accessToken;
  return SignIn(call, AccountOfServiceToken(call.Realm(), token));
}

// A redeemed code goes through the same SignIn as a token, so an account without a wallet is
// refused here too, though only after RedeemHandoff has run.
Response ConsumeHandoff(Call& call) {
  const std::string code = call.Body<WebHandoffConsumeRequestObj>().code;
  return SignIn(call, RedeemHandoff(call.Realm(), code));
}

Response CreateHandoff(Call& call) {
  const std::string token = call.Body<WebHandoffRequestObj>().accountTokenId;
  // The token only yields an id; the handoff is issued for the account that call.Caller returns
  // for that id.
  const Account& account = call.Caller(AccountWithToken(call.Realm(), &Account::accountToken, token).id);
  const auto ticket = IssueHandoff(call.Realm(), account);
  return Success(Json::Object({{"code", ticket->id}, {"expiresAt", ticket->expiresAt}}));
}

// A refusal inside the try becomes an ordinary reply with an authState, so that the client can
// tell what to do next. Reading the body and finding the session stay outside it, so a refusal
// there is not translated.
Response CheckSession(Call& call) {
  const std::string token = call.Body<SessionCheckRequestObj>().accountTokenId;
  const auto session = FindById(call.Realm().state.sessions, call.request.Header("sid"));
  try {
    // Has to come before the owner check, which dereferences the session.
    RequireLiveSession(call.Realm(), session);
    // The token and the sid must lead to the same account; a live session with another account's
    // token does not pass.
    Require(AccountWithToken(call.Realm(), &Account::accountToken, token).id == session->accountId,
            "That is not your account.");
  } catch (const Refusal& refusal) {
    // Only an expired session asks for a renewal. Any other refusal caught here, whatever its
    // cause, asks for a full login.
    const char* authState = refusal.code == ResultCode::SESSION_EXPIRED ? "REAUTH_REQUIRED" : "LOGIN_REQUIRED";
    return JsonResponse(Wire(SessionCheckResponseObj{{refusal.code, refusal.what()}, authState}));
  }
  return Success(Json::Object({{"authState", "ACTIVE"}, {"session", Wire(SessionRecord(*session))}}));
}

Response StartWalletLogin(Call& call) {
  Require(!call.Body<MobileWalletLoginStartRequestObj>().state.empty(), "The sign-in has no state.");
  Realm& realm = call.Realm();
  const auto login = IssueTicket(realm, realm.state.walletLogins, "", WALLET_LOGIN_MINUTES);
  // The id is part of launchUrl but the poll token is not, so knowing the URL is not enough to
  // poll.
  login->pollToken = NewSecret();
  return Success(Json::Object({{"sessionId", login->id},
                               {"pollToken", login->pollToken},
                               {"launchUrl", realm.siteUrl + "/wallet?session=" + login->id},
                               {"expiresAt", login->expiresAt}}));
}

// The order of the answers matters. A ticket that is not found is reported before anything reads
// it, the poll token is compared before any state is told, and a denial wins over an account id.
Response PollWalletLogin(Call& call) {
  const auto poll = call.Body<MobileWalletLoginPollRequestObj>();
  const auto login = FindTicket(call.Realm(), call.Realm().state.walletLogins, poll.sessionId);
  // These outcomes are successful replies that carry a status, so the client can go on polling or
  // stop without handling an error. Only a wrong poll token is refused.
  const auto answer = [](const char* status, const char* message) {
    return Success(Json::Object({{"resultMessage", message}, {"status", status}}));
  };
  if (!login) return answer("expired", "The wallet sign-in has expired. Please try again.");
  Require(SecretsMatch(login->pollToken, poll.pollToken), "This is not your wallet sign-in.");
  if (login->denied) return answer("failed", "The sign-in was denied in the wallet.");
  if (login->accountId.empty()) return answer("pending", "Waiting for the wallet.");
  return Success(Json::Object(
      {{"status", "complete"}, {"accountTokenId", call.Realm().FindAccount(login->accountId)->accountToken}}));
}

}  // namespace

Routes SignInRoutes() {
  return {
      {Method::Get, "get-account-by-token", GetAccountByToken},
      {Method::Get, "get-account-by-access-token", GetAccountByAccessToken},
      {Method::Post, "auth/brumfell-qr", SignInByServiceToken},
      {Method::Post, "auth/web-handoff", CreateHandoff},
      {Method::Post, "auth/web-handoff/consume", ConsumeHandoff},
      {Method::Post, "auth/session-check", CheckSession},
      {Method::Post, "auth/wallet/mobile/start", StartWalletLogin},
      {Method::Post, "auth/wallet/mobile/poll", PollWalletLogin},
  };
}

}  // namespace wendle::devserver
