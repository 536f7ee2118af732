/*
 * Signs a test account in, opens the stage map from the lobby and checks both the screen and the
 * session behind it. Except for the newcomer's, the tests go through Open, which writes the
 * cleared count to the server's account before signing in. Later changes go to the session through
 * ZiboSessionHelper, and a further choice or press makes the map act on them. Opening chooses the
 * stage after the last cleared one, so many expected numbers are the cleared count plus one. The
 * battle tests also hold, drop or refuse the server's replies.
 */
#include <limits>

#include "base/format.h"
#include "base/text.h"
#include "data/catalogue/zibo_database_helper.h"
#include "engine/ui/scroll_view.h"
#include "lobby/actions/battle_starts.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/modes/stage_map/stage_popup_controller.h"
#include "screens/modes/stage_map/zibo_stage_select_controller.h"
#include "session/favourites/stage_favourite_helper.h"
#include "session/zibo_session_helper.h"
#include "support/game/game_test.h"

namespace wendle {
namespace {

using testing::ElementsAre;

class StageMap : public GameTest {
 protected:
  StageMap() {
    Stat().autoBattlePremiumEnabled = 1;
    SetEnergy(60);
  }

  AccountStatObj& Stat() { return *game.server.Account("adventurer").AccountStat; }
  // The limit is the energy already used plus what should be left: with 40 used, SetEnergy(60)
  // makes it 100.
  void SetEnergy(int energy) { game.server.Account("adventurer").energyLimit = Stat().dailyEnergyCount + energy; }

  // The count has to be in place before the sign-in. Open(120) leaves stage 121 chosen and stage
  // 122 locked behind it.
  void Open(int cleared) {
    Stat().latestStageCleared = cleared;
    game.SignIn("adventurer");
    PressAndSettle("Button_WildHunt");
  }

  void PressAndSettle(std::string_view path) {
    game.Press(path);
    game.Settle();
  }

  void Choose(int stageNo) { PressAndSettle(Format("Stage_{0}/Button_Stage", stageNo)); }
  // Reads the choice from the session rather than the screen; OrEmpty covers a session that has no
  // stage.
  static int Chosen() { return ZiboSessionHelper::GetZiboStage().OrEmpty().stageNo; }

  // Only active entries are named, in the order of the list's children, so ElementsAre checks
  // their order too.
  std::vector<std::string> ShownIn(std::string_view list) const {
    std::vector<std::string> names;
    for (const Node* entry : game.Find<ScrollView>(list).Content().ActiveChildren()) names.push_back(entry->Name());
    return names;
  }
};

TEST_F(StageMap, ANewcomerHasOneStageToPlay) {
  game.SignIn("newcomer");
  PressAndSettle("Button_WildHunt");

  EXPECT_THAT(ShownIn("Road"), ElementsAre("Stage_1", "Stage_2"));
  // The tab after the playable one is listed as well, but cannot be pressed yet.
  EXPECT_THAT(ShownIn("Tabs"), ElementsAre("Tab_ALL", "Tab_1", "Tab_51"));
  EXPECT_FALSE(game.CanPress("Stage_2/Button_Stage"));
  EXPECT_FALSE(game.CanPress("Tab_51"));
  EXPECT_FALSE(game.IsShown("AutoRetry"));
  EXPECT_EQ(game.TextOf("Text_StageName"), "STAGE 1");
  game.Screenshot("stage-map-newcomer");

  PressAndSettle("StageMapPanel/Button_Close");
  EXPECT_FALSE(game.IsShown("StageMapPanel"));
}

TEST_F(StageMap, TabsFilterTheRoadAndChooseAStage) {
  Open(120);
  EXPECT_THAT(ShownIn("Tabs"), ElementsAre("Tab_ALL", "Tab_1", "Tab_51", "Tab_101", "Tab_151"));
  // 120 cleared stages, the playable 121 and the locked 122.
  EXPECT_EQ(ShownIn("Road").size(), 122u);
  EXPECT_EQ(Chosen(), 121);
  // Position 1 is the far end of the road, where stage 121 lies; a tab that chooses its first
  // stage goes back to 0.
  EXPECT_EQ(game.Find<ScrollView>("Road").HorizontalPosition(), 1);

  PressAndSettle("Tab_51");
  EXPECT_EQ(ShownIn("Road").front(), "Stage_51");
  EXPECT_EQ(ShownIn("Road").back(), "Stage_100");
  EXPECT_EQ(Chosen(), 51);
  EXPECT_EQ(game.Find<ScrollView>("Road").HorizontalPosition(), 0);

  Choose(70);
  // Exactly one marker: the stage chosen before, 51, has to lose its own.
  EXPECT_EQ(game.FindAll("Road/Focus").size(), 1u);
  // The rewards are counts, in thousands as every count is.
  EXPECT_EQ(game.TextOf("Reward_Exp"), FormatCount(ZiboDatabaseHelper::GetZiboStage(70)->totalExp));

  PressAndSettle("StageMapPanel/Button_Close");
  PressAndSettle("Button_WildHunt");
  // The tab outlives the closing of the panel while the choice does not: the road still holds
  // stages 51 to 100, yet the chosen stage is 121, which is not among them.
  EXPECT_EQ(ShownIn("Road").size(), 50u);
  EXPECT_EQ(Chosen(), 121);
}

TEST_F(StageMap, AnAccountThatLostItsCountersCountsAsANewcomers) {
  Open(12);
  // The counters vanish while the map is open, so the choice, the auto button and the tab below
  // all run without them.
  ZiboSessionHelper::GetAccountWallet()->AccountStat = nullptr;
  Choose(4);
  PressAndSettle("Button_Auto");
  PressAndSettle("Tab_1");
  EXPECT_EQ(game.FindAll("Road/Focus").size(), 1u);
}

TEST_F(StageMap, TheRoadEndsAtTheLastStage) {
  // One more than this count does not fit in an int, so the next stage has to be capped without
  // first adding to it.
  Open(std::numeric_limits<int>::max());
  const int last = ZiboDatabaseHelper::GetMaxStageLevel();
  EXPECT_EQ(Chosen(), last);
  EXPECT_FALSE(game.IsShown("Road/Locked"));
  EXPECT_FALSE(game.IsShown(Format("Stage_{0}/RightPath", last)));
  game.Screenshot("stage-map-end");
}

TEST_F(StageMap, FavouritesHaveATabWhileThereAreAny) {
  Open(12);
  // Open(12) left stage 13 chosen, so 13 becomes a favourite before 4 does.
  PressAndSettle("Button_Favourite");
  Choose(4);
  PressAndSettle("Button_Favourite");
  EXPECT_THAT(ShownIn("Tabs"), ElementsAre("Tab_ALL", "Tab_FAV", "Tab_1", "Tab_51"));
  EXPECT_TRUE(game.IsShown("Stage_4/Star"));

  PressAndSettle("Tab_FAV");
  // Favourites stand in the order of their stage numbers, not in the order they were added, and no
  // locked stage follows them.
  EXPECT_THAT(ShownIn("Road"), ElementsAre("Stage_4", "Stage_13"));
  EXPECT_FALSE(game.IsShown("LeftPath"));
  EXPECT_EQ(Chosen(), 4);
  game.Screenshot("stage-map-favourites");

  // Under the favourites tab a stage that loses its star leaves the road at once, and the choice
  // moves to the one that remains.
  PressAndSettle("Button_Favourite");
  EXPECT_THAT(ShownIn("Road"), ElementsAre("Stage_13"));
  EXPECT_EQ(Chosen(), 13);

  PressAndSettle("Button_Favourite");
  EXPECT_FALSE(game.IsShown("Tab_FAV"));
  // Without favourites their tab goes and the whole road returns: 12 cleared, 1 playable and 1
  // locked stage.
  EXPECT_EQ(ShownIn("Road").size(), 14u);
  EXPECT_TRUE(game.IsShown("StagePopup/StarOff"));
}

TEST_F(StageMap, EveryTabFitsInEveryWindow) {
  Open(160);
  PressAndSettle("Button_Favourite");
  EXPECT_THAT(ShownIn("Tabs"), ElementsAre("Tab_ALL", "Tab_FAV", "Tab_1", "Tab_51", "Tab_101", "Tab_151", "Tab_201"));
  // The sizes follow one another in the same session, so the step from 2560 to 1024 tests a road
  // that was scrolled for a much wider window.
  for (const PixelSize size :
       {PixelSize{1280, 720}, PixelSize{1920, 1080}, PixelSize{2560, 1080}, PixelSize{1024, 768}}) {
    game.Screenshot(Format("stage-map-tabs-{0}x{1}", size.width, size.height), size);
    // A narrower window than the one before still shows the chosen stage.
    const Rect road = game.Find<ScrollView>("Road").Viewport().WorldRect();
    const Rect chosen = game.Find("Stage_161").WorldRect();
    EXPECT_GE(chosen.min.x, road.min.x) << size.width;
    EXPECT_LE(chosen.max.x, road.max.x) << size.width;
  }
}

TEST_F(StageMap, WithFavouritesTheLastTabOfALongRoadIsStillWhollyShown) {
  Open(500);
  PressAndSettle("Button_Favourite");
  // The loop below sees only the tabs that are active, so a missing one would pass unnoticed
  // without these two checks.
  ASSERT_TRUE(game.IsShown("Tab_FAV"));
  ASSERT_TRUE(game.IsShown("Tab_501"));
  game.AtEverySize("stage-map-veteran-tabs", [&](PixelSize) {
    // Both rectangles are read anew at each size, since the layout changes with the window.
    const Rect strip = game.Find<ScrollView>("Tabs").Viewport().WorldRect();
    for (const Node* tab : game.Find<ScrollView>("Tabs").Content().ActiveChildren()) {
      EXPECT_TRUE(strip.Contains(tab->WorldRect())) << tab->Name();
    }
  });
}

TEST_F(StageMap, RefusesAFavouriteTooMany) {
  Open(30);
  // Fills the limit through the helper, without the screen. The press that follows is for stage
  // 31, which would be the twenty-first.
  for (int stageNo = 1; stageNo <= 20; ++stageNo) ASSERT_TRUE(StageFavouriteHelper::TrySetFavourite(stageNo, true));
  PressAndSettle("Button_Favourite");
  EXPECT_EQ(game.TextOf("MessagePanel/Text_Message"), "You can only favourite up to 20 stages.");
  EXPECT_FALSE(StageFavouriteHelper::IsFavourite(31));
}

TEST_F(StageMap, TheAutoRetryCountStepsWithinTheEnergy) {
  Open(12);
  EXPECT_FALSE(game.IsShown("Button_Add"));
  // Going up, the step is 1 below 15, 5 from 15 and 10 from 50; going down, it is 10 above 50, 5
  // above 15 and 1 from there. The result stops at the energy left (20 + 5 becomes 22) and at 100
  // (95 + 10 becomes 100), and 2 goes straight to 0. The auto button turns any count off, and
  // turns an idle one to 10 or to the energy left if that is less.
  const struct {
    int energy, from;
    const char* button;
    int to;
  } cases[] = {{200, 14, "Button_Add", 15},   {200, 15, "Button_Add", 20},   {200, 49, "Button_Add", 54},
               {200, 50, "Button_Add", 60},   {200, 95, "Button_Add", 100},  {22, 20, "Button_Add", 22},
               {200, 60, "Button_Minus", 50}, {200, 50, "Button_Minus", 45}, {200, 16, "Button_Minus", 11},
               {200, 15, "Button_Minus", 14}, {200, 2, "Button_Minus", 0},   {200, 5, "Button_Auto", 0},
               {200, 0, "Button_Auto", 10},   {7, 0, "Button_Auto", 7}};
  for (const auto& step : cases) {
    SCOPED_TRACE(Format("{0} at {1}", step.button, step.from));
    // The player is signed in by now, so the limit is changed in the session's wallet, not on the
    // server as SetEnergy does.
    ZiboSessionHelper::GetAccountWallet()->energyLimit = Stat().dailyEnergyCount + step.energy;
    // Sets the starting count afresh, so no case depends on the result of the one before.
    Engine::Find<ZiboLobbyController>()->hooks.refreshAutoRetry(step.from);
    PressAndSettle(step.button);
    EXPECT_EQ(ZiboSessionHelper::GetAutoRetry(), step.to);
    EXPECT_EQ(game.TextOf("Button_Auto"), step.to > 0 ? FormatNumber(step.to) : "Off");
  }
}

TEST_F(StageMap, WithoutEnergyTheAutoRetryIsHiddenAndReset) {
  SetEnergy(0);
  ZiboSessionHelper::SetAutoRetry(30);
  Open(12);
  EXPECT_FALSE(game.IsShown("AutoRetry"));
  // Hiding the control is not enough: the 30 set earlier would stay in the session unseen.
  EXPECT_EQ(ZiboSessionHelper::GetAutoRetry(), 0);
}

TEST_F(StageMap, ShowsTheBonusesThatAreRunning) {
  game.server.SetFactor("SHARD_BONUS_ENABLED", "1");
  game.server.SetFactor("SHARD_BONUS_FACTOR", "1.5");
  Open(120);
  EXPECT_EQ(game.TextOf("Reward_Shard/Modifier"), "1.5x");
  EXPECT_FALSE(game.IsShown("Reward_Exp/Modifier"));
  // A factor below 1 or one that is not a finite number is written as no bonus at all.
  for (const float useless : {0.8f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    EXPECT_EQ(StagePopupController::FormatRewardBonusFactor(useless), "1x");
  }

  Choose(119);
  PressAndSettle("Button_Favourite");
  PressAndSettle("Button_Auto");
  game.Screenshot("stage-map");
  game.Screenshot("stage-map-4x3", {1024, 768});
  game.Screenshot("stage-map-wide", {1680, 720});
}

TEST_F(StageMap, PromisesAStarterOnlyUntilItsStageIsCleared) {
  game.LoadSession("adventurer");
  // Looks for the first stage from 2 on that unlocks a starter instead of relying on a fixed
  // number. The assertion ends the test if there is none below 100.
  int stageNo = 2;
  while (ZiboDatabaseHelper::GetStarterZiboListByStageUnlock(stageNo).empty()) ASSERT_LT(++stageNo, 100);
  Open(stageNo - 1);
  EXPECT_TRUE(game.IsShown("UnlockZibo"));
  game.Screenshot("stage-map-starter");

  // Changes only the session's count; choosing the stage again makes the popup read it.
  ZiboSessionHelper::GetAccountStat()->latestStageCleared = stageNo;
  Choose(stageNo);
  EXPECT_FALSE(game.IsShown("UnlockZibo"));
}

TEST_F(StageMap, BearsOddStagesAndNoStage) {
  Open(12);
  const Ref<Zibo> monster = ZiboSessionHelper::GetZiboStage()->monsters.at(0);
  auto& map = *Engine::Find<ZiboStageSelectController>();
  // A stage number far beyond the road, with a gap and repeats among its monsters: of the four
  // entries two are shown.
  map.SelectStage(MakeRef<ZiboStage>(ZiboStage{.stageNo = 9000, .monsters = {monster, nullptr, monster, monster}}));
  EXPECT_EQ(game.FindAll("Monsters/Monster").size(), 2u);
  EXPECT_FALSE(game.IsShown("Button_Favourite"));

  ZiboSessionHelper::SetZiboStage(nullptr);
  PressAndSettle("Button_Battle");
  // With no stage in the session the press must not send a request.
  EXPECT_EQ(game.server.Calls("initiate-battle"), 0);
}

TEST_F(StageMap, TheBattleButtonWaitsForAValidTeam) {
  const Ref<TeamSetupObj> team = game.server.Account("adventurer").DefaultTeam();
  // Cuts the team down to its first member before the sign-in.
  team->ziboIds = Split(team->ziboIds, ',').front();
  Open(12);
  EXPECT_FALSE(game.CanPress("Button_Battle"));

  // The flag alone does not free the button here; the choice of a stage that follows refreshes it.
  ZiboSessionHelper::GetDefaultTeam()->isValid = true;
  Choose(12);
  EXPECT_TRUE(game.CanPress("Button_Battle"));
}

TEST_F(StageMap, ASlowStartFightsTheStageThatWasSentOnce) {
  Open(12);
  Choose(11);
  PressAndSettle("Button_Auto");
  // Replies are held so that the start stays pending while another stage is chosen. The request
  // was sent for stage 11, so the battle has to be for 11, although 12 was chosen last.
  game.server.HoldReplies();
  PressAndSettle("Button_Battle");
  EXPECT_TRUE(game.ShowsText("Battle with Multiplier x10?"));
  PressAndSettle("Button_Yes");
  Choose(12);
  EXPECT_FALSE(game.TryPress("Button_Battle"));
  game.RunUntilShown("ConnectingPanel");
  game.server.Release();

  game.RunUntilScene(Scene::BATTLE);
  EXPECT_EQ(game.server.Calls("initiate-battle"), 1);
  EXPECT_EQ(Chosen(), 11);
}

TEST_F(StageMap, AFailedStartCanBeTriedAgain) {
  Open(12);
  game.server.Refuse("initiate-battle", "The road is closed.", "1", 1);
  PressAndSettle("Button_Battle");
  EXPECT_EQ(game.TextOf("ErrorPanel/Error_Message"), "The road is closed.");
  PressAndSettle("ErrorPanel/Button_Ok");

  // The server started that one, so the player is not told that it failed, but that its battle never came.
  game.server.DropReply("initiate-battle");
  // Pressed without settling, because no reply will come: time is moved on by hand until the game
  // gives up waiting.
  game.Press("Button_Battle");
  game.Advance(20);
  game.Settle();
  EXPECT_FALSE(game.IsShown("ErrorPanel"));
  EXPECT_EQ(game.TextOf("MessagePanel/Text_Message"), BattleStarts::UNOPENED_MESSAGE);
  game.Screenshot("lobby-battle-not-opened");
  PressAndSettle("MessagePanel/Button_Ok");

  game.server.Heal();
  game.Press("Button_Battle");
  game.RunUntilScene(Scene::BATTLE);
}

}  // namespace
}  // namespace wendle
