/*
 * Checks how quests are claimed and when their progress starts anew. What an account has achieved
 * is counted in AccountStat and what it has claimed in AccountQuestClaim; the tests write the
 * counters directly, claim through the server and compare the two. Days, weeks and seasons follow
 * the test clock, and the tests sign in again after advancing it, so that the account is brought
 * up to date before they read its counters.
 */
#include <string>

#include "base/json.h"
#include "data/rules/quest_calendar.h"
#include "server_fixture.h"

namespace wendle {
namespace {

constexpr int SECONDS_PER_DAY = 24 * 3600;

class Progress : public ServerFixture {
 protected:
  Json Claim(const std::string& questId) { return Get("claim-quest?id={id}&questBaseId=" + questId); }
  // This call takes its fields at the top level of the body, so it cannot use Post, which wraps
  // them in a data object.
  Json ClaimGemQuest(const std::string& questId) {
    return PostText("quest/progression/claim",
                    Json::Object({{"accountWalletId", accountId}, {"claimQuestId", questId}}).Dump());
  }
  int Today() const { return QuestCalendar::At(TestClock().NowMs()).today; }
};

TEST_F(Progress, AQuestIsClaimedOnceOnItsDayAndOnlyWhenReached) {
  devserver::Account& account = SignIn("adventurer");
  // The first number in a daily quest's id is its day, so DailyWildHuntWon-3-1 is due today and
  // DailyCritical-4-1 tomorrow.
  ASSERT_EQ(Today(), 3);
  const std::string todays = "DailyWildHuntWon-3-1";
  const std::string tomorrows = "DailyCritical-4-1";
  EXPECT_THAT(Claim(todays), IsRefused("not finished"));

  account.AccountStat->dailyWildHuntWon = 3;
  const int shards = account.shardAmount;
  const Json reply = Claim(todays);
  ASSERT_THAT(reply, Succeeds());
  EXPECT_EQ(reply["data"]["shardObtained"], 500);
  EXPECT_EQ(reply["data"]["seasonPointsObtained"], 50);
  EXPECT_EQ(account.shardAmount, shards + 500);
  EXPECT_THAT(Claim(todays), IsRefused("claimed"));
  // The counter is high enough, so only the day can be the reason for the refusal.
  account.AccountStat->dailyCritical = 10;
  EXPECT_THAT(Claim(tomorrows), IsRefused("not today's"));

  TestClock().Advance(SECONDS_PER_DAY);
  SignIn("adventurer");
  EXPECT_EQ(account.AccountQuestClaim->DailyWildHuntWon, 0);
  EXPECT_EQ(account.AccountStat->dailyWildHuntWon, 0);
  // The new day cleared both counters. They are filled again so that, as before, nothing but the
  // day decides between the two quests.
  account.AccountStat->dailyWildHuntWon = 3;
  account.AccountStat->dailyCritical = 10;
  EXPECT_THAT(Claim(todays), IsRefused("not today's"));
  EXPECT_THAT(Claim(tomorrows), Succeeds());
}

// The clock starts on a Wednesday at noon UTC.
TEST_F(Progress, TheWeeksCountersAndClaimsStartAgainAtMondayMidnightUtc) {
  devserver::Account& account = SignIn("adventurer");
  account.AccountStat->weeklyWildHuntWon = 25;
  account.AccountQuestClaim->WeeklyWildHuntWon = 1;
  // Four days from Wednesday noon is Sunday noon, half a day more is midnight, and one second is
  // taken off. The daily counter has started again by then, but the weekly ones have not.
  TestClock().Advance(4 * SECONDS_PER_DAY + SECONDS_PER_DAY / 2 - 1);  // Sunday, a second before midnight.
  SignIn("adventurer");
  EXPECT_EQ(account.AccountStat->weeklyWildHuntWon, 25);
  EXPECT_EQ(account.AccountQuestClaim->WeeklyWildHuntWon, 1);
  EXPECT_EQ(account.AccountStat->dailyWildHuntWon, 0);
  TestClock().Advance(1);
  SignIn("adventurer");
  EXPECT_EQ(account.AccountStat->weeklyWildHuntWon, 0);
  EXPECT_EQ(account.AccountQuestClaim->WeeklyWildHuntWon, 0);
}

TEST_F(Progress, ClaimAllTakesOneDueQuestOfEachKindAndLeavesTheTracksAlone) {
  devserver::Account& account = SignIn("adventurer");
  account.AccountStat->latestStageCleared = 60;  // Two steps of the road at once.
  account.AccountStat->dailyLoginStreak = 7;
  const int gems = account.gemAmount;
  ASSERT_THAT(Get("claim-all-quests?id={id}"), Succeeds());
  // Stage 60 covers two steps, but one call claims one step of a kind, so it takes the second call
  // to reach 2.
  EXPECT_EQ(account.AccountQuestClaim->WildHuntStageCleared, 1);
  EXPECT_EQ(account.AccountQuestClaim->DailyLoginStreak, 2);
  // The season's track is left to its own call, which the next test uses.
  EXPECT_EQ(account.AccountQuestClaim->SeasonLevel, 1);
  EXPECT_GT(account.gemAmount, gems);
  EXPECT_THAT(Get("claim-all-quests?id={id}"), Succeeds());
  EXPECT_EQ(account.AccountQuestClaim->WildHuntStageCleared, 2);
}

TEST_F(Progress, TheSeasonClaimTakesEveryReachedStepAndThePremiumOnesOnlyWithThePass) {
  devserver::Account& account = SignIn("adventurer");
  ASSERT_THAT(Get("claim-all-season-quests?id={id}"), Succeeds());
  EXPECT_EQ(account.AccountQuestClaim->SeasonLevel, 3);
  EXPECT_EQ(account.AccountQuestClaim->PremiumSeasonLevel, 0);
  // Nothing is left to claim, which is code 2 and not the 1 of a refusal.
  EXPECT_THAT(Get("claim-all-season-quests?id={id}"), HasCode("2"));
  EXPECT_THAT(Claim("PremiumSeasonLevel-1"), IsRefused("not finished"));

  account.AccountStat->seasonPassEnabled = 1;
  // The steps have to be taken in order: the second is refused as long as the first is unclaimed,
  // even with the pass.
  EXPECT_THAT(Claim("PremiumSeasonLevel-2"), IsRefused("claimed"));
  const Json premium = Claim("PremiumSeasonLevel-1");
  EXPECT_EQ(premium["data"]["gemObtained"], 10);
}

TEST_F(Progress, ASeasonEndsWithItsMonthButThePassIsKept) {
  devserver::Account& account = SignIn("veteran");
  TestClock().Advance(21 * SECONDS_PER_DAY);  // The last day of the month.
  SignIn("veteran");
  EXPECT_EQ(account.AccountStat->seasonLevel, 42);
  // Crosses into the next month and skips a day without a login, so the login streak also restarts
  // at 1. The stages cleared do not belong to the season and stay.
  TestClock().Advance(2 * SECONDS_PER_DAY);
  SignIn("veteran");
  EXPECT_EQ(account.AccountStat->seasonLevel, 0);
  EXPECT_EQ(account.AccountQuestClaim->SeasonLevel, 0);
  EXPECT_EQ(account.AccountQuestClaim->PremiumSeasonLevel, 0);
  EXPECT_EQ(account.AccountStat->seasonPassEnabled, 1);
  EXPECT_EQ(account.AccountStat->dailyLoginStreak, 1);
  EXPECT_GT(account.AccountStat->latestStageCleared, 0);
}

TEST_F(Progress, GemQuestsOpenADayAtATimeAndInTheirOrder) {
  devserver::Account& account = SignIn("adventurer");
  EXPECT_EQ(Get("quest/progression/quests?campaignId=S13_PROGRESS_7D")["quests"].Items().size(), 24U);
  EXPECT_THAT(Get("quest/progression/quests?campaignId=other"), IsRefused("campaign"));
  // No day is open until the account has asked for its status. The same claim succeeds after the
  // call below, which opens day 1.
  EXPECT_THAT(ClaimGemQuest("gem-quest-1-1"), IsRefused("day"));

  const Json status = Get("quest/progression/status?accountWalletId={id}&campaignId=S13_PROGRESS_7D");
  EXPECT_EQ(status["data"]["unlockedDay"], 1);
  EXPECT_EQ(status["data"]["isEnabled"], true);
  EXPECT_THAT(ClaimGemQuest("gem-quest-1-2"), IsRefused("earlier"));
  const int gems = account.gemAmount;
  const Json claim = ClaimGemQuest("gem-quest-1-1");
  ASSERT_THAT(claim, Succeeds());
  EXPECT_EQ(account.gemAmount, gems + 5);
  EXPECT_EQ(claim["rewardBundle"][0]["key"], "RainbowGem");
  EXPECT_EQ(claim["quests"][0]["campaignQuestId"], "gem-quest-1-1");
  EXPECT_THAT(ClaimGemQuest("gem-quest-1-1"), IsRefused("claimed"));
  EXPECT_THAT(ClaimGemQuest("gem-quest-1-2"), Succeeds());

  EXPECT_THAT(ClaimGemQuest("gem-quest-2-1"), IsRefused("day"));
  // The second day opens by time alone, with no new sign-in or status call.
  TestClock().Advance(SECONDS_PER_DAY);
  EXPECT_THAT(ClaimGemQuest("gem-quest-2-1"), Succeeds());
}

}  // namespace
}  // namespace wendle
