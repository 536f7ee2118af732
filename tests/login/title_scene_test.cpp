/*
 * Takes the title scene from its start through the ways in that it offers, which depend on a
 * stored token and on the launcher's argument. Tests set up storage, arguments and server faults
 * first and call Start themselves, because the scene reads the token and the arguments as it comes
 * up. The last part covers the gate, where maintenance or an outdated version stops a sign-in
 * before it begins.
 */
#include <functional>
#include <utility>

#include "engine/time.h"
#include "engine/ui/button.h"
#include "sign_in_test.h"

namespace wendle {
namespace {

using testing::ElementsAre;

class TitleScene : public SignInTest {
 protected:
  // Lists just the active buttons, in the order the search finds them; the tests compare that
  // order too.
  std::vector<std::string> OfferedButtons() {
    std::vector<std::string> names;
    for (const Button* button : game.Find("LoginPanel").FindAllInChildren<Button>(Search::ActiveOnly)) {
      names.push_back(button->GetNode().Name());
    }
    return names;
  }

  void StoreToken(const std::string& token) { platform.protectedStorage.Set("accessToken", token); }
};

TEST_F(TitleScene, OffersTheWaysInToANewPlayer) {
  // A token argument with an empty value counts as none, so the usual buttons are offered.
  platform.application.arguments = {"-token", ""};
  // Stands for a time scale left over from elsewhere, which the scene has to set back to 1.
  Time::SetScale(3);
  Start();
  EXPECT_THAT(OfferedButtons(), ElementsAre("Button_Login", "Button_ScanQr", "Button_Wallet"));
  EXPECT_EQ(game.TextOf("Text_Version"), "VERSION 1");
  EXPECT_EQ(Time::Scale(), 1);
  game.Screenshot("title");
  game.Screenshot("title-tall", {1024, 768});
}

TEST_F(TitleScene, ContinuesWithTheStoredToken) {
  StoreToken(game.server.AccountToken("adventurer"));
  Start();
  EXPECT_THAT(OfferedButtons(), ElementsAre("Button_Continue", "Button_Logout"));
  game.Screenshot("title-continue");
  game.Press("Button_Continue");
  ExpectLobbyAs("adventurer");
}

TEST_F(TitleScene, AnUnknownStoredTokenFallsBackToTheWebPageAfterThreeTries) {
  StoreToken("a-token-of-long-ago");
  Start();
  game.Press("Button_Continue");
  game.RunUntil([&] { return platform.browser.IsOpen(); });
  // The token is tried three times before the game gives up on it and opens the web page.
  EXPECT_EQ(game.server.Calls("get-account-by-token"), 3);

  platform.browser.StartLoading(game.server.LinkOn(platform.browser.page, "veteran"));
  ExpectLobbyAs("veteran");
}

TEST_F(TitleScene, LoggingOutForgetsTheToken) {
  StoreToken(game.server.AccountToken("adventurer"));
  Start();
  PressAndSettle("Button_Logout");
  EXPECT_TRUE(game.CanPress("Button_Login"));
  // Also checks that the token is gone from protected storage, not merely that the buttons have
  // changed.
  ExpectNobodySignedIn();
}

TEST_F(TitleScene, SignsInAtOnceWithTheLaunchersToken) {
  StoreToken(game.server.AccountToken("adventurer"));
  // The launcher's token goes before the stored one, which belongs to adventurer, and is found
  // behind other arguments.
  platform.application.arguments = {"--local", "-token", game.server.LauncherToken("veteran")};
  Start();
  ExpectLobbyAs("veteran");
}

TEST_F(TitleScene, TheLaunchersButtonTriesAgainAndLoadsTheLobbyOnce) {
  platform.application.arguments = {"-token", game.server.LauncherToken("veteran")};
  // Three failures use up the three tries at the settings, so the first sign-in ends on the panel
  // and the next one gets through.
  game.server.Disconnect("list-settings", 3);
  Start();
  ExpectPanel("ServerDownPanel", "Button_UseVelderHub");
  EXPECT_THAT(OfferedButtons(), ElementsAre("Button_UseVelderHub"));

  // The delay keeps the first press's sign-in under way when the second press comes.
  game.server.Delay("get-account-by-access-token", 1);
  PressAndSettle("Button_UseVelderHub");
  PressAndSettle("Button_UseVelderHub");
  // Stops at the very step in which the lobby appears. A second load set off by the second press
  // would still be running then, and the next check would see it.
  game.RunUntil([] { return Engine::SceneName() == Scene::LOBBY; });
  EXPECT_FALSE(TransitionHelper::IsLoading());
  ExpectLobbyAs("veteran");
}

// A sign-in with the launcher's token that fails says what failed, each in its own words.
TEST_F(TitleScene, AFailedSignInWithTheLaunchersTokenSaysWhatFailed) {
  constexpr auto SIGN_IN = "get-account-by-access-token";
  // Code 4 without a message gets the game's own wording, while a message from the server is shown
  // as it stands. An id that is an object makes the reply unreadable although its code reports
  // success.
  const std::pair<std::function<void(TestServer&)>, std::string_view> cases[] = {
      {[](TestServer& server) { server.Answer(SIGN_IN, 200, R"({"resultCode":"4"})"); },
       "Your session has expired. Sign in again."},
      {[](TestServer& server) { server.Refuse(SIGN_IN, "Your session has expired.", "4"); },
       "Your session has expired."},
      {[](TestServer& server) { server.Disconnect(SIGN_IN); },
       "Unable to reach Wendle. Check your connection and try again."},
      {[](TestServer& server) { server.Answer(SIGN_IN, 200, R"({"resultCode":"0","data":{"id":{}}})"); },
       "The server's reply could not be read."},
      {[](TestServer& server) { server.Refuse(SIGN_IN, "Not today"); }, "Not today"},
  };
  platform.application.arguments = {"-token", game.server.LauncherToken("veteran")};
  for (const auto& [inflict, told] : cases) {
    // Clears the fault of the case before, so that each message comes from one fault alone.
    game.server.Heal();
    inflict(game.server);
    // The launcher's token signs in as the scene starts, so each case needs a fresh start.
    Start();
    ASSERT_TRUE(game.RunUntilShown("ErrorPanel")) << told;
    game.Settle();
    EXPECT_EQ(game.TextOf("Error_Message"), told);
    EXPECT_EQ(Engine::SceneName(), Scene::MAIN_MENU);
    PressAndSettle("ErrorPanel/Button_Close");
  }
}

TEST_F(TitleScene, TheCancelButtonComesAfterFiveSeconds) {
  StoreToken(game.server.AccountToken("adventurer"));
  Start();
  // Held back only after Start, which needs replies of its own to bring up the scene.
  game.server.HoldReplies();
  game.Press("Button_Continue");
  // 4.5 seconds fall short of the five, and one more makes 5.5.
  game.Advance(4.5f);
  EXPECT_FALSE(game.IsShown("Button_CancelLogin"));
  EXPECT_FALSE(game.CanPress("Button_Logout"));
  game.Advance(1);
  game.Screenshot("title-connecting");

  PressAndSettle("Button_CancelLogin");
  EXPECT_FALSE(game.IsShown("ConnectingPanel"));
  EXPECT_TRUE(game.CanPress("Button_Continue"));
}

// The gate.

TEST_F(TitleScene, MaintenanceStopsEveryGatedWayAndLeavesItUsable) {
  game.server.DeclareMaintenance("The gem mines are being swept. Back at noon!");
  Start();
  PressAndSettle("Button_Login");
  EXPECT_TRUE(game.ShowsText("The gem mines are being swept."));
  game.Screenshot("title-maintenance");
  ExpectPanel("MaintenancePanel");
  EXPECT_FALSE(platform.browser.IsOpen());

  // One code of each kind, since an account token and a hand-off code are redeemed by different
  // calls.
  for (const std::string& code : {game.server.AccountToken("veteran"), std::string("handoffCode=any")}) {
    Scan(code);
    ExpectPanel("MaintenancePanel", "Button_ScanQr");
  }
  ExpectNobodySignedIn();

  // The server is still in maintenance; the preference alone opens the gate, and without a
  // restart.
  platform.preferences.SetInt("BYPASS_MAINTENANCE", 1);
  ChooseOnPage("veteran");
  ExpectLobbyAs("veteran");
}

// The popup is as high as its notice, up to a height that keeps its button on screen.
TEST_F(TitleScene, ALongMaintenanceNoticeKeepsItsButtonOnScreen) {
  std::string notice;
  // Thirty times 63 characters, so 1890 in all, far more than the popup can show at its greatest
  // height.
  for (int i = 0; i < 30; ++i) notice += "The gem mines are being swept, and the tunnels below them too. ";
  game.server.DeclareMaintenance(notice);
  Start();
  PressAndSettle("Button_Login");
  EXPECT_TRUE(game.CanPress("MaintenancePanel/Button_Close"));
  game.Screenshot("title-maintenance-long");
}

TEST_F(TitleScene, AnOutdatedGameIsSentToTheStoreWhateverItBypasses) {
  // The game under test shows itself as version 1, so a minimum of 2 makes it outdated. The bypass
  // below covers maintenance only.
  game.server.SetSetting("MIN_VERSION", "2");
  platform.preferences.SetInt("BYPASS_MAINTENANCE", 1);
  Start();
  PressAndSettle("Button_Login");
  game.Screenshot("title-need-update");
  game.Press("Button_Update");
  EXPECT_THAT(platform.addressOpener.opened, ElementsAre("https://store.test/wendle"));
  // Going to the store does not close the panel; the player still does that by its button.
  ExpectPanel("NeedUpdatePanel");
}

}  // namespace
}  // namespace wendle
