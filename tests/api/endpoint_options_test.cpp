/*
 * Plays scripted server answers to API calls and checks how many requests went out, how often the
 * callback ran and what outcome was left. Check takes a table of answers and plays them one at a
 * time; tests that depend on a sequence script it themselves. The last scripted answer also serves
 * any further request, so one entry is enough to see three tries. An outcome reads as a code
 * followed by a message, and much of the testing is about which answers end a call and which are
 * tried again.
 */
#include "api/api_fixture.h"
#include "api/boss_raid_api.h"
#include "data/rules/zibo_formula_helper.h"

namespace wendle {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class Options : public ApiTest {
 protected:
  struct Case {
    HttpResponse answer;
    std::size_t tries;
    std::string outcome;  // how it begins
  };

  // Makes the call once for each case. A token is stored, so an unexpected renewal shows among the tries.
  template <class Response>
  void Check(const std::function<void()>& call, const Ref<Response>& field, const std::vector<Case>& cases) {
    session.SetAccessToken("token");
    // Every case expects exactly one callback and its own number of requests, so both counts have
    // to start afresh between cases.
    for (const auto& [answer, tries, outcome] : cases) {
      Script({answer});
      call();
      Settle();
      EXPECT_EQ(http.requests.size(), tries) << outcome;
      EXPECT_EQ(callbacks, 1) << outcome;
      // The field is a reference to the caller's Ref, so it is read as the call left it; a copy
      // would still hold the response from before.
      EXPECT_THAT(Outcome(field), StartsWith(outcome));
    }
  }
};

// The payload decides, not the code: code 0 without the lists is tried three times and ends as -1,
// while code 1 with both lists is reported as 0 Success.
TEST_F(Options, SettingsSucceedByTheirPayloadAndReachTheSession) {
  const ZiboFormulaHelper formula;
  // Both start with a value to tell the two rules apart: TRACKER is listed in the reply and gets
  // replaced, the SSO client is not listed and stays.
  session.SetTracker("earlier");
  session.SetSSOClient("earlier");
  Check([&] { APIHelper::ListSettings(done); }, api.listSettingsResponse,
        {
            {Code("4"), 1, "4 Said the server"},
            {Code("0"), 3, "-1 Exception ["},
            {Unreachable(), 3, "-1 ConnectionError [refused]"},
            {Ok(R"({"resultCode": "1", "data": {
        "listClientSettings": {"items": [{"name": "TRACKER", "value": ""}, {"name": "AUTH_URL", "value": "url"}]},
        "listFormulaFactors": {"items": [{"name": "MAX_SKILL_LEVEL", "value": "9"}]}}})"),
             1, "0 Success"},
        });
  EXPECT_EQ(http.requests[0].timeoutSeconds, 20);
  EXPECT_THAT((std::array{session.GetTracker(), session.GetSSOClient(), session.GetAuthUrl()}),
              ElementsAre("", "earlier", "url"));
  EXPECT_EQ(ZiboFormulaHelper::GetMaxSkillLevel(), 9);
}

TEST_F(Options, TheCatalogueReportsProgressAndMayTakeLongerThanTheAccount) {
  Check([&] { APIHelper::GetAll(done); }, api.getAllResponse,
        {{Code("2"), 1, "2 Said the server"}, {Ok(""), 3, "-1 Exception ["}});

  std::vector<float> shares;
  Script({Ok(R"({"data": {}})")});
  http.delay = 40;
  APIHelper::GetAll(done, {this, [&](float share) { shares.push_back(share); }});
  APIHelper::GetAccountWallet("w", true, {});
  // Both calls face the same 40 second delay. At 41 seconds the catalogue has its answer, but the
  // wallet has already ended in a connection error.
  stage.Advance(41);
  EXPECT_EQ(Outcome(api.getAllResponse), "0 Success");
  EXPECT_EQ(Outcome(api.getAccountWalletResponseWrapper), "1 ConnectionError");
  // Stops before the index below could run past an empty list. With 2400 shares, entry 1200 must
  // lie near 0.5, so progress has to rise evenly instead of jumping at the end.
  ASSERT_GT(shares.size(), 1000U);
  EXPECT_NEAR(shares[shares.size() / 2], 0.5, 0.01);
}

// Code 4 leads to a renewal and a second try, whose code 2 is final: three requests. The wrapper
// still says Success because the transfer worked; the refusal is found only in the inner response.
TEST_F(Options, AWrapperReportsTheTransferAndRenewsOnTheInnerCode) {
  session.SetAccessToken("token");
  Script({Code("4"), Ok(SIGNED_IN), Code("2")});
  APIHelper::GetAccountItems("w", done);
  Settle();
  EXPECT_EQ(http.requests.size(), 3U);
  EXPECT_EQ(Outcome(api.getAccountItemsResponseWrapper), "0 Success");
  EXPECT_EQ(Outcome(api.getAccountItemsResponseWrapper->response), "2 Said the server");
}

// An empty body is an error at once for battles, an error after three tries for leaderboards and a
// success for freebies. Leaderboards also accept code 4, and a missing session id fails without a
// request but still calls back.
TEST_F(Options, AnEmptyAnswerMeansSomethingElseToEachFamily) {
  Check([&] { APIHelper::InitiateBattle({}, done); }, api.initiateBattleResponse,
        {{Ok(""), 1, "1 Exception ["}, {Code("2"), 1, "2 Said the server"}});
  Check([&] { APIHelper::GetLeaderboard(done, "w"); }, api.getLeaderboardResponse,
        {{Ok(""), 3, "-1 Exception ["}, {Code("4"), 1, "0 Success"}});
  Check([&] { APIHelper::GetHunterLeaderboard(done, "w", true); }, api.getHunterLeaderboardResponse,
        {{Ok(""), 3, "-1 Exception [Empty Hunter leaderboard response]"}});
  Check([&] { APIHelper::GetEligibleFreebies("sid", done); }, api.weeklyFreebieEligibilityResponse,
        {{Ok(""), 1, "0 Success"}, {Code("5"), 3, "5 Said the server"}});
  Check([&] { APIHelper::GetEligibleFreebies("", done); }, api.weeklyFreebieEligibilityResponse,
        {{Ok(""), 0, "1 Missing session id"}});
  Check([&] { APIHelper::RefreshBossRaidBoard("w", done); }, api.refreshBossRaidBoardResponse,
        {{Ok(""), 1, "1 EmptyResponse"}});
  EXPECT_EQ(BossRaidApiProvider::Current().BoardResponse(), api.refreshBossRaidBoardResponse);
}

// The id from a start reply is kept in the session and sent with the next start. An unreachable
// server leaves it pending after three tries; any answer to the end, even refusal code 2, clears
// it.
TEST_F(Options, ATransactionStaysPendingUntilAnEndIsAnswered) {
  const auto start = [&](const std::string& returnedId) {
    Script({Ok(R"({"data": {"transactionId": ")" + returnedId + R"("}})")});
    APIHelper::InitiateArena({{"w"}}, done);
    Settle();
    return http.requests.at(0).body;
  };
  EXPECT_EQ(start("t1"), R"({"data":{"accountWalletId":"w","transactionId":""}})");
  EXPECT_EQ(start(""), R"({"data":{"accountWalletId":"w","transactionId":"t1"}})");

  Check([&] { APIHelper::EndArena({}, done); }, api.endArenaResponse, {{Unreachable(), 3, "-1"}});
  EXPECT_EQ(session.GetTransactionId(), "t1");
  Check([&] { APIHelper::EndArena({}, done); }, api.endArenaResponse, {{Code("2"), 1, "2"}});
  EXPECT_EQ(session.GetTransactionId(), "");
}

TEST_F(Options, TheClassKeyIsRewrittenAsPlainText) {
  Script({Ok(R"({"data": [{"class":"Beast"}, {"class" :"Bug"}]})")});
  APIHelper::GetZiboListService("w", done);
  Settle();
  EXPECT_EQ(api.getZiboListResponse->data.at(0)->type, "Beast");
  // Only the exact text with the colon right after the key is rewritten. The space before the
  // second colon prevents the match, so that type stays empty.
  EXPECT_EQ(api.getZiboListResponse->data.at(1)->type, "");
}

// Code 5 makes the collection for b go out twice, and the quest read waits until that second try
// is answered.
TEST_F(Options, BackgroundReadsWaitForEveryCollectAll) {
  Script({Code("0"), Code("5"), Code("0")});
  APIHelper::CollectAllGymEarning("a", {});
  APIHelper::CollectAllGymEarning("b", {});
  APIHelper::GetProgressionQuests("c", done);
  Settle();
  EXPECT_THAT(Sent(),
              ElementsAre("collect-all-gym-earning?accountWalletId=a", "collect-all-gym-earning?accountWalletId=b",
                          "collect-all-gym-earning?accountWalletId=b", "quest/progression/quests?campaignId=c"));
  EXPECT_EQ(callbacks, 1);
}

TEST_F(Options, CollectingAllMailKeepsTheBodyOfAnErrorStatus) {
  Check([&] { APIHelper::CollectAllMail("w", done); }, api.collectAllMailResponse,
        {
            {HttpResponse::Answered(400, R"({"resultCode": "4", "resultMessage": "No"})", {{"event-count", "x"}}), 3,
             "4 No"},
            {HttpResponse::Answered(400, "<html>"), 3, "-1 ProtocolError ["},
        });
}

// A lost or unreadable reply may hide an extraction that was carried out, so it is reported as
// unconfirmed instead of being sent again.
TEST_F(Options, AnExtractionIsNeverSentTwice) {
  Ref<ExtractMorphPartResponse> received;
  const auto extract = [&] {
    APIHelper::ExtractMorphPart({}, {this, [&](Ref<ExtractMorphPartResponse> reply) {
                                       received = reply;
                                       done();
                                     }});
  };
  const std::string unconfirmed =
      "-1 Unable to confirm extraction. Refresh your account or log in again to see the result.";
  Check(extract, received,
        {{Unreachable(), 1, unconfirmed},
         {Ok(""), 1, unconfirmed},
         {HttpResponse::Answered(200, "{}", {{"event-count", "x"}}), 1, unconfirmed}});

  // Code 4 is a definite refusal and is passed on as it is. The account is still renewed, but the
  // extraction does not follow it a second time.
  Script({Code("4"), Ok(SIGNED_IN)});
  extract();
  Settle();
  EXPECT_THAT(Sent(), ElementsAre("extract-morph-part", "get-account-by-token?accessToken=token"));
  EXPECT_EQ(http.requests[0].timeoutSeconds, 30);
  EXPECT_EQ(Outcome(received), "4 Said the server");
}

}  // namespace
}  // namespace wendle
