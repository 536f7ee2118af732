
/*
 * Checks what the lobby's home view shows for different accounts and how its popups, windows and
 * buttons respond. Account values are changed on the server before signing in, while stage
 * progress and pending counts are changed afterwards through the fixture. Some tests sign in with
 * fake screens, so that buttons whose screens are absent from the build can be shown and pressed
 * as well.
 */
#include "base/date_util.h"
#include "engine/nodes/node.h"
#include "lobby_test.h"
#include "widgets/theme/panels.h"

namespace wendle {
namespace {

using Home = LobbyTest;

TEST_F(Home, GreetsANewcomerWithOneHandAndATip) {
  game.SignIn("newcomer");
  game.Screenshot("lobby-newcomer");
  SignInWithFakes("newcomer");
  // Running the stage display once more must not add a second hand; the count below would then be
  // 2.
  Lobby().DisplayButtonBasedOnStage();

  EXPECT_EQ(game.FindAll("TutorialHand").size(), 1u);
  EXPECT_EQ(game.FindAll("TeamSlot").size(), 3u);
  EXPECT_TRUE(game.IsShown("Tip"));
  game.Screenshot("lobby-newcomer-full");
}

TEST_F(Home, EscapeClosesWhatIsOpenAndNothingElse) {
  game.SignIn("veteran");
  // With nothing open, Escape must neither leave the lobby nor open anything.
  game.PressKey(Key::Escape);
  game.Settle();
  EXPECT_EQ(Engine::SceneName(), Scene::LOBBY);
  EXPECT_TRUE(game.CanPress("Button_Settings"));

  for (const char* popup : {"SettingsPopup", "LoginQrPopup"}) {
    game.Press("Button_Settings");
    game.Settle();
    // Both rounds open the settings first, and only the second goes on to the code. Closing that
    // one therefore takes two presses of Escape.
    if (std::string_view(popup) == "LoginQrPopup") game.Press("Button_LoginQr");
    game.Settle();
    ASSERT_TRUE(game.IsShown(popup));
    game.PressKey(Key::Escape);
    game.Settle();
    EXPECT_FALSE(game.IsShown(popup));
    // The code goes back to the settings that it was opened from.
    if (std::string_view(popup) == "LoginQrPopup") {
      EXPECT_TRUE(game.IsShown("SettingsPopup"));
      game.PressKey(Key::Escape);
      game.Settle();
    }
    EXPECT_TRUE(game.CanPress("Button_Settings")) << popup;
  }
  EXPECT_EQ(Engine::SceneName(), Scene::LOBBY);
}

TEST_F(Home, ShowsTheAccountAndNoButtonWithoutItsScreen) {
  // These values are set before the sign-in so that the lobby starts with them. The header shows
  // energy left over the limit: 60 - 18 gives 42/60.
  auto& account = game.server.Account("veteran");
  account.gemAmount = 1250;
  account.energyLimit = 60;
  account.AccountStat->dailyEnergyCount = 18;
  game.server.Stack("veteran", "AuthBadge").quantity = 7;
  game.SignIn("veteran");

  EXPECT_EQ(game.TextOf("Button_Profile/Text_Name"), account.nickname);
  EXPECT_EQ(game.TextOf("Energy"), "42/60");
  EXPECT_EQ(game.TextOf("Button_Gem"), "1,250");
  EXPECT_EQ(game.TextOf("HonorPlates"), "7");
  // The button depends on whether the arena screen is there, so the expectation asks the lobby
  // instead of fixing an answer.
  EXPECT_EQ(game.IsShown("Button_Arena"), Lobby().screens.Has(Screen::ArenaMode));
  EXPECT_FALSE(game.IsShown("TeamError") || game.IsShown("TutorialHand") || game.IsShown("Tip"));
  game.Screenshot("lobby-veteran");
}

TEST_F(Home, ButtonsUnlockStageByStage) {
  // Each number is the cleared stage at which its buttons first appear. Every entry is checked on
  // both sides of that edge: Button_Pray is hidden at 1 and shown at 2. A new button belongs in
  // the row of its own stage.
  const std::vector<std::pair<int, std::vector<std::string>>> unlocks{
      {1, {"Shards", "Button_DailyLogin", "Button_GemQuests"}},
      {2, {"Button_Pray"}},
      {3, {"Button_Quests", "Button_Season", "Button_Event"}},
      {4, {"Button_Leaderboard"}},
      {5, {"Button_Inventory"}},
      {6, {"Button_Shop", "Button_Laboratory"}},
      {7, {"Button_Training", "Button_Dojo", "HonorPlates"}},
      {8, {"Button_Arena"}},
      {9, {"Button_News", "Button_SkillIndex"}},
      {10, {"Button_Forge", "Button_EventScroll", "Button_WildDiscovery", "Button_Auction", "Button_ValorBoard"}},
      {500, {"Button_BossRaid"}}};
  SignInWithFakes("veteran");
  // A negative count of finished quests must not show a badge, which is checked after the last
  // stage.
  Lobby().SetProgressionQuestEntryState(true, -3);

  for (const auto& [stage, buttons] : unlocks) {
    for (const int cleared : {stage - 1, stage}) {
      SetStageCleared(cleared);
      for (const auto& button : buttons) EXPECT_EQ(game.IsShown(button), cleared == stage) << button << " " << cleared;
    }
  }
  EXPECT_FALSE(game.IsShown("Button_GemQuests/Badge"));
}

TEST_F(Home, HasRoomForEveryButtonInEveryWindow) {
  // Everything that takes up room is switched on together: three running boosts, all stages
  // cleared, and badges on quests, mail and news. The boosts need an end date in the future to be
  // shown.
  AccountStatObj& stat = *game.server.Account("veteran").AccountStat;
  stat.expMultiplier = stat.zxpMultiplier = stat.shardMultiplier = 0.25f;
  stat.expBoostEndDate = stat.zxpBoostEndDate = stat.shardBoostEndDate =
      DateUtil::GetCurrentUnixTimestamp() + MS_PER_HOUR;
  SignInWithFakes("veteran");
  SetStageCleared(500);
  Lobby().SetProgressionQuestEntryState(true, 3);
  Fake(Screen::Mailbox).pending = Fake(Screen::News).pending = 2;
  // The pending counts were set after the sign-in, so the header has to be refreshed to pick them
  // up.
  Lobby().RefreshUi(LobbyUiScope::Header);
  game.Step();

  EXPECT_EQ(game.TextOf("Button_Mail/Badge"), "2");
  game.Screenshot("lobby-full");
  game.Screenshot("lobby-full-wide", {1600, 720});
  game.Screenshot("lobby-full-tall", {1024, 768});
}

TEST_F(Home, WithoutADefaultTeamThreeCreaturesStandIn) {
  // An empty id means that no default team is set. The lobby then fills the three places itself,
  // records those creatures as the preferred ones and shows the team error.
  game.server.Account("adventurer").accountWalletDefaultTeamId = "";
  SignInWithFakes("adventurer");

  EXPECT_EQ(game.FindAll("TeamSlot").size(), 3u);
  EXPECT_EQ(ZiboSessionHelper::GetPreferenceZiboIds().size(), 3u);
  EXPECT_TRUE(game.IsShown("TeamError"));
  game.Screenshot("lobby-team-error");
}

TEST_F(Home, AWindowCoversTheButtonsButNotTheHeader) {
  game.SignIn("veteran");
  // The window goes on the layer between the home buttons and the header, so it blocks Button_Pray
  // and leaves Button_Settings usable.
  AddWindow(*Lobby().windowLayer, "TestPanel", "Window", {}).root.SetActive(true);
  game.Settle();

  EXPECT_FALSE(game.CanPress("Button_Pray"));
  EXPECT_TRUE(game.CanPress("Button_Settings"));
}

TEST_F(Home, AChoicePopupOpensTheChosenScreen) {
  SignInWithFakes("veteran");
  // Calls recorded during the sign-in are dropped, so Lab.Show can only come from the choice made
  // below.
  calls.clear();
  game.Press("Button_Laboratory");
  game.Settle();
  game.Screenshot("lobby-lab-choice");
  game.Press("ButtonLabResearch");
  game.Settle();

  EXPECT_THAT(calls, testing::Contains("Lab.Show"));
  EXPECT_FALSE(game.IsShown("LabChoicePopup"));

  game.Press("Button_Leaderboard");
  game.Settle();
  EXPECT_TRUE(game.IsShown("ButtonHunterBoard"));
  // The arena choice is offered only when its leaderboard controller exists, while the hunter
  // board is expected in either case.
  EXPECT_EQ(game.IsShown("ButtonArenaBoard"), Lobby().arenaLeaderboardController != nullptr);
  game.Screenshot("lobby-board-choice");
}

}  // namespace
}  // namespace wendle
