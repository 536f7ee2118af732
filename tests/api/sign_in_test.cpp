/*
 * Tests signing in, renewing the token and handing a session to the web, mainly by what each
 * leaves in the session. Replies are scripted in the order in which requests go out, so an extra
 * or missing request shifts the answers that follow. Several tests stop the clock while requests
 * are in flight, to retire an attempt or log out before the reply arrives. What must not happen
 * then matters as much as what must: no write, no callback or no logged code.
 */
#include "api/api_fixture.h"
#include "base/record_json.h"
#include "data/records/account/account_wallet.h"

namespace wendle {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using SignIn = ApiTest;

constexpr auto WITH_EVENT =
    R"({"resultCode": "0", "data": {}, "eventHolder": {"type": "identify", "data": {"uuid": "e"}}})";

TEST_F(SignIn, FillsTheSessionAndKeepsWhatTheReplyLacks) {
  Script({Ok(SIGNED_IN), Ok(R"({"resultCode": "0", "data": {"id": "second"}, "eventHolder": {}})")});
  // With a tracker set, an identify event would show up as a third request. The empty eventHolder
  // in the second reply must not cause one.
  session.SetTracker("tracker");
  APIHelper::GetAccountByToken("t", done);
  APIHelper::GetAccountByToken("t", done);
  Settle();
  EXPECT_EQ(http.requests.size(), 2U);
  EXPECT_TRUE(session.LoggedIn());
  // The second reply holds only an id, so the id changes while the token and session id from the
  // first reply stay.
  EXPECT_EQ(session.GetAccountWalletId(), "second");
  EXPECT_EQ(session.GetAccessToken(), "new-token");
  EXPECT_EQ(session.GetSessionId(), "new-sid");
}

TEST_F(SignIn, ARenewalKeepsTheCachedAccountUnlessTheNewOneIsWhole) {
  // The gym list is refused with code 4, the account is renewed and the list is tried again. The
  // new session id is taken each time; the account is replaced only if the reply has an
  // AccountStat object, so null keeps the old one and an empty object does not.
  const auto renew = [&](const std::string& renewed) {
    session.SetAccessToken("t");
    session.SetAccountWallet(
        ReadRecord<AccountWalletObj>(R"({"id": "old", "AccountStat": {"latestStageCleared": 7}})"));
    Script({Code("4"), Ok(renewed), Code("0")});
    APIHelper::GetGymListService(done);
    Settle();
    EXPECT_EQ(session.GetSessionId(), "new-sid");
    return session.GetAccountWalletId();
  };
  EXPECT_EQ(renew(SIGNED_IN), "old");
  EXPECT_EQ(renew(R"({"resultCode": "0", "data": {"id": "w", "AccountStat": null}, "session": {"id": "new-sid"}})"),
            "old");
  EXPECT_EQ(session.GetAccountStat()->latestStageCleared, 7);
  EXPECT_EQ(renew(R"({"resultCode": "0", "data": {"id": "w", "AccountStat": {}}, "session": {"id": "new-sid"}})"), "w");
}

// Code 2 ends other calls after one try, but a sign-in is sent three times whatever the refusal,
// and the stored token survives.
TEST_F(SignIn, TriesEveryRefusalAgainAndLeavesTheSessionAlone) {
  session.SetAccessToken("kept");
  const std::pair<HttpResponse, const char*> cases[] = {
      {Code("2"), "2 "}, {Code("4"), "4 "}, {Code("0"), "-1 Exception ["}, {Ok(""), "-1 Exception ["}};
  for (const auto& [answer, outcome] : cases) {
    Script({answer});
    APIHelper::GetBrumfellAccount("t", done);
    Settle();
    EXPECT_THAT(Sent(), testing::SizeIs(3));
    EXPECT_EQ(callbacks, 1);
    EXPECT_THAT(Outcome(api.getAccountTokenResponse), StartsWith(outcome));
  }
  EXPECT_FALSE(session.LoggedIn());
  EXPECT_EQ(session.GetAccessToken(), "kept");
}

TEST_F(SignIn, PostsTheIdentifyEventBeforeCallingBackWhenThereIsATracker) {
  Script({Ok(WITH_EVENT)});
  APIHelper::GetAccountByAccessToken("t", done);
  Settle();
  EXPECT_EQ(http.requests.size(), 1U);

  session.SetTracker("dHJhY2s=");
  Script({Ok(WITH_EVENT), Unreachable()});
  // The code is copied inside the callback, because a look after Settle could not tell whether the
  // event had finished first.
  std::string codeAtCallback;
  APIHelper::GetAccountByAccessToken("t", {this, [&] { codeAtCallback = api.sendIdentifyEventResponse->code; }});
  Settle();
  ASSERT_THAT(Sent(), ElementsAre(testing::_, "https://events.test/track"));
  EXPECT_EQ(http.requests[1].headers,
            (std::vector<HttpHeader>{{"content-type", "application/json"}, {"Authorization", "Basic dHJhY2s="}}));
  EXPECT_THAT(
      http.requests[1].body,
      StartsWith(
          R"({"events":[{"type":"identify","data":{"uuid":"e","Event":"getAccountByAccessToken","Ref":"root",)"));
  // The event fails, yet the callback still runs and the sign-in counts as a success.
  EXPECT_EQ(codeAtCallback, "ConnectionError");
  EXPECT_TRUE(api.getAccountTokenResponse->IsSuccess());
}

TEST_F(SignIn, ARetiredAttemptIsAbortedWithoutATrace) {
  struct Screen : Tracked {};
  auto screen = std::make_unique<Screen>();
  bool isCurrent = true;
  Script({Ok(SIGNED_IN)});
  // The reply is due after 5 seconds, so both attempts are still in flight when they are retired:
  // one by its condition, the other by the loss of its owner.
  http.delay = 5;
  APIHelper::GetAccountByTokenIfCurrent("t", done, [&] { return isCurrent; });
  APIHelper::GetAccountByTokenIfCurrent("t", {screen.get(), [] {}}, [&] {
    // The condition may rely on the owner, so it must not be asked once the screen is gone.
    EXPECT_TRUE(screen);
    return true;
  });
  stage.Advance(1);
  EXPECT_EQ(http.requests[0].timeoutSeconds, 20);

  isCurrent = false;
  screen.reset();
  stage.Advance(0.1);
  // Both requests are dropped within a tenth of a second, long before their replies were due.
  EXPECT_EQ(http.Pending(), 0);
  Settle();
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(api.getAccountTokenResponse || session.LoggedIn());

  APIHelper::GetAccountByTokenIfCurrent("t", done, [] { return true; });
  Settle();
  EXPECT_EQ(callbacks, 1);
  EXPECT_TRUE(session.LoggedIn());
}

TEST_F(SignIn, OrRenewalBegunBeforeALogoutWritesNothingAfterIt) {
  session.SetAccessToken("old");
  Script({Code("4"), Ok(SIGNED_IN), Ok(SIGNED_IN), Code("2")});
  http.delay = 1;
  APIHelper::GetGymListService(done);
  // The refusal arrives at 1 second and the renewal is then under way until about 2. The sign-in
  // begun at 1.5 overlaps it, so the logout at 1.6 meets both.
  stage.Advance(1.5);
  APIHelper::GetAccountByToken("old", done);
  stage.Advance(0.1);
  ASSERT_EQ(http.Pending(), 2);

  session.RemoveAccessToken();
  Settle();
  EXPECT_FALSE(session.LoggedIn() || session.GetSessionId() || session.GetAccountWallet());
  EXPECT_EQ(session.GetAccessToken(), "");
  // Both callers still hear back, although neither reply is written to the session.
  EXPECT_EQ(callbacks, 2);
  EXPECT_FALSE(api.getAccountTokenResponse->IsSuccess());
}

TEST_F(SignIn, APollAndASessionCheckAreTriedOnce) {
  session.SetAccessToken("token");
  std::string status;
  Script({Unreachable(), Code("4")});
  APIHelper::PollMobileWalletLogin(
      "s", "p", {this, [&](Ref<MobileWalletLoginPollResponseObj> reply) { status = reply->status; }});
  APIHelper::SessionCheck(done);
  Settle();
  EXPECT_EQ(http.requests.size(), 2U);
  // Even with the server unreachable, the poll hands its callback a reply, with the status failed.
  EXPECT_EQ(status, "failed");
  EXPECT_EQ(Outcome(api.sessionCheckResponse), "4 Said the server");
}

TEST_F(SignIn, AHandOffYieldsACodeOnlyOnSuccessAndNeverLogsIt) {
  std::vector<std::optional<std::string>> codes;
  Script({Ok(R"({"resultCode": "0", "code": "secret-code", "expiresAt": 9})"),
          Ok(R"({"resultCode": "2", "code": "secret"})"), Unreachable(), Ok(SIGNED_IN)});
  for (int i = 0; i < 3; ++i) {
    APIHelper::CreateWebHandoff("secret", {this, [&](std::optional<std::string> code) { codes.push_back(code); }});
  }
  APIHelper::ConsumeWebHandoff("secret-code", done);
  Settle();
  EXPECT_THAT(codes, ElementsAre("secret-code", std::nullopt, std::nullopt));
  EXPECT_TRUE(session.LoggedIn());
  // Only lengths are logged: the scripted body has 58 characters and its code 11. The posted body
  // further down has 22, which is the code plus 11 characters of JSON around it.
  EXPECT_EQ(CountLogged("[web-handoff:game-api] CreateWebHandoff success response responseCode=200 rawLength=58 "
                        "resultCode=0 resultMessage= code=len=11 expiresAt=9"),
            1);
  EXPECT_EQ(CountLogged("CreateWebHandoff connection error error=refused responseCode=0"), 1);
  EXPECT_EQ(CountLogged("ConsumeWebHandoff request url=https://api.test/game-services/auth/web-handoff/consume "
                        "code=len=11 payloadLength=22"),
            1);
  // The token and both codes contain this word, so one search covers them all.
  EXPECT_EQ(CountLogged("secret"), 0);
}

}  // namespace
}  // namespace wendle
