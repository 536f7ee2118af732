/*
 * Checks what raising a part costs and how far a number of shards reaches. A preview adds up the
 * exp of the levels before the target, subtracts what the part holds, turns the rest into shards
 * at 2 exp each and any shortfall into gems at 1000 shards each, rounding up both times. The
 * fixture supplies the exp table and the formula; a test that needs levels above 7 raises the
 * maximum first.
 */
#include <gtest/gtest.h>

#include "data/catalogue/zibo_database_helper.h"
#include "data/records/creature/part.h"
#include "data/records/creature/zibo.h"
#include "data/rules/part_training_upgrade_helper.h"
#include "data/rules/zibo_formula_helper.h"

namespace wendle {
namespace {

using Helper = PartTrainingUpgradeHelper;

// need(3) = 500 and need(4) = 1000; the maximum part level is the default 7.
constexpr auto TABLE =
    R"({"tables": {"partLevelExpRequiredMap": [100, 300, 500, 1000, 2000, 4000, 8000, 9000, 9500]}})";

Part PartAt(int level, int exp) { return Part{.id = "horn-a", .level = level, .exp = exp}; }

void SetMaxSkillLevel(const char* value) {
  const auto settings = MakeRef<SettingList>();
  settings->items.push_back({.name = "MAX_SKILL_LEVEL", .value = value});
  ZiboFormulaHelper::SetFormula(settings);
}

class PartTraining : public testing::Test {
 protected:
  // The table's first entry belongs to level 1, so need(level) is the entry at index level - 1.
  const ZiboDatabaseHelper database{TABLE};
  ZiboFormulaHelper formula;
};

TEST_F(PartTraining, PricesATargetInExpShardsAndGems) {
  // Rows are filled by position, so these fields must keep their order. First row: 500 + 1000 is
  // 1500, less 100 is 1400 exp or 700 shards; 200 are held, 500 are missing, and 1 gem brings 1000
  // and leaves 500 over.
  struct Case {
    int exp, target, shards, gems;
    int total, filled, required, spend, missing, gemCost, topUp, leftOver;
    bool valid, withShards, withGems;
  };
  for (const Case& c : {
           Case{100, 5, 200, 1, 1500, 100, 1400, 700, 500, 1, 1000, 500, true, false, true},
           Case{100, 5, 200, 0, 1500, 100, 1400, 700, 500, 1, 1000, 500, true, false, false},
           Case{100, 5, 700, 0, 1500, 100, 1400, 700, 0, 0, 0, 0, true, true, false},
           Case{99, 5, 0, 5, 1500, 99, 1401, 701, 701, 1, 1000, 299, true, false, true},
           Case{600, 4, 900, 0, 500, 500, 0, 0, 0, 0, 0, 0, false, false, false},  // nothing left to spend
           Case{100, 3, 900, 0, 0, 0, 0, 0, 0, 0, 0, 0, false, false, false},      // the level it has
           Case{100, 2, 900, 0, 0, 0, 0, 0, 0, 0, 0, 0, false, false, false},
           Case{0, 8, 0, 0, 7500, 0, 7500, 3750, 3750, 4, 4000, 250, false, false, false},  // past the maximum
       }) {
    const Part part = PartAt(3, c.exp);
    const auto preview = Helper::BuildTargetPreview(&part, c.target, c.shards, c.gems);
    SCOPED_TRACE(testing::Message() << "exp " << c.exp << ", target " << c.target << ", " << c.shards << " shards");
    EXPECT_EQ(preview.targetLevel, c.target);
    EXPECT_EQ(preview.totalTargetSkillExp, c.total);
    // Held exp counts up to what the current level needs, so 600 at level 3 counts as 500.
    EXPECT_EQ(preview.currentTargetSkillExp, c.filled);
    EXPECT_EQ(preview.requiredSkillExp, c.required);
    EXPECT_EQ(preview.requiredShardSpend, c.spend);
    EXPECT_EQ(preview.missingShardAmount, c.missing);
    EXPECT_EQ(preview.gemTopUpCost, c.gemCost);
    EXPECT_EQ(preview.topUpShardAmount, c.topUp);
    EXPECT_EQ(preview.unusedTopUpShards, c.leftOver);
    // A target past the maximum is still priced, though it is not valid.
    EXPECT_EQ(preview.isValid, c.valid);
    EXPECT_EQ(preview.CanAffordWithShards(), c.withShards);
    // A gem top-up does not count as affordable when no shards are missing, as in the third row.
    EXPECT_EQ(preview.CanAffordWithGemTopUp(), c.withGems);
  }
}

TEST_F(PartTraining, RoundsShardsAndGemsUp) {
  EXPECT_EQ(Helper::GetGemTopUpCost(1000), 1);
  EXPECT_EQ(Helper::GetGemTopUpCost(1001), 2);
  EXPECT_EQ(Helper::GetGemTopUpCost(0), 0);
  EXPECT_EQ(Helper::GetGemTopUpCost(-5), 0);
  const Part part = PartAt(3, 99);
  EXPECT_EQ(Helper::GetRequiredShardSpend(&part, 5), 701);
}

TEST_F(PartTraining, APartAtTheMaximumOrWithoutDataOffersNothing) {
  const Part top = PartAt(7, 0);
  const auto preview = Helper::BuildNextPreview(&top, 100000, 100);
  EXPECT_TRUE(preview.isMaxLevel);
  EXPECT_FALSE(preview.isValid);
  // The target still reads one past the maximum, but nothing is priced for it.
  EXPECT_EQ(preview.targetLevel, 8);
  EXPECT_EQ(preview.totalTargetSkillExp + preview.requiredSkillExp, 0);

  // Without a part the negative balances are read as 0, and the maximum is still reported.
  const auto none = Helper::BuildNextPreview(nullptr, -5, -5);
  EXPECT_FALSE(none.isValid || none.isMaxLevel);
  EXPECT_EQ(none.currentShardBalance + none.currentGemBalance + none.currentLevel, 0);
  EXPECT_EQ(none.maxLevel, 7);

  // Level -2 and exp -40 are taken as level 1 with 0 exp, so level 2 costs need(1), which is 100.
  const Part low = PartAt(-2, -40);
  const auto fromOne = Helper::BuildTargetPreview(&low, 2, 0, 0);
  EXPECT_EQ(fromOne.currentLevel, 1);
  EXPECT_EQ(fromOne.requiredSkillExp, 100);
}

TEST_F(PartTraining, HighLevelsWaitForTheSpiritGrade) {
  // At the default maximum of 7, a target of 9 would be invalid whatever the grade.
  SetMaxSkillLevel("10");
  const Part part = PartAt(8, 0);
  const Zibo grade3{.spiritGrade = 3};
  const auto locked = Helper::BuildTargetPreview(&part, 9, 100000, 0, &grade3);
  EXPECT_EQ(locked.requiredSpiritGrade, 4);
  EXPECT_TRUE(locked.isSpiritGradeLocked);
  EXPECT_FALSE(locked.isValid);
  // Without a creature no lock is reported.
  EXPECT_FALSE(Helper::BuildTargetPreview(&part, 9, 100000, 0).isSpiritGradeLocked);
  const Zibo grade4{.spiritGrade = 4};
  EXPECT_TRUE(Helper::BuildTargetPreview(&part, 9, 100000, 0, &grade4).isValid);
}

TEST_F(PartTraining, WalksAsHighAsTheShardsReach) {
  const Part part = PartAt(3, 100);
  const Zibo zibo{};
  // 750 shards are 1500 exp, or 1600 with the 100 held; need(3) and need(4) take 1500, and the 100
  // left do not reach level 6. With 199 shards the total is 498, 2 short of need(3).
  EXPECT_EQ(Helper::GetMaxReachableLevel(&part, 750, &zibo), 5);
  EXPECT_EQ(Helper::GetMaxReachableLevel(&part, 199, &zibo), 3);
  EXPECT_EQ(Helper::GetMaxReachableLevel(&part, 200, &zibo), 4);  // exactly enough stops the walk
  EXPECT_EQ(Helper::GetMaxReachableLevel(&part, 0, &zibo), 3);
  EXPECT_EQ(Helper::GetMaxReachableLevel(&part, INT32_MAX, &zibo), 7);  // the budget does not wrap
  const Part beyond = PartAt(3, 700);                                   // its exp already passes need(3)
  EXPECT_EQ(Helper::GetMaxReachableLevel(&beyond, 1, &zibo), 4);
}

}  // namespace
}  // namespace wendle
