/*
 * Checks how API calls behave between the request and the callback: headers, retries, session
 * renewal, large replies read off the frames, encrypted reports, pictures and logging. Most tests
 * script the server's answers, start a call, advance virtual time with Settle and then compare the
 * requests sent, the stored reply and the count of callbacks. Script clears requests and callbacks
 * but not the log, so tests that count lines over several cases subtract what was there before.
 */
#include <future>

#include "api/api_fixture.h"
#include "api/boss_raid_api.h"
#include "api/core/result_encryption.h"
#include "base/crypto.h"
#include "base/encoding.h"
#include "engine/drawing/picture_library.h"
#include "engine/routines/off_frame.h"
#include "platform/image_codec.h"

namespace wendle {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using CallEngine = ApiTest;

TEST_F(CallEngine, SendsTheDeviceAndTheSessionAndKeepsTheEventCounters) {
  // The two names differ in case from those asked for below, so the lookup must not depend on it.
  Script({HttpResponse::Answered(200, "{}", {{"Last-Event", "e7"}, {"event-count", "7"}}), Code("0")});
  APIHelper::GetTeamList("w", done);
  Settle();
  // Before any sign-in or answer, the request carries no session, user or last event, and its
  // event count is zero.
  EXPECT_EQ(http.requests[0].headers, (std::vector<HttpHeader>{{"content-type", "application/json"},
                                                               {"Accept", "application/json"},
                                                               {"platform-os", "Test OS"},
                                                               {"device-model", "Test Model"},
                                                               {"client-type", "Desktop"},
                                                               {"client-version", "1"},
                                                               {"event-count", "0"}}));

  session.SetSessionId("");
  // The line break in this user id would start a header of its own, so the whole header has to
  // stay away.
  session.SetAccountWallet(MakeRef<AccountWalletObj>(AccountWalletObj{.userId = "u\r\nx-admin: 1"}));
  APIHelper::GetTeamList("w", done);
  // No time needs to pass before looking, because the request goes out within the call. An empty
  // session id is still sent, as an empty header.
  EXPECT_EQ(Header(1, "sid"), "");
  EXPECT_EQ(Header(1, "last-event"), "e7");
  EXPECT_EQ(Header(1, "event-count"), "7");
  EXPECT_EQ(Header(1, "user-id"), std::nullopt);
}

// One answer is repeated for each try, so the number of requests shows whether the client took it
// as final. A plain refusal or an empty body ends the call after one; a lost, failed or unreadable
// answer is tried three times. The outcome is compared by its start, since the parser's own
// wording may follow.
TEST_F(CallEngine, TriesAgainOnlyWhenNoUsableAnswerCame) {
  const struct {
    HttpResponse answer;
    std::size_t tries;
    const char* outcome;
  } cases[] = {
      {Code("1"), 1, "1 Said the server"},
      {Code("5"), 1, "5 Said the server"},
      {Ok(""), 1, "absent"},
      {Code("4"), 3, "4 Said the server"},  // there is no token to renew with
      {Unreachable(), 3, "-1 ConnectionError"},
      {HttpResponse::Answered(500, R"({"resultCode": "0"})"), 3, "-1 ProtocolError ["},
      {HttpResponse::Failed(HttpOutcome::DataProcessingError, "garbled"), 3, "-1 DataProcessingError [garbled]"},
      {Ok("<html>"), 3, "-1 Exception ["},
      {HttpResponse::Answered(200, "{}", {{"event-count", "many"}}), 3, "-1 Exception ["},
      {Ok(R"({"resultCode":"0","resultMessage":1.5e400})"), 3, "-1 Exception [JSON parse error"},
      {Ok(R"({"resultCode":"0","resultMessage":{}})"), 3, "-1 Exception [The value of resultMessage does not fit"},
  };
  for (const auto& [answer, tries, outcome] : cases) {
    Script({answer});
    APIHelper::GetTeamList("w", done);
    Settle();
    EXPECT_EQ(http.requests.size(), tries) << outcome;
    // However many tries were made, the caller hears once.
    EXPECT_EQ(callbacks, 1) << outcome;
    EXPECT_THAT(Outcome(api.getTeamListResponse), StartsWith(outcome));
  }
}

// The log names the endpoint and the field that the reply could not hold, and neither the query nor the value.
TEST_F(CallEngine, SaysInTheLogWhyAReplyCouldNotBeRead) {
  // The amount holds text that its field cannot take, and both the value and the token are words
  // that can be searched for in the log.
  Script({Ok(R"({"resultCode":"0","data":{"gemAmount":"secret-value"}})")});
  APIHelper::GetAccountByAccessToken("secret-token", done);
  Settle();
  // At least one line, as each try that cannot be read may write its own.
  EXPECT_GE(CountLogged("get-account-by-access-token could not be read: The value of data.gemAmount does not fit"), 1);
  EXPECT_EQ(CountLogged("secret-token") + CountLogged("secret-value"), 0);
}

// After a try that went unanswered, a refusal may be the server's answer to a repeat of what it did: neither it nor the
// lost reply may be read as a plain refusal. A try that is answered before any was lost is what it says.
TEST_F(CallEngine, MarksAnOutcomeThatMayHideAChangeAsUnanswered) {
  // After a lost try, 1 and 7 become -1 but keep the server's message, while 0 and 5 keep their
  // code.
  const struct {
    std::deque<HttpResponse> answers;
    const char* outcome;
  } cases[] = {
      {{Unreachable(), Code("1")}, "-1 Said the server"},
      {{Ok("<html>"), Code("7")}, "-1 Said the server"},
      {{Unreachable(), Code("0")}, "0 "},
      {{Unreachable(), Code("5")}, "5 Said the server"},
      {{Code("1")}, "1 Said the server"},
  };
  for (const auto& [answers, outcome] : cases) {
    Script(answers);
    APIHelper::GetTeamList("w", done);
    Settle();
    EXPECT_EQ(callbacks, 1) << outcome;
    EXPECT_THAT(Outcome(api.getTeamListResponse), StartsWith(outcome));
  }
}

// A change sent under its request id is settled by the server's answer to it, whatever was lost before: the log's one
// line says what was lost and what that answer showed, and a plain answer writes none.
TEST_F(CallEngine, TellsInOneLineWhatTheAnswerUnderTheRequestIdShowedAfterALoss) {
  // A null line stands for a call that should log nothing. With one scripted answer the check
  // under the request id gets the same answer as the tries before it; the last case needs two, a
  // success first and then silence.
  const struct {
    std::deque<HttpResponse> answers;
    const char* line;
  } cases[] = {
      {{Code("1")}, nullptr},
      {{Unreachable(), Code("1")},
       "claim-boss-raid-reward: a try went unanswered, and the next was refused; the answer under the same request id "
       "was refused"},
      {{Unreachable()},
       "claim-boss-raid-reward: no answer came; the answer under the same request id went unanswered, and the change "
       "stays unchecked"},
      {{Code("0"), Unreachable()},
       "claim-boss-raid-reward: the yes came without its record; the answer under the same request id went unanswered, "
       "and the change stays unchecked"},
  };
  for (const auto& [answers, line] : cases) {
    // The log grows from case to case, so just the difference belongs to this one. The first count
    // catches extra lines, the second checks the wording.
    const int linesBefore = CountLogged("claim-boss-raid-reward: ");
    const int sameBefore = line ? CountLogged(line) : 0;
    Script(answers);
    BossRaidApiProvider::Current().Claim(BossRaidDetailRequest("w", "raid-1"), done);
    Settle();
    EXPECT_EQ(callbacks, 1);
    // A failure prints the number of requests, which tells how far the call got.
    EXPECT_EQ(CountLogged("claim-boss-raid-reward: ") - linesBefore, line ? 1 : 0) << Sent().size();
    if (line) {
      EXPECT_EQ(CountLogged(line) - sameBefore, 1) << line;
    }
  }
}

// A list of `count` rows that name nothing else, as a body of over a megabyte: one that is read away from the frames.
std::string LargeList(std::string_view before, std::string_view after, int count = 80'000) {
  // Row 0 has no comma before it. From row 10000 on, a row takes 19 bytes, so 80,000 rows come to
  // about 1.5 million bytes, enough to be read off the frames.
  std::string body(before);
  for (int row = 0; row < count; ++row)
    body += (row ? R"(,{"id":"row-)" : R"({"id":"row-)") + std::to_string(row) + R"("})";
  return body + std::string(after);
}

// The market's listings are read on another thread, and the frame takes them whole with what the reader logged; a
// small reply that came after them is taken after them.
TEST_F(CallEngine, TakesALargeReplyReadAwayFromTheFramesInTheOrderOfTheReplies) {
  // The large reply comes first and the small one second, so a client that took whichever was
  // ready would report the teams first.
  Script({Ok(LargeList(R"({"resultCode":"0","data":[)", "]}")), Code("0")});
  std::vector<std::string> taken;
  APIHelper::GetItemsByListType({this, [&] { taken.push_back("listings"); }}, "ALL");
  APIHelper::GetTeamList("w", {this, [&] { taken.push_back("teams"); }});
  stage.Step();
  EXPECT_THAT(taken, testing::IsEmpty()) << "both came, and the listings are being read";
  // The reader's log lines are held back with its result, so nothing shows before the frame takes
  // it.
  EXPECT_EQ(CountLogged("Left out"), 0);
  stage.Step();
  EXPECT_THAT(taken, ElementsAre("listings", "teams"));
  // The rows have nothing but an id, so all of them are left out, yet the reply itself counts as a
  // success.
  EXPECT_EQ(CountLogged("Left out 80000 of 80000 listings"), 1);
  EXPECT_EQ(Outcome(api.getMarketplaceItemsResponse), "0 ");
  EXPECT_EQ(Outcome(api.getTeamListResponse), "0 Said the server");
}

// A sign-in that its caller retires while its reply waits to be read is dropped: neither the reply nor the account is
// kept, and nobody is called back.
TEST_F(CallEngine, DropsALargeReplyWhoseCallWasRetiredBeforeItWasRead) {
  // Lets the frames go on while work is pending; otherwise a step would wait for the task below,
  // which is released later in this same test.
  stage.waitsForOffFrameWork = false;
  std::promise<void> busy;
  const std::shared_future<void> freed = busy.get_future().share();
  // Occupies the reader until the promise is kept, so the reply has to queue behind it.
  const auto occupied = OffFrame::Hand([freed] { freed.wait(); });
  Script({Ok(LargeList(R"({"resultCode":"0","token":"t","data":{"id":"w","userId":"u","accountItems":[)", "]}}"))});
  // The call asks this flag through the function it is given, so clearing it retires the call
  // without telling the client.
  bool current = true;
  APIHelper::GetAccountByTokenIfCurrent("token", done, [&current] { return current; });
  // Time for the reply to arrive and be handed over, while the call is still current.
  stage.Step(2);
  current = false;
  stage.Step();
  // The order matters: the call is retired first, then the reader is freed and finishes, and the
  // last steps give the client its chance to take the result.
  busy.set_value();
  OffFrame::Instance().WaitUntilDone();
  stage.Step(2);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(api.getAccountTokenResponse, nullptr);
  // The account would have set this id, so an empty one shows that the session was left untouched
  // too.
  EXPECT_EQ(session.GetAccountWalletId(), "");
}

TEST_F(CallEngine, WaitsThreeRealSecondsWhateverTheGameSpeed) {
  // At triple speed, a wait in game time would be over after one real second. At 2.9 seconds there
  // must still be one request, and at 3.2 the second has gone.
  Time::SetScale(3);
  Script({Unreachable()});
  APIHelper::GetTeamList("w", done);
  stage.Advance(2.9);
  EXPECT_EQ(http.requests.size(), 1U);
  stage.Advance(0.3);
  EXPECT_EQ(http.requests.size(), 2U);
}

// The expired session shows as result code 4. The client signs in again with the stored access
// token, then repeats the call with the new session and user, and the caller hears just of the
// last answer.
TEST_F(CallEngine, RenewsAnExpiredSessionAndRepeatsTheCall) {
  // The plus and the slash have a meaning of their own in an address, so they must arrive escaped.
  session.SetAccessToken("a+b/c");
  session.SetSessionId("old-sid");
  Script({Code("4"), Ok(SIGNED_IN), Code("0")});
  APIHelper::GetTeamList("w", done);
  Settle();
  EXPECT_THAT(Sent(), ElementsAre("get-team-list?accountWalletId=w", "get-account-by-token?accessToken=a%2bb%2fc",
                                  "get-team-list?accountWalletId=w"));
  EXPECT_EQ(Header(2, "sid"), "new-sid");
  EXPECT_EQ(Header(2, "user-id"), "u");
  EXPECT_TRUE(api.getTeamListResponse->IsSuccess());
  EXPECT_EQ(callbacks, 1);
}

TEST_F(CallEngine, ACallOutlivesItsScreenAndACallbackMayStartAnother) {
  // The callback's owner is destroyed before the answer comes. The reply is stored all the same,
  // but the callback must not run.
  struct Screen : Tracked {};
  auto screen = std::make_unique<Screen>();
  APIHelper::GetTeamList("w", {screen.get(), [] { FAIL() << "The screen is gone"; }});
  screen.reset();
  // Starts the same call from within its own callback, which must not upset the bookkeeping of the
  // one just ending.
  APIHelper::GetGymListService({this, [this] { APIHelper::GetGymListService(done); }});
  Settle();
  EXPECT_TRUE(api.getTeamListResponse);
  EXPECT_EQ(callbacks, 1);
}

TEST_F(CallEngine, ChoosesTheServerAnewForEveryRequest) {
  // The preference is read as text here and as a number below, and changes between two calls of
  // one client. The first goes to the local server and is listed whole; the second goes to the
  // usual host.
  stage.platform.preferences.SetString("LOCALHOST", "TRUE");
  APIHelper::GetGymListService(done);
  stage.platform.preferences.SetInt("LOCALHOST", 2);
  APIHelper::GetGymListService(done);
  EXPECT_THAT(Sent(), ElementsAre("http://127.0.0.1:8088/game-services/get-gym-list", "get-gym-list"));
}

// The first try is lost, so the report is sent twice. The bodies must differ, yet each must
// decrypt to the same JSON with the iv from its own header.
TEST_F(CallEngine, EncryptsEveryTryOfAnEndReportAfresh) {
  Script({Unreachable(), Code("0")});
  // The name has a letter outside ASCII, which has to come back unchanged, and the battle data
  // left unset still appears as an empty text.
  APIHelper::EndBattle({{.accountWalletId = "Zoë", .battleSessionId = "b", .result = 1}}, done);
  Settle();
  ASSERT_EQ(http.requests.size(), 2U);
  EXPECT_NE(http.requests[0].body, http.requests[1].body);
  for (const std::size_t i : {0, 1}) {
    EXPECT_EQ(AesDecrypt(Base64Decode(http.requests[i].body).value(), *Base64Decode(RESULT_KEY),
                         Base64Decode(Header(i, "iv").value()).value()),
              R"({"data":{"accountWalletId":"Zoë","battleSessionId":"b","battleData":"","result":1}})");
  }
}

// The expected text was made with the openssl command.
TEST(ResultEncryption, MatchesAKnownVector) {
  // Passing the iv makes the result repeatable; the calls in the loop below leave it out.
  const auto encrypted = CryptoHelper::Encrypt(R"({"name":"Zoë"}  and a second block)", RESULT_KEY, "fedcba9876543210");
  EXPECT_EQ(encrypted.value().cipherText, "Fjbx+oXzvn5/ZOe6ZVzJ3gUWEwlL695C7dQvNETt+1pPfywGtcxSy9vuwBlMfv0d");
  EXPECT_EQ(encrypted->iv, "ZmVkY2JhOTg3NjU0MzIxMA==");
  // Keys that cannot be used give no result, so the caller has to check before it sends.
  for (const auto* key : {"", "not Base64", "c2hvcnQ="}) EXPECT_FALSE(CryptoHelper::Encrypt("text", key)) << key;
}

TEST_F(CallEngine, DownloadsAPictureOnceAndOnlyFromTheResourceFolder) {
  // Both failures are announced beforehand, as the two bad names are meant to log an error.
  ExpectError("Error Loading [text.png] Msg: ");
  ExpectError("Error Loading [../secret.png] Msg: ");
  std::vector<std::string> sprites;
  // Two answers for three names: the path that climbs out of the folder is refused before anything
  // is sent.
  Script({Ok(ImageCodec::EncodePng(Image(2, 2))), Ok("no picture")});
  for (const auto* name : {"lands/a b?.png", "text.png", "../secret.png"}) {
    APIHelper::DownloadImage(name, {this, [&](const std::string& sprite) { sprites.push_back(sprite); }});
  }
  Settle();
  // The slash between folders stays, while the space and the question mark are escaped; unescaped,
  // the latter would begin a query.
  EXPECT_THAT(Sent(), ElementsAre("https://content.test/resources/lands/a%20b%3F.png",
                                  "https://content.test/resources/text.png"));
  // Each caller is answered, with an empty name where no picture came.
  ASSERT_THAT(sprites, ElementsAre(testing::Ne(""), "", ""));
  EXPECT_TRUE(PictureLibrary::Has(sprites[0]));
}

// Default settings name no host and no key, as in a build that was never set up.
class Unconfigured : public ApiTest {
 protected:
  Unconfigured() : ApiTest(ApiSettings{}) {}
};

TEST_F(Unconfigured, SendsNothingAndStillCallsBackOnce) {
  APIHelper::GetAccountByToken("secret", done);
  APIHelper::EndArena({}, done);
  // Even a call that fails straight away does not call back from inside itself, so a caller can
  // finish its own work first.
  EXPECT_EQ(callbacks, 0);
  Settle();
  EXPECT_TRUE(http.requests.empty());
  EXPECT_EQ(callbacks, 2);
  EXPECT_EQ(Outcome(api.getAccountTokenResponse), "-1 ConnectionError");
  // The report fails with an exception under code 1, not as a lost connection under -1.
  EXPECT_THAT(Outcome(api.endArenaResponse), StartsWith("1 Exception ["));
}

// Uses a stage of its own instead of the fixture, because the client is built anew in each round,
// after the preference is set.
TEST(CallLog, MasksSecretsAndIsOffByDefault) {
  Stage stage;
  ZiboSessionHelper session(stage.platform.preferences, stage.platform.protectedStorage);
  for (const int isOn : {0, 1}) {
    stage.platform.preferences.SetInt("API_DEBUG", isOn);
    APIHelper api({.host = "api.test"});
    APIHelper::GetAccountByToken("secret", {});
    APIHelper::GetTokenAccount("secret", {});
    APIHelper::GetEligibleFreebies("secret", {});
    APIHelper::ExtractMorphPart({}, {});
    // The count runs over both rounds: 0 while the log is off, then 3 once it is on, though four
    // calls are made.
    EXPECT_EQ(CountLogged("APIHelper API call: "), 3 * isOn);
  }
  // The session id is masked inside the address, while the harmless part of the query stays
  // readable.
  EXPECT_EQ(CountLogged("GET https://api.test/game-services/get-eligible-freebies?sid=<redacted>&source=game"), 1);
  EXPECT_EQ(CountLogged("secret"), 0);
}

}  // namespace
}  // namespace wendle
