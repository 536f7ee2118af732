/*
 * Checks how QuestHelper turns the counters of an AccountStatObj into quest progress, and when it
 * takes an event quest as fulfilled. The QuestProgress tests find a counter by the name of a quest
 * type, written in upper or lower case; the EventQuest tests find it by the name of a field, which
 * must match exactly. Conditions reach the helper as a built record or as JSON text that Requiring
 * wraps in a quest. Unsupported names are logged, and CountLogged uses that to tell whether a
 * condition was evaluated at all.
 */
#include <gtest/gtest.h>

#include "base/record_json.h"
#include "data/records/account/account_stat.h"
#include "data/records/enums/quest_enums.h"
#include "data/records/progression/progression.h"
#include "data/rules/quest_helper.h"
#include "support/base/test_environment.h"

namespace wendle {
namespace {

// Every counter of the record holds the position of its field, so that a kind that reads the wrong one shows.
AccountStatObj NumberedCounters() {
  // Going through JSON numbers a numeric field that is added to the record later without a change
  // here. Positions start at 1, which leaves 0 to mean that no counter was read.
  Json fields = ToJson(AccountStatObj{});
  int position = 1;
  for (auto& [name, value] : fields.Members()) {
    if (value.IsNumber()) value = position++;
  }
  return FromJson<AccountStatObj>(fields);
}

TEST(QuestProgress, EveryKindReadsACounterOfItsOwn) {
  const AccountStatObj stat = NumberedCounters();
  // A type that the helper does not handle would give 0, as "NoSuchKind" does below, and so fail
  // here.
  for (const QuestBaseType type : EnumValues<QuestBaseType>()) {
    EXPECT_GT(QuestHelper::GetCurrentProgress(EnumName(type), &stat), 0) << EnumName(type);
  }
  const struct {
    const char* type;
    int expected;
  } cases[] = {
      {"WildHuntStageCleared", stat.latestStageCleared},
      {"wildhuntstagecleared", stat.latestStageCleared},
      {"BlessingStreak", stat.blessingCount},
      {"SeasonDamage", stat.seasonDamage},
      {"DailyTilesExplored", stat.dailyTilesExplored},
      {"EnlistZiboCount", stat.enlistZiboCount},
      {"premiumseasonlevel", stat.seasonLevel},
      {"NoSuchKind", 0},
  };
  for (const auto& [type, expected] : cases) EXPECT_EQ(QuestHelper::GetCurrentProgress(type, &stat), expected) << type;
  EXPECT_EQ(QuestHelper::GetCurrentProgress("SeasonLevel", nullptr), 0);
}

TEST(QuestProgress, ThePremiumTrackCountsOnlyWithThePass) {
  // The level stays at 30 throughout, so the step from 0 to 30 on the premium track comes from the
  // pass alone.
  AccountStatObj stat{.seasonLevel = 30, .seasonPassEnabled = 0};
  EXPECT_EQ(QuestHelper::GetCurrentProgress("PremiumSeasonLevel", &stat), 0);
  EXPECT_EQ(QuestHelper::GetCurrentProgress("SeasonLevel", &stat), 30);
  stat.seasonPassEnabled = 1;
  EXPECT_EQ(QuestHelper::GetCurrentProgress("PremiumSeasonLevel", &stat), 30);
}

ProgressionCampaignQuestObj Requiring(std::string requirements) { return {.requirements = std::move(requirements)}; }

TEST(EventQuest, ComparesTheNamedCounterAsTheOperatorSays) {
  const AccountStatObj stat{.dojoPoints = 10};
  const struct {
    const char* op;
    int value;
    bool holds;
  } cases[] = {{">=", 10, true}, {">=", 11, false}, {">", 9, true},   {">", 10, false}, {"<=", 10, true},
               {"<", 10, false}, {"=", 10, true},   {"==", 10, true}, {"==", 9, false}, {"=>", 0, false}};
  // The counter is 10, so ">= 10" holds and ">= 11" does not, and "=" means the same as "==". The
  // row "=>" has the value 0, which 10 would satisfy under ">=": it fails because of its operator.
  for (const auto& [op, value, holds] : cases) {
    const ProgressionQuestRequirementObj requirement{.field = "dojoPoints", .operator_ = op, .value = value};
    EXPECT_EQ(QuestHelper::IsEventQuestRequirementFulfilled(&requirement, &stat), holds) << op << ' ' << value;
  }
  EXPECT_EQ(CountLogged("Unsupported EventQuest operator: =>"), 1);
  // The condition holds for an account with 10 points, so the result below comes from the null
  // record.
  const ProgressionQuestRequirementObj any{.field = "dojoPoints", .operator_ = ">=", .value = 0};
  EXPECT_FALSE(QuestHelper::IsEventQuestRequirementFulfilled(&any, nullptr));
  EXPECT_FALSE(QuestHelper::IsEventQuestRequirementFulfilled(nullptr, &stat));
}

TEST(EventQuest, AFieldIsNamedExactlyAndOnlyFromTheList) {
  const AccountStatObj stat{.dojoPoints = 10, .seasonDamage = 5};
  EXPECT_EQ(QuestHelper::GetCurrentEventQuestProgress("dojoPoints", &stat), 10);
  EXPECT_EQ(QuestHelper::GetCurrentEventQuestProgress("DojoPoints", &stat), 0);
  // The counter exists and holds 5, yet it gives 0: being a field of the record is not enough to
  // be on the list.
  EXPECT_EQ(QuestHelper::GetCurrentEventQuestProgress("seasonDamage", &stat), 0);
  EXPECT_EQ(CountLogged("Unsupported EventQuest field: DojoPoints"), 1);
  EXPECT_EQ(CountLogged("Unsupported EventQuest field: seasonDamage"), 1);
  EXPECT_EQ(QuestHelper::GetCurrentEventQuestProgress("", &stat), 0);

  // An unsupported field counts as 0 and is still compared. Here 0 >= 0 holds, so the quest is
  // fulfilled.
  const auto quest = Requiring(R"([{"field": "DojoPoints", "operator": ">=", "value": 0}])");
  EXPECT_TRUE(QuestHelper::IsEventQuestFulfilled(&quest, &stat));
}

TEST(EventQuest, AllConditionsHoldInOrderAndTheFirstFailureEndsTheTest) {
  const AccountStatObj stat{.wildHuntWon = 3};
  // Text that yields no condition, even text that cannot be parsed, leaves nothing to fail.
  for (const char* none : {"", "null", "NULL", "[]", "not json"}) {
    const auto quest = Requiring(none);
    EXPECT_TRUE(QuestHelper::IsEventQuestFulfilled(&quest, &stat)) << none;
  }
  // A single object outside an array is taken as one condition, and 3 > 2 holds.
  const auto one = Requiring(R"({"field": "wildHuntWon", "operator": ">", "value": 2})");
  EXPECT_TRUE(QuestHelper::IsEventQuestFulfilled(&one, &stat));
  const auto twoFailingFirst = Requiring(
      R"([{"field": "wildHuntWon", "operator": ">", "value": 3}, {"field": "Unknown", "operator": ">=", "value": 0}])");
  // The first condition, 3 > 3, fails. Evaluating the second would log its unknown field, so the
  // count of 0 below shows that it was not reached.
  EXPECT_FALSE(QuestHelper::IsEventQuestFulfilled(&twoFailingFirst, &stat));
  EXPECT_EQ(CountLogged("Unsupported EventQuest field"), 0);
  EXPECT_FALSE(QuestHelper::IsEventQuestFulfilled(nullptr, &stat));
}

}  // namespace
}  // namespace wendle
