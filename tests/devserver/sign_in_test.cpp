#include "platform/image_codec.h"
#include "platform/qr_code.h"

#include <string>
#include <string_view>
#include <vector>

#include "base/encoding.h"
#include "base/json.h"
#include "devserver/core/state.h"
#include "platform/image.h"
#include "server_fixture.h"

namespace wendle {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class SignIns : public ServerFixture {
 protected:
  static std::string LoginPage(const std::string& redirect = "wendle://auth/callback") {
    return "/auth/login?state=" + EscapeUri(State(redirect)) + "&inApp=1&walletPoll=1";
  }
  static std::string State(const std::string& redirect) {
    return Base64Encode(R"({"uuid":"??>>","redirect":")" + redirect + R"("})");
  }
  static std::string QueryOf(const std::string& url, std::string_view name) {
    return devserver::Request{.target = url}.Query(name);
  }
  Json ByToken(const std::string& token) { return Get("get-account-by-token?accessToken=" + token); }
  Json CheckSession() { return PostText("auth/session-check", TokenBody()); }
  std::string HandoffCode() { return PostText("auth/web-handoff", TokenBody())["code"].AsText(); }
  std::string TokenBody() { return R"({"accountTokenId":")" + server.AccountToken("adventurer") + R"("})"; }
};

TEST_F(SignIns, ThePageAnswersOnlyToTheGameWithItsState) {
  const std::string answer = server.LinkOn(LoginPage(), "veteran");
  EXPECT_THAT(answer, StartsWith("wendle://auth/callback?"));
  EXPECT_EQ(QueryOf(answer, "state"), State("wendle://auth/callback"));
  EXPECT_EQ(ByToken(QueryOf(answer, "accountTokenId"))["data"]["username"], "veteran");
  EXPECT_EQ(QueryOf(server.LinkOn(LoginPage(), "no-wallet"), "resultCode"), "3");
  EXPECT_THROW(server.LinkOn(LoginPage(), "bystander-1"), std::runtime_error);  // Only seen on the boards.
  EXPECT_EQ(server.Visit(LoginPage("https://elsewhere.example/")).status, 400);
  EXPECT_EQ(server.Visit("/auth/login").status, 400);
}

TEST_F(SignIns, ANewPlayerCanFightAtOnce) {
  const std::string answer = server.LinkOn(server.LinkOn(LoginPage(), "new-account"), "continue");
  const Json reply = ByToken(QueryOf(answer, "accountTokenId"));
  sid = reply["session"]["id"].AsText();
  accountId = reply["data"]["id"].AsText();
  EXPECT_NE(accountId, server.Account("newcomer").id);
  EXPECT_THAT(Post("initiate-battle", {{"stageId", server.Realm().world.stages[0]->id}}), Succeeds());
}

TEST_F(SignIns, UnknownTokensAreTurnedAway) {
  EXPECT_THAT(ByToken("0123456789abcdef"), HasCode("2"));
  EXPECT_THAT(ByToken(""), HasCode("2"));  // Which is what the rivals have.
  EXPECT_THAT(ByToken(server.LauncherToken("veteran")), HasCode("2"));
}

TEST_F(SignIns, AnExpiredSessionStillLoadsTheAccountAndRenews) {
  SignIn("adventurer");
  server.ExpireSessions();
  EXPECT_THAT(Get("receive-blessing?id={id}"), HasCode("4"));
  EXPECT_EQ(Get("get-account-full?id={id}")["data"]["getAccountWallet"]["id"], Json(accountId));
  const Json renewal = ByToken(server.AccountToken("adventurer"));
  EXPECT_THAT(Get("receive-blessing?id={id}"), HasCode("4"));
  sid = renewal["session"]["id"].AsText();
  EXPECT_THAT(Get("receive-blessing?id={id}"), Succeeds());
}

TEST_F(SignIns, AnotherDeviceEndsTheSessionForGood) {
  SignIn("adventurer");
  EXPECT_EQ(CheckSession()["authState"], "ACTIVE");
  server.SignInElsewhere("adventurer");
  EXPECT_THAT(CheckSession(), HasCode("5"));
  EXPECT_EQ(CheckSession()["authState"], "LOGIN_REQUIRED");
  EXPECT_THAT(Get("receive-blessing?id={id}"), HasCode("5"));
}

TEST_F(SignIns, AWalletSignInIsApprovedDeniedOrRunsOut) {
  const auto start = [&] { return PostText("auth/wallet/mobile/start", R"({"state":"s"})"); };
  const auto poll = [&](const Json& login) { return PostText("auth/wallet/mobile/poll", login.Dump()); };
  Json approved = start();
  const Json denied = start();
  const Json forgotten = start();
  server.Visit(server.LinkOn(approved["launchUrl"].AsText(), "veteran"));
  server.Visit(server.LinkOn(denied["launchUrl"].AsText(), "deny"));
  EXPECT_EQ(poll(approved)["accountTokenId"], Json(server.AccountToken("veteran")));
  EXPECT_EQ(poll(denied)["status"], "failed");
  EXPECT_EQ(poll(forgotten)["status"], "pending");
  approved.Set("pollToken", "guessed");
  EXPECT_THAT(poll(approved), HasCode("1"));
  TestClock().Advance(300);
  EXPECT_EQ(poll(forgotten)["status"], "expired");
}

TEST_F(SignIns, StartsThatNobodyFinishesCannotFillTheState) {
  for (int i = 0; i < 1000; ++i) PostText("auth/wallet/mobile/start", R"({"state":"s"})");
  EXPECT_LE(server.Realm().state.walletLogins.size(), 64U);
  const Json last = PostText("auth/wallet/mobile/start", R"({"state":"s"})");
  EXPECT_EQ(PostText("auth/wallet/mobile/poll", last.Dump())["status"], "pending");
}

TEST_F(SignIns, TheQrCodesScanAndSignIn) {
  const auto scan = [&](const std::string& kind) {
    const Image image = ImageCodec::Decode(server.Visit("/qr/" + kind + ".png?account=veteran").body).value();
    std::vector<std::uint8_t> rgb;
    for (const Rgba& pixel : image.pixels) rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});
    return QrCode::Read(rgb, {image.width, image.height}).value();
  };
  const std::string consume = R"({"code":")" + QueryOf("?" + scan("handoff"), "handoffCode") + R"("})";
  EXPECT_THAT(PostText("auth/web-handoff/consume", consume), Succeeds());
  EXPECT_THAT(PostText("auth/web-handoff/consume", consume), HasCode("2"));

  const std::string token = scan("service");
  const auto present = [&](const std::string& text) {
    return PostText("auth/brumfell-qr", R"({"accessToken":")" + text + R"("})");
  };
  EXPECT_THAT(present(token), Succeeds());
  EXPECT_THAT(present("x" + token), HasCode("2"));
  TestClock().Advance(3600);
  EXPECT_THAT(present(token), HasCode("2"));
}

TEST_F(SignIns, TheStoreGivesGemsAndMailsOneFreebieAWeek) {
  const devserver::Account& account = SignIn("adventurer");
  const int gems = account.gemAmount;
  const size_t mails = account.accountMails.size();
  const std::string entrance = "/store?from=ingame&handoffCode=" + HandoffCode();
  const std::string freebie = server.LinkOn(entrance, "freebie");
  EXPECT_EQ(server.Visit(entrance).status, 400);

  server.Visit(server.LinkOn(freebie, "gems-550"));
  EXPECT_THAT(server.Visit(freebie).body, HasSubstr("already claimed"));
  EXPECT_EQ(account.gemAmount, gems + 550);
  EXPECT_EQ(account.accountMails.size(), mails + 1);
  EXPECT_EQ(Get("get-eligible-freebies")["freebies"][0]["isClaimable"], false);
  TestClock().Advance(4.5 * 86400);  // From Wednesday noon to Monday.
  EXPECT_EQ(Get("get-eligible-freebies")["freebies"][0]["isClaimable"], true);
}

}  // namespace
}  // namespace wendle
