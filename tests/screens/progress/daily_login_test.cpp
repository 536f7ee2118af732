/*
 * Sets a login streak and a number of claimed days on the server's account, signs in and opens the
 * daily login panel. The tests then check which day can be claimed, what a claim pays and what a
 * refusal leaves as it was. The badge counts the days reached but not claimed, while the panel
 * offers only the first of them.
 */
#include "engine/ui/button.h"
#include "lobby/zibo_lobby_controller.h"
#include "session/zibo_session_helper.h"
#include "support/game/game_test.h"

namespace wendle {
namespace {

// Seven rewards, one a day, each needing as many days in a row as its place.
class DailyLogin : public GameTest {
 protected:
  void Open(int streak, int claimed) {
    devserver::Account& account = game.server.Account("adventurer");
    account.AccountStat->dailyLoginStreak = streak;
    account.AccountQuestClaim->DailyLoginStreak = claimed;
    account.AccountStat->lastLoginDate = TestClock().NowMs();  // So that signing in keeps the streak.
    game.SignIn("adventurer");
    PressAndSettle("Button_DailyLogin");
  }

  void PressAndSettle(std::string_view path) {
    game.Press(path);
    game.Settle();
  }

  // Days are numbered from 1, as on the screen, while the nodes found are counted from 0.
  Node& Day(int number) const { return *game.FindAll("Days/Day").at(number - 1); }
  static bool Shows(const Node& day, std::string_view part) {
    return day.FindDescendant(part, Search::ActiveOnly) != nullptr;
  }
  static bool Pressable(const Node& day) { return day.Get<Button>()->IsInteractable(); }
};

TEST_F(DailyLogin, OnlyTheNextDayInTurnCanBeClaimedWhileTheBadgeCountsAllThatAreReached) {
  Open(5, 3);
  EXPECT_EQ(game.FindAll("Days/Day").size(), 7U);
  // A streak of 5 with 3 claimed leaves days 4 and 5.
  EXPECT_EQ(game.TextOf("Button_DailyLogin/Badge"), "2");
  for (int number = 1; number <= 3; ++number) {
    EXPECT_TRUE(Shows(Day(number), "Claimed")) << number;
    EXPECT_FALSE(Pressable(Day(number))) << number;
  }
  EXPECT_TRUE(Shows(Day(4), "Focus"));
  EXPECT_TRUE(Pressable(Day(4)));
  // Day 5 has been reached too, but it waits until day 4 is claimed.
  for (int number = 5; number <= 7; ++number) {
    EXPECT_FALSE(Shows(Day(number), "Focus") || Shows(Day(number), "Claimed")) << number;
    EXPECT_FALSE(Pressable(Day(number))) << number;
  }
  EXPECT_EQ(Day(4).FindDescendant("Text_Day")->Get<Label>()->Text(), "Day 4");
  game.Screenshot("daily-login");
  game.Screenshot("daily-login-small", {1280, 720});
}

TEST_F(DailyLogin, AClaimPaysOnceAndMovesTheFocusOn) {
  Open(5, 3);
  const int shards = ZiboSessionHelper::GetAccountWallet()->shardAmount;
  // Holding the reply keeps the claim pending, so that the second press below meets a claim still
  // on its way. A single call and one payment of 5000 shards must result.
  game.server.HoldReplies();
  PressAndSettle("Day/Focus");
  EXPECT_TRUE(game.ShowsText("Claiming..."));
  game.Screenshot("daily-login-claiming");
  EXPECT_FALSE(game.TryPress("Day/Focus"));
  game.server.Release();
  game.Settle();

  EXPECT_EQ(game.server.Calls("claim-quest"), 1);
  EXPECT_EQ(ZiboSessionHelper::GetAccountWallet()->shardAmount, shards + 5000);
  // The count goes from 3 to 4, which moves the focus to day 5 and takes one off the badge.
  EXPECT_EQ(ZiboSessionHelper::GetSequenceClaimByType("DailyLoginStreak"), 4);
  EXPECT_TRUE(game.IsShown("ObtainedPopup"));
  PressAndSettle("ObtainedPopup/Button_Ok");
  EXPECT_TRUE(Shows(Day(4), "Claimed"));
  EXPECT_TRUE(Shows(Day(5), "Focus"));
  EXPECT_EQ(game.TextOf("Button_DailyLogin/Badge"), "1");
}

TEST_F(DailyLogin, AFailedClaimChangesNothing) {
  Open(5, 3);
  game.server.Refuse("claim-quest", "Come back tomorrow");
  PressAndSettle("Day/Focus");
  EXPECT_TRUE(game.ShowsText("Come back tomorrow"));
  PressAndSettle("ErrorPanel/Button_Ok");
  // The count, the focus and the badge all stay as Open(5, 3) left them, so the same day can be
  // claimed later.
  EXPECT_EQ(ZiboSessionHelper::GetSequenceClaimByType("DailyLoginStreak"), 3);
  EXPECT_TRUE(Shows(Day(4), "Focus"));
  EXPECT_EQ(game.TextOf("Button_DailyLogin/Badge"), "2");
}

}  // namespace
}  // namespace wendle
