/*
 * Plays battles to their end in the battle scene and checks what follows: the result popups, the
 * rewards, and the ways into the next battle. A test starts with StartAs, settles the outcome with
 * Finish and presses the buttons of the result screen. The test server's replies are changed
 * before the step that requests them, and its call counts show what was really sent. Stage, energy
 * and the auto retry count live in the session, which the tests read and set directly.
 */
#include "battle/scene/flow/battle_ending.h"
#include "battle_scene_test.h"
#include "data/catalogue/bases.h"

namespace wendle {
namespace {

class AfterBattle : public BattleSceneTest {
 protected:
  // The multiplier that the latest start of a stage asked the server for.
  int LastMultiplier() { return game.server.LastData("initiate-battle")["multiplier"].AsInt(); }
  // The session stores energy spent, not energy left: with a limit of 100, leaving 58 would set
  // the count to 42. It needs a signed-in account, so call it after StartAs.
  void LeaveEnergy(int energy) {
    ZiboSessionHelper::GetAccountStat()->dailyEnergyCount = ZiboSessionHelper::GetAccountWallet()->energyLimit - energy;
  }
};

TEST_F(AfterBattle, TheServerDecidesWhoWon) {
  StartAs("adventurer", BattleType::WildHunt, 12);
  // The battle is won on the player's side, but the reply says 0, which is a loss. The popup has
  // to follow the reply.
  game.server.Rewrite("end-battle", [](Json& reply) { reply.Find("data")->Find("battleSession")->Set("result", 0); });
  Finish(true);
  EXPECT_TRUE(game.IsShown("DefeatPopup"));
  EXPECT_FALSE(game.IsShown("AutoRetry"));
}

TEST_F(AfterBattle, GivingUpWhileAWinIsReportedChangesNothing) {
  StartAs("adventurer", BattleType::WildHunt, 12);
  // Holding the replies keeps the report of the win under way while the player gives up. Only then
  // can a second report or a change of result occur.
  game.server.HoldReplies();
  driver.Decide(true);
  game.Find<BattleEnding>("Battle").EndAndLoadLobby();
  game.server.Release();
  EXPECT_TRUE(game.RunUntilShown("VictoryPopup"));
  EXPECT_EQ(game.server.Calls("end-battle"), 1);
}

TEST_F(AfterBattle, TheArenaAddsUpBothAuditsAndSkipsRewardsWithoutARow) {
  StartAs("veteran", BattleType::Arena);
  game.server.Rewrite("end-arena", [](Json& reply) {
    Json& data = *reply.Find("data");
    Json& session = *data.Find("battleSession");
    // Both audits move the points. The attackers go 50 to 45 and then 45 to 60, which is -5 + 15 =
    // +10. The defenders lose 5 twice, hence -10.
    for (const char* start : {"offTeamArenaInit", "defTeamArenaInit"})
      session.Set(start, Json::Parse(R"({"fromPoint": 50, "toPoint": 45})"));
    data.Set("offTeamArenaResult", Json::Parse(R"({"fromPoint": 45, "toPoint": 60})"));
    data.Set("defTeamArenaResult", Json::Parse(R"({"fromPoint": 45, "toPoint": 40})"));
    // The first entry is copied before the list grows, since growing may move the original. Five
    // entries, one of them for an unknown creature, must still show only three rows.
    data.Find("zxpInfo")->Items().resize(5, Json(data["zxpInfo"][0]));
    data.Find("zxpInfo")->Items()[0].Set("ziboId", "unknown");
  });
  Finish(true);
  EXPECT_EQ(game.TextOf("Attacker/Text_Points"), "60");
  EXPECT_EQ(game.TextOf("Attacker/Text_Change"), "+10");
  EXPECT_EQ(game.TextOf("Defender/Text_Change"), "-10");
  EXPECT_EQ(game.FindAll("Creatures/Progress").size(), 3u);
}

TEST_F(AfterBattle, AFirstClearShowsTheStarterThatItUnlocks) {
  // With stage 2 as the latest cleared, winning stage 3 is a first clear.
  game.server.Account("newcomer").AccountStat->latestStageCleared = 2;
  StartAs("newcomer", BattleType::WildHunt, 3);
  Finish(true);
  EXPECT_TRUE(game.ShowsText("UNLOCKED ZIBO"));
  game.Screenshot("battle-unlocked");
}

TEST_F(AfterBattle, NextAndRetryStartWithoutTheLobby) {
  StartAs("adventurer", BattleType::WildHunt, 12);
  Finish(true);
  game.Press("Button_Next");
  ExpectNextBattle();
  EXPECT_EQ(game.TextOf("Player2/Text_Name"), "Wild Hunt Stage 13");

  // Without energy the restart has to ask before it plays for no rewards.
  LeaveEnergy(0);
  PressAndSettle("Button_Menu");
  PressAndSettle("Button_Restart");
  EXPECT_TRUE(game.ShowsText("Proceed with no Rewards?"));
  PressAndSettle("Button_Yes");
  ExpectNextBattle();
  // The second report comes from the restart, which ends the running battle. The three starts are
  // the first battle, Next and Restart.
  EXPECT_EQ(game.server.Calls("end-battle"), 2);
  EXPECT_EQ(game.server.Calls("initiate-battle"), 3);
  EXPECT_EQ(ZiboSessionHelper::GetZiboStage()->stageNo, 13);
}

TEST_F(AfterBattle, TheAutoRetryCountStepsWithinWhatThePlayerCanPay) {
  StartAs("veteran", BattleType::WildHunt, 20);
  // The energy of 58 becomes the upper limit of the count.
  LeaveEnergy(58);
  Finish(true);
  game.Press("Button_AutoRetry");
  EXPECT_EQ(game.TextOf("Button_AutoRetry"), "10");

  // The step grows with the count: 9 goes up by 1, 10 by 5, and 50 would go beyond 58 and stops
  // there. Going down, a boundary takes the smaller step, so 10 falls to 9 while 11 falls to 6.
  // Pressing the button itself with a count set turns it off.
  const struct {
    int from;
    const char* button;
    int to;
  } steps[] = {{9, "Button_Plus", 10},  {10, "Button_Plus", 15},    {49, "Button_Plus", 54},
               {50, "Button_Plus", 58}, {60, "Button_Minus", 50},   {11, "Button_Minus", 6},
               {10, "Button_Minus", 9}, {150, "Button_Minus", 100}, {3, "Button_AutoRetry", 0}};
  for (const auto& step : steps) {
    ZiboSessionHelper::SetAutoRetry(step.from);
    game.Press(step.button);
    EXPECT_EQ(ZiboSessionHelper::GetAutoRetry(), step.to) << step.from << " " << step.button;
  }
  // The count is now 0, so waiting longer than the five seconds must not start a battle.
  game.Advance(6);
  EXPECT_EQ(game.server.Calls("initiate-battle"), 1);
}

TEST_F(AfterBattle, AutoRetryWaitsFiveRealSecondsAndSpendsItsCountOnlyWhenAdvancing) {
  // Fast mode is on to show that it doesn't shorten the wait: after three seconds nothing has been
  // sent.
  ZiboSessionHelper::SetFastMode(true);
  StartAs("veteran", BattleType::WildHunt, 20);
  ZiboSessionHelper::SetAutoRetry(4);
  LeaveEnergy(2);
  Finish(true);
  game.Advance(3);
  game.Screenshot("battle-auto-retry");
  EXPECT_EQ(game.server.Calls("initiate-battle"), 1);
  ExpectNextBattle();
  // The count of 4 is held to the 2 energy left. Repeating the same stage leaves the count as it
  // was.
  EXPECT_EQ(LastMultiplier(), 2);
  EXPECT_EQ(ZiboSessionHelper::GetAutoRetry(), 4);

  Finish(true);
  EXPECT_TRUE(game.ShowsText("REWARDS (x2)"));
  // Now the battle after this one is the next stage, and moving on to it takes the count from 4 to
  // 3.
  game.Press("Toggle_AutoNext");
  ExpectNextBattle();
  EXPECT_EQ(LastMultiplier(), 1);
  EXPECT_EQ(ZiboSessionHelper::GetAutoRetry(), 3);
  EXPECT_EQ(ZiboSessionHelper::GetZiboStage()->stageNo, 21);
}

TEST_F(AfterBattle, ARefusedStageStartSaysWhyAndLeavesTheStageAsItWas) {
  StartAs("adventurer", BattleType::WildHunt, 12);
  ZiboSessionHelper::SetAutoRetry(3);
  Finish(true);
  game.server.Refuse("initiate-battle", "Not now");
  // Both buttons are tried from the same result screen, so the first refusal must also leave that
  // screen usable.
  for (const char* button : {"Button_Next", "Button_Retry"}) {
    game.Press(button);
    ASSERT_TRUE(game.RunUntilShown("ErrorPanel")) << button;
    game.Settle();
    EXPECT_EQ(game.TextOf("Error_Message"), "Not now");
    EXPECT_EQ(Engine::SceneName(), Scene::BATTLE);
    // Next must not keep stage 13 after the refusal, or a later retry would start the wrong stage.
    EXPECT_EQ(ZiboSessionHelper::GetZiboStage()->stageNo, 12);
    EXPECT_EQ(ZiboSessionHelper::GetAutoRetry(), 3);
    PressAndSettle("ErrorPanel/Button_Ok");
  }
  game.server.Heal();
  game.Press("Button_Next");
  ExpectNextBattle();
  EXPECT_EQ(ZiboSessionHelper::GetZiboStage()->stageNo, 13);
}

TEST_F(AfterBattle, ARefusedRestartSaysWhyAndCanBeTriedAgain) {
  StartAs("veteran", BattleType::Arena);
  Finish(true);
  // An arena restart needs both requests. Refusing one at a time shows that a failure at either
  // step closes the connecting panel and lets the player press again.
  for (const char* endpoint : {"list-settings", "initiate-arena"}) {
    game.server.Refuse(endpoint, "Not now");
    game.Press("Button_Retry");
    ASSERT_TRUE(game.RunUntilShown("ErrorPanel"));
    game.Settle();
    EXPECT_EQ(game.TextOf("Error_Message"), "Not now");
    EXPECT_FALSE(game.IsShown("ConnectingPanel"));
    PressAndSettle("ErrorPanel/Button_Ok");
    game.server.Heal();
  }
  game.Press("Button_Retry");
  ExpectNextBattle();

  Finish(false);
  // Maintenance is not treated as a refusal: it leads out to the main menu instead of an error
  // over the result.
  game.server.DeclareMaintenance("Back soon");
  game.Press("Button_Retry");
  EXPECT_TRUE(game.RunUntilScene(Scene::MAIN_MENU));
}

}  // namespace
}  // namespace wendle
