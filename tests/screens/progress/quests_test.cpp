/*
 * Plays the quest screen against the test server: the account is prepared there, signing in loads
 * it, and the tests then press buttons and compare the screen with the session's cached claim
 * counters and wallet. Server replies can be held back, refused or rewritten to reach the moments
 * between a claim and its answer. Changes to the server's account or its first replies must come
 * before the sign-in, while refusals aimed at a claim or at the reload after it come later.
 */
#include "base/date_util.h"
#include "base/format.h"
#include "engine/ui/picture.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/progress/quests/quest_controller.h"
#include "session/zibo_session_helper.h"
#include "support/game/battle_driver.h"
#include "support/game/game_test.h"

namespace wendle {
namespace {

// The game's clock starts on a Wednesday. The adventurer has cleared stage 12, which pays the first lifetime step.
class Quests : public GameTest {
 protected:
  // The wins are set before signing in, so that the session loads them. Three fill the goal of the
  // first daily quest. The shards are noted only after the sign-in, so ShardsGained() counts just
  // what the test itself earns.
  void Open(int dailyWins = 3) {
    game.server.Account("adventurer").AccountStat->dailyWildHuntWon = dailyWins;
    game.SignIn("adventurer");
    shardsBefore_ = ZiboSessionHelper::GetAccountWallet()->shardAmount;
    PressAndSettle("Button_Quests");
  }

  void PressAndSettle(std::string_view path) {
    game.Press(path);
    game.Settle();
  }

  // Reads the session's own counter, so it shows whether the client has taken over a claim, not
  // merely whether the server accepted it.
  int Claimed(const std::string& type) const { return ZiboSessionHelper::GetSequenceClaimByType(type); }
  int ShardsGained() const { return ZiboSessionHelper::GetAccountWallet()->shardAmount - shardsBefore_; }
  int Rows() const { return static_cast<int>(game.FindAll("QuestList/Quest").size()); }
  // Of the first row, which is the one to claim.
  float PlateAlpha() const { return game.Find<Picture>("QuestList/Quest").GetColor().a; }
  static bool IsWaiting() { return Engine::Find<ZiboLobbyController>()->HasPendingInlineRequests(); }

 private:
  int shardsBefore_ = 0;
};

TEST_F(Quests, ShowsTheQuestsOfTodayByTabWithWhatWaitsCounted) {
  Open();
  EXPECT_EQ(Rows(), 2);  // Today's two daily quests.
  EXPECT_TRUE(game.ShowsText("Morning Stroll"));
  EXPECT_TRUE(game.ShowsText("3/3"));
  EXPECT_EQ(game.TextOf("Tab_Daily/Badge"), "1");
  EXPECT_EQ(game.TextOf("Tab_Achievement/Badge"), "1");
  EXPECT_FALSE(game.IsShown("Tab_Weekly/Badge"));
  // The lobby button sums up the tabs: one daily and one achievement make 2.
  EXPECT_EQ(game.TextOf("Button_Quests/Badge"), "2");
  EXPECT_THAT(game.TextOf("Text_Timer"), testing::StartsWith("Resets in 11 Hours"));
  game.Screenshot("quests-daily");

  PressAndSettle("Tab_Achievement");
  EXPECT_TRUE(game.ShowsText("The Long Road"));
  EXPECT_TRUE(game.ShowsText("5/5"));  // Stage 12 of 5 shows as the goal.
  EXPECT_FALSE(game.IsShown("Text_Timer"));
  game.Screenshot("quests-achievement", {1280, 720});

  PressAndSettle("Tab_Season");
  EXPECT_THAT(game.TextOf("Text_Timer"), testing::StartsWith("Resets in 22 Days"));
  EXPECT_TRUE(game.ShowsText("Patron of the Forges"));  // Forging counts towards it.
  game.Screenshot("quests-season");
  game.Scroll("QuestList", 10);
  game.Screenshot("quests-season-end");  // The longest goal of all.
  PressAndSettle("Tab_Weekly");
  EXPECT_EQ(Rows(), 3);
  // Eleven hours are left of Wednesday, and Thursday to Sunday add four whole days.
  EXPECT_THAT(game.TextOf("Text_Timer"), testing::StartsWith("Resets in 4 Days 11 Hours"));  // Monday at midnight
  game.Screenshot("quests-weekly");
}

TEST_F(Quests, AClaimPaysOnceThoughPressedTwiceAndShowsWhatWasWon) {
  Open();
  // Keeps the claim unanswered, so that the second press falls into the wait for the reply.
  game.server.HoldReplies();
  PressAndSettle("Quest/Button_Claim");
  EXPECT_FALSE(game.TryPress("Quest/Button_Claim"));
  // The row is dimmed slightly while its claim is under way; a refusal has to bring it back to 1.
  EXPECT_FLOAT_EQ(PlateAlpha(), 0.92f);
  game.Screenshot("quests-claiming");
  game.server.Release();
  game.Settle();

  EXPECT_EQ(game.server.Calls("claim-quest"), 1);
  EXPECT_EQ(ShardsGained(), 500);
  EXPECT_EQ(Claimed("DailyWildHuntWon"), 1);
  EXPECT_TRUE(game.IsShown("ObtainedPopup"));
  EXPECT_TRUE(game.ShowsText(FormatCount(500)));
  game.Screenshot("quests-claimed");
  PressAndSettle("ObtainedPopup/Button_Ok");
  // Of the two quests that waited, only the achievement is left.
  EXPECT_EQ(game.TextOf("Button_Quests/Badge"), "1");
  EXPECT_FALSE(game.IsShown("Tab_Daily/Badge"));
  // The claimed quest leaves the list, so one of today's two rows remains.
  EXPECT_EQ(Rows(), 1);
}

TEST_F(Quests, ARefusedClaimSaysWhyAndChangesNothing) {
  Open();
  game.server.Refuse("claim-quest", "Not so fast");
  PressAndSettle("Quest/Button_Claim");
  EXPECT_TRUE(game.ShowsText("Not so fast"));
  EXPECT_EQ(Claimed("DailyWildHuntWon"), 0);
  // A refusal must also end the pending state, or the lobby would go on counting a request that
  // has already been answered.
  EXPECT_FALSE(IsWaiting());
  PressAndSettle("ErrorPanel/Button_Ok");
  EXPECT_TRUE(game.CanPress("Quest/Button_Claim"));
  EXPECT_FLOAT_EQ(PlateAlpha(), 1);
}

TEST_F(Quests, ClaimAllTakesEveryWaitingKindAndPatchesTheCacheWhenTheReloadFails) {
  Open();
  // Set after the sign-in, which needs this call itself. Only the reload that follows the claim
  // fails, so the counters and shards below can come only from patching the cache.
  game.server.Refuse("get-account-full", "Busy");
  PressAndSettle("Button_ClaimAll");
  EXPECT_EQ(Claimed("DailyWildHuntWon"), 1);
  EXPECT_EQ(Claimed("WildHuntStageCleared"), 1);
  // A kind with nothing due stays at 0: claiming all raises only the kinds that wait.
  EXPECT_EQ(Claimed("BlessingStreak"), 0);
  // The daily quest alone pays these 500, as the single claim shows, so the lifetime step adds no
  // shards.
  EXPECT_EQ(ShardsGained(), 500);
  EXPECT_TRUE(game.IsShown("ObtainedPopup"));
  // The claim itself went through, so a failed reload must not look like a failed claim.
  EXPECT_FALSE(game.IsShown("ErrorPanel"));
  PressAndSettle("ObtainedPopup/Button_Ok");
  EXPECT_FALSE(game.IsShown("Button_Quests/Badge"));

  // Nothing is left to claim: the button does nothing, not even a call.
  EXPECT_FALSE(game.TryPress("Button_ClaimAll"));
  game.Settle();
  EXPECT_EQ(game.server.Calls("claim-all-quests"), 1);
}

TEST_F(Quests, ClaimAllLoadsTheAccountAgain) {
  Open();
  PressAndSettle("Button_ClaimAll");
  // One load belongs to the sign-in, the other follows the claim.
  EXPECT_EQ(game.server.Calls("get-account-full"), 2);
  EXPECT_EQ(Claimed("WildHuntStageCleared"), 1);
  EXPECT_EQ(ShardsGained(), 500);
  EXPECT_FALSE(IsWaiting());
}

TEST_F(Quests, YesterdaysQuestsLeaveAtMidnightUtc) {
  Open();
  PressAndSettle("QuestPanel/Button_Close");
  // Moves the clock to the first moment of Thursday. The panel is closed before and opened again
  // after, so its list is built for the new day.
  TestClock().Set(DateUtil::ConvertDateTimeToUnixTimestamp(DateUtil::GetStartOfNextDayUtc()));
  PressAndSettle("Button_Quests");
  EXPECT_EQ(Rows(), 0);
  EXPECT_TRUE(game.ShowsText("Nothing to do here today"));
  // The clock has run on a little since midnight, which leaves just under 24 hours.
  EXPECT_THAT(game.TextOf("Text_Timer"), testing::StartsWith("Resets in 23 Hours"));
  game.Screenshot("quests-empty");
}

TEST_F(Quests, AWonHuntCountsTowardsTodaysQuest) {
  // One win short of the goal, so the hunt below must supply the third. Open() is not used, as it
  // would go to the quest screen before the battle.
  game.server.Account("adventurer").AccountStat->dailyWildHuntWon = 2;
  game.SignIn("adventurer");
  BattleDriver driver(game);
  driver.Start(BattleType::WildHunt);
  driver.Decide(/*playerWins=*/true);
  // The steps below make sense only once the battle has ended, so the test stops here if the
  // result screen never comes.
  ASSERT_TRUE(game.RunUntilShown("Button_Lobby"));
  game.Settle();
  game.Press("Button_Lobby");
  ASSERT_TRUE(game.RunUntilScene(Scene::LOBBY));
  game.Settle();
  PressAndSettle("Button_Quests");
  EXPECT_TRUE(game.ShowsText("3/3"));
  EXPECT_EQ(game.TextOf("Tab_Daily/Badge"), "1");
}

// The claimed counters know only the kinds of their own record, in their own letter case.
TEST_F(Quests, AKindThatTheCountersDoNotKnowIsLeftOut) {
  // Installed before Open() signs in. The added type differs from the known DailyWildHuntWon in
  // letter case alone, and that is enough to make it unknown.
  game.server.Rewrite("get-all", [](Json& reply) {
    reply.Find("data")
        ->Find("listQuestBases")
        ->Find("items")
        ->Items()
        .push_back(Json::Object({{"id", "odd"},
                                 {"sequence", 1},
                                 {"type", "dailywildhuntwon"},
                                 {"category", "Daily"},
                                 {"title", "Odd One"},
                                 {"required", 1}}));
  });
  Open();
  EXPECT_GT(CountLogged("Skipping the unknown quest type 'dailywildhuntwon'"), 0);
  EXPECT_FALSE(game.ShowsText("Odd One"));
  // One unknown entry must not cost the rest of the list.
  EXPECT_TRUE(game.ShowsText("Morning Stroll"));
}

TEST_F(Quests, AClosedPanelKeepsItsBadgeWhenARecountFindsNothing) {
  Open();
  PressAndSettle("QuestPanel/Button_Close");
  game.server.Refuse("claim-quest", "unused");
  // Changes the session's cache, not the server. With both counters at 0 neither the daily quest
  // nor the lifetime step would be due, so a recount would come to 0 instead of 2.
  ZiboSessionHelper::GetAccountStat()->dailyWildHuntWon = 0;
  ZiboSessionHelper::GetAccountStat()->latestStageCleared = 0;
  Engine::Find<ZiboLobbyController>()->RefreshUi(LobbyUiScope::Quests);
  EXPECT_EQ(game.TextOf("Button_Quests/Badge"), "2");
}

}  // namespace
}  // namespace wendle
