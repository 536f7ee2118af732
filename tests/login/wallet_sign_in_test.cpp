/*
 * Signs in through the wallet: the game asks the server for a launch address, opens it outside,
 * and polls until the wallet has answered. The wallet's side is played by visiting links on the
 * server, so the game learns of an answer only from its next poll. The tests cover how the polling
 * survives faults, what ends it, and that it stays ended.
 */
#include "base/text.h"
#include "sign_in_test.h"

namespace wendle {
namespace {

constexpr const char* START = "auth/wallet/mobile/start";
constexpr const char* POLL = "auth/wallet/mobile/poll";

class WalletSignIn : public SignInTest {
 protected:
  WalletSignIn() { Start(); }

  // Answers the attempt opened last, so some address must have been opened before.
  void AnswerInWallet(std::string_view link) {
    game.server.Visit(game.server.LinkOn(platform.addressOpener.opened.back(), link));
  }

  // The reply is rewritten once, so that a later attempt gets the server's own address again.
  void LaunchWith(const std::string& launchUrl) {
    game.server.Rewrite(
        START, [=](Json& reply) { reply.Set("launchUrl", launchUrl); }, 1);
    PressAndSettle("Button_Wallet");
  }
};

TEST_F(WalletSignIn, ThePageHandsOverAndThePollingOutlastsHiccups) {
  platform.application.runInBackground = false;
  // Three polls in a row go wrong: a lost connection, an empty body, and a success code with no
  // status. None may end the attempt, and the fourth poll is an ordinary one.
  game.server.Disconnect(POLL, 1);
  game.server.Answer(POLL, 200, "", 1);
  game.server.Answer(POLL, 200, R"({"resultCode":"0"})", 1);
  ChooseOnPage("wallet-app");
  game.Advance(7);
  EXPECT_EQ(game.server.Calls(POLL), 4);
  EXPECT_TRUE(game.IsShown("ConnectingPanel"));
  // The player is away in the wallet, so the game must keep running in the background to poll. The
  // setting goes back to false once the sign-in is over.
  EXPECT_TRUE(platform.application.runInBackground);

  // The status is read without regard to case or surrounding spaces.
  game.server.Rewrite(POLL, [](Json& reply) { reply.Set("status", " COMPLETE "); });
  AnswerInWallet("veteran");
  ExpectLobbyAs("veteran");
  EXPECT_FALSE(platform.application.runInBackground);
  EXPECT_EQ(CountLogged(platform.addressOpener.opened.back()), 0);
}

TEST_F(WalletSignIn, EndsWhenItIsDeniedExpiresOrIsRefused) {
  const std::vector<std::function<void()>> endings{
      [&] { AnswerInWallet("deny"); },
      [&] { TestClock().Advance(3600); },
      [&] { game.server.Refuse(POLL, "No such session", "1", 1); },
      [&] { game.server.Answer(POLL, 200, R"({"resultCode":"0","status":"complete"})", 1); },
  };
  for (const auto& end : endings) {
    PressAndSettle("Button_Wallet");
    end();
    ExpectPanel("ServerDownPanel", "Button_Wallet");
  }
  const int polls = game.server.Calls(POLL);
  ExpectNobodySignedIn();
  // ExpectNobodySignedIn has let 8 seconds go by, so an unchanged count shows that no ending left
  // a poll running.
  EXPECT_EQ(game.server.Calls(POLL), polls);
}

TEST_F(WalletSignIn, ACancelledOneStoresNoTokenThoughItWasApproved) {
  game.server.Delay("get-account-by-token", 10);
  PressAndSettle("Button_Wallet");
  AnswerInWallet("veteran");
  // Waits until the approval has reached the game and the token is being looked up, the last step
  // before it would be stored.
  game.RunUntil([&] { return game.server.Calls("get-account-by-token") == 1; });
  Cancel();
  game.Advance(10);
  ExpectNobodySignedIn();
  EXPECT_TRUE(game.CanPress("Button_Wallet"));
}

TEST_F(WalletSignIn, ItsButtonBringsBackAnAttemptThatAnotherFailureHid) {
  // The refusal is taken from the page before the wallet attempt starts, and arrives while that
  // attempt is polling.
  const std::string refusal = game.server.LinkOn(OpenSignInPage(), "refuse");
  PressAndSettle("Button_Wallet");
  platform.browser.StartLoading(refusal);
  ExpectPanel("ErrorPanel", "Button_Wallet");

  PressAndSettle("Button_Wallet");
  EXPECT_TRUE(game.IsShown("ConnectingPanel"));
  // One start call in all: the second press shows the running attempt again and does not begin
  // another.
  EXPECT_EQ(game.server.Calls(START), 1);
}

TEST_F(WalletSignIn, SaysSoWhenNoBrowserCanShowTheWalletsPage) {
  platform.addressOpener.answersFailure = true;
  PressAndSettle("Button_Wallet");
  ASSERT_TRUE(game.RunUntilShown("ErrorPanel"));
  EXPECT_TRUE(game.ShowsText("no web browser on this computer answered")) << Join(game.ShownTexts(), " | ");
  ExpectPanel("ErrorPanel", "Button_Wallet");
  const int polls = game.server.Calls(POLL);
  game.Advance(10);
  EXPECT_EQ(game.server.Calls(POLL), polls);
}

TEST_F(WalletSignIn, OpensOnlyASafeLaunchAddress) {
  for (const char* unsafe : {"", "http://wallet.test/approve", "file:///etc/passwd", "http://127.0.0.1@wallet.test/"}) {
    LaunchWith(unsafe);
    ExpectPanel("ServerDownPanel");
  }
  const std::vector<std::string> safe{"https://wallet.test/approve",
                                      FakeAddressOpener::WALLET_SCHEME + std::string("://approve")};
  for (const std::string& launchUrl : safe) {
    LaunchWith(launchUrl);
    // Ends the attempt, as the next press would otherwise bring it back and ask for no new
    // address.
    Cancel();
  }
  EXPECT_EQ(platform.addressOpener.opened, safe);
}

}  // namespace
}  // namespace wendle
