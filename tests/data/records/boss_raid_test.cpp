/*
 * Checks how a boss raid reply settles on its health, its lists and its expiry when the server
 * leaves values out or sends contradicting ones. The health queries build on one another: the
 * maximum is settled first, remaining health follows from it and the derived totals, and damage is
 * measured against what remains.
 */
#include <gtest/gtest.h>

#include "base/record_json.h"
#include "data/records/raid/boss_raid.h"

namespace wendle {
namespace {

// A maximum of 0 on the raid counts as unknown, so the base's 5000 is used and 5000 - 1200 = 3800
// remain. Damage from a runtime value of 3000 is 3800 - 3000 = 800. It is 0 when the runtime value
// is above what remains, and a negative runtime value counts as 0.
TEST(BossRaid, HealthFallsBackOnTheBoss) {
  const auto raid = ReadRecord<BossRaidData>(
      R"({"bossRaid": {"maxHp": 0}, "bossRaidBase": {"maxHp": 5000}, "derivedTotalDamage": 1200})");
  EXPECT_EQ(raid->GetMaxHp(), 5000);
  EXPECT_EQ(raid->GetRemainingHp(), 3800);
  EXPECT_EQ(raid->GetEffectiveDamageFromRuntimeHp(3000), 800);
  EXPECT_EQ(raid->GetEffectiveDamageFromRuntimeHp(5000), 0);
  EXPECT_EQ(raid->GetEffectiveDamageFromRuntimeHp(-5), 3800);
  EXPECT_EQ(raid->GetRemainingHpAfterDamage(9999), 0);

  raid->derivedTotalDamage = 7000;
  EXPECT_EQ(raid->GetRemainingHp(), 0);
  // A remaining value sent by the server wins over the computed one and is returned unchanged,
  // even above the maximum. The query after damage does cap at 5000, and negative damage heals
  // nothing.
  raid->derivedRemainingHp = 6000;
  EXPECT_EQ(raid->GetRemainingHp(), 6000);
  EXPECT_EQ(raid->GetRemainingHpAfterDamage(-1), 5000);
  EXPECT_EQ(BossRaidData().GetRemainingHp(), 0);
}

// An empty list is an answer and stops the search. Entries that are null or lack a bossRaid are
// dropped only after the list is chosen, so myRaids holding one unusable entry gives an empty
// result and not the bossRaids.
TEST(BossRaid, OnlyAnAbsentListFallsBackOnTheNext) {
  EXPECT_EQ(ReadRecord<BossRaidData>(R"({"raids": [{"id": "plain"}]})")->GetMyRaids().at(0)->id, "plain");
  EXPECT_TRUE(ReadRecord<BossRaidData>(R"({"bossRaids": [], "raids": [{}]})")->GetBoardRaids().empty());
  EXPECT_TRUE(ReadRecord<BossRaidData>(R"({"myRaids": [{}], "bossRaids": [{"bossRaid": {}}]})")->GetMyRaids().empty());
  EXPECT_EQ(ReadRecord<BossRaidData>(R"({"bossRaids": [null, {"bossRaid": {"id": "x"}}]})")->GetBoardRaids().size(),
            1U);
}

// The end time is inclusive, so a raid ending at 100 has expired at 100. Without an end time no
// clock value expires it, and the status alone can do so even at time 0.
TEST(BossRaid, ExpiresByStatusOrByAKnownTime) {
  EXPECT_TRUE(BossRaidObj{.status = "expired"}.IsExpired(0));
  EXPECT_TRUE(BossRaidObj{.expiresAt = 100}.IsExpired(100));
  EXPECT_FALSE(BossRaidObj{.expiresAt = 100}.IsExpired(99));
  EXPECT_FALSE(BossRaidObj().IsExpired(100));
  EXPECT_TRUE(BossRaidObj().IsOpen());
}

}  // namespace
}  // namespace wendle
