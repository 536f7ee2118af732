/*
 * Signs in through the web page, whose answer comes back as an address loaded in the in-app
 * browser, a pushed deep link or the address the game is launched with. An answer counts only if
 * it carries the state of the latest sign-in, which is kept in the preferences, so it outlives a
 * restart. It serves once, for success or refusal alike. The last tests cover messages from the
 * page and the choice of address to open.
 */
#include "base/encoding.h"
#include "base/text.h"
#include "sign_in_test.h"

namespace wendle {
namespace {

constexpr const char* STORED_STATE = "Wendle.PendingAuth.State";

class WebSignIn : public SignInTest {
 protected:
  WebSignIn() { Start(); }

  // The platform is the same object before and after, so the stored state survives the restart
  // while the clock has moved on.
  void RestartLaterWith(const std::string& link, double seconds) {
    TestClock().Advance(seconds);
    platform.deepLinks.launchAddress = link;
    Start();
  }
};

TEST_F(WebSignIn, ThePagesAnswerLeadsToTheLobby) {
  ChooseOnPage("adventurer");
  EXPECT_EQ(platform.browser.cacheClears, 1);
  // The state is already gone before the lobby is reached, so the same answer can't be used again.
  EXPECT_FALSE(platform.preferences.HasKey(STORED_STATE));
  ExpectLobbyAs("adventurer");
}

TEST_F(WebSignIn, EachRefusalEndsOnItsPanel) {
  ChooseOnPage("no-wallet");
  game.Screenshot("title-no-wallet");
  ExpectPanel("NoWalletPanel");

  ChooseOnPage("refuse");
  EXPECT_EQ(game.TextOf("Error_Message"), "Something went wrong.");
  ExpectPanel("ErrorPanel");

  const std::string answer = game.server.LinkOn(OpenSignInPage(), "veteran");
  // The key now appears twice, first empty and then, spelt differently, with the token. Unlike the
  // QR parser, which takes the first value that isn't blank, this way in refuses it.
  platform.browser.StartLoading(ReplaceAll(answer, "accountTokenId=", "accountTokenId=&account_token_id="));
  ExpectPanel("ErrorPanel");

  game.server.Disconnect("get-account-by-token");
  ChooseOnPage("veteran");
  ExpectPanel("ServerDownPanel");
  ExpectNobodySignedIn();
}

TEST_F(WebSignIn, ALinkWithAWrongReplacedOrUsedStateChangesNothing) {
  const std::string replaced = game.server.LinkOn(OpenSignInPage(), "veteran");
  // Opening the page a second time makes a new state, which turns the first page's link into a
  // replaced one.
  const std::string page = OpenSignInPage();
  const std::string answer = game.server.LinkOn(page, "veteran");
  for (const std::string& link :
       {replaced, ReplaceAll(answer, "state=", "state=x"), ReplaceAll(answer, "state=", "other="),
        ReplaceAll(answer, "/callback", "/Callback"), std::string("no address")}) {
    platform.deepLinks.Push(link);
  }
  ExpectNobodySignedIn();
  EXPECT_TRUE(platform.browser.IsOpen());
  EXPECT_TRUE(platform.preferences.HasKey(STORED_STATE));

  // The refusal uses up the state, so the good answer pushed after it comes too late.
  platform.deepLinks.Push(game.server.LinkOn(page, "refuse"));
  platform.deepLinks.Push(answer);
  ExpectNobodySignedIn();
  EXPECT_EQ(game.server.Calls("get-account-by-token"), 0);
}

TEST_F(WebSignIn, TheLaunchAddressCompletesItAfterARestart) {
  const std::string answer = game.server.LinkOn(OpenSignInPage(), "veteran");
  // A sign-in is kept for ten minutes: 599 seconds pass here and 601 are too many further down.
  // Scheme and host may be in capitals, whereas the path may not, as /Callback shows above.
  RestartLaterWith(ReplaceAll(answer, "wendle://auth", "WENDLE://AUTH"), 599);
  ExpectLobbyAs("veteran");
}

TEST_F(WebSignIn, ARefusalInTheLaunchAddressIsShown) {
  RestartLaterWith(game.server.LinkOn(OpenSignInPage(), "no-wallet"), 1);
  ExpectPanel("NoWalletPanel");
}

TEST_F(WebSignIn, AStaleSignInIsForgottenAtARestart) {
  const std::string answer = game.server.LinkOn(OpenSignInPage(), "veteran");
  RestartLaterWith(answer, 601);
  // The state is dropped by the restart itself, so pushing the same link once more finds nothing
  // to match.
  EXPECT_FALSE(platform.preferences.HasKey(STORED_STATE));
  platform.deepLinks.Push(answer);
  ExpectNobodySignedIn();
}

TEST_F(WebSignIn, TheWalletsBrowserAnswersByDeepLink) {
  ChooseOnPage("wallet-browser");
  EXPECT_FALSE(platform.browser.IsOpen());
  ASSERT_THAT(platform.addressOpener.opened,
              testing::ElementsAre(testing::StartsWith("https://wallet.test/in_app_browser?url=")));

  // The answer is read from the page inside the opened address, as if chosen in the wallet's own
  // browser.
  platform.deepLinks.Push(game.server.LinkOn(platform.addressOpener.opened[0], "adventurer"));
  ExpectLobbyAs("adventurer");
}

TEST_F(WebSignIn, ABridgeMessageFromOrAboutAnotherOriginChangesNothing) {
  const std::string page = OpenSignInPage();
  // Keeps the real path, query and state, so the origin is all that sets it apart from a good
  // address.
  const std::string foreignPage = "https://evil.test" + page.substr(page.find("/auth/login")) + "&walletIntent=1";
  for (const std::string prefix : {"wdl.startWalletPolling:", "wdl.openExternal:"}) {
    platform.browser.PostMessage(prefix + Base64UrlEncode(foreignPage));
    // A single character can't be Base64 for even one byte, so this message can't be decoded.
    platform.browser.PostMessage(prefix + "A");
  }
  // Now the messages are genuine, but the browser stands on a foreign page when they arrive.
  platform.browser.page = foreignPage;
  for (const char* link : {"wallet-app", "wallet-browser"})
    platform.browser.PostMessage(game.server.LinkOn(page, link));

  ExpectNobodySignedIn();
  // Two prefixes with two messages each, and two links, make six rejected messages, each logged
  // once.
  EXPECT_EQ(CountLogged("auth bridge message."), 6);
  EXPECT_TRUE(platform.browser.IsOpen());
  EXPECT_THAT(platform.addressOpener.opened, testing::IsEmpty());
}

TEST_F(WebSignIn, OnlyAWebAddressIsOpened) {
  // A blank address and one that is not for the web both leave the browser without a page.
  for (const char* authUrl : {"  ", "file:///etc"}) {
    game.server.SetSetting("AUTH_URL", authUrl);
    EXPECT_EQ(OpenSignInPage(), "");
  }
}

}  // namespace
}  // namespace wendle
