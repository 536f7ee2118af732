/*
 * Checks the numeric tables, limits, filters and option lists that the database takes from its
 * asset. Each test builds a database from a small asset of its own and then queries the static
 * methods, so the expected numbers can be worked out from the table just above them. No download
 * is made, and the one test that needs server lists puts them into the asset before building the
 * database.
 */
#include <gmock/gmock.h>

#include <climits>

#include "small_download.h"

namespace wendle {
namespace {

using Db = ZiboDatabaseHelper;
using testing::ElementsAre;
using testing::Pair;

// Out-of-range indexes split the queries in two groups: some throw CatalogueError, others answer
// an empty text or 0. Callers depend on which group a query is in, so moving one across is a
// change of behaviour.
TEST(CatalogueTables, AnIndexOutsideATableIsAnErrorOrAnswersNothing) {
  const Db database(R"({"tables": {"levelExpRequiredMap": [10], "primalGradeDustRequiredMap": [1, 2, 4, 8, 16]},
                        "itemRankList": ["Basic"], "itemRankSpriteList": ["UI/Rank1"], "questCategoryList": ["Daily"]})");
  // Item ranks count from 1, so rank 1 is the first name in the list.
  EXPECT_EQ(Db::GetItemRankName(1), "Basic");
  // The sum runs from the given grade over the given number of steps: grade 3 and two steps add
  // entries 3 and 4, 8 + 16 = 24. With zero steps no entry is read, which is why grade 99 gives 0
  // on the next line and not an error.
  EXPECT_EQ(Db::GetPrimalUpgradeTotalDustRequired(3, 2), 24);
  EXPECT_EQ(Db::GetManaUpgradeTotalDustRequired(99, 0), 0);
  // Five is the first index past the five-entry dust table. The extreme values, paired with a step
  // count of INT_MAX, require a range check whose own arithmetic does not overflow.
  for (const int index : {INT_MIN, -1, 5, INT_MAX}) {
    EXPECT_THROW(Db::GetExpRequired(index), CatalogueError);
    EXPECT_THROW(Db::GetItemRankName(index), CatalogueError);
    EXPECT_THROW(Db::GetPrimalUpgradeTotalDustRequired(index, INT_MAX), CatalogueError);
    EXPECT_THROW(Db::GetActiveFilterValue(index), CatalogueError);
    EXPECT_EQ(Db::GetItemRankSprite(index), "");
    EXPECT_EQ(Db::GetQuestCategoryByIndex(index), "");
    EXPECT_EQ(Db::GetPartExpRequired(index), 0);
    EXPECT_EQ(Db::GetSeasonExpRequired(index), 0);
  }
}

// A limit of 0 counts as not set and yields the built-in 5. A table shorter than the built-in one
// is continued by it: the asset covers entries 0 to 6, entry 7 is built in, and beyond that the
// answer is 0.
TEST(CatalogueTables, BuiltInValuesFillTheAssetsGaps) {
  const Db database(R"({"limits": {"maxManaCoreGrade": 0}, "tables": {"partLevelExpRequiredMap": [1, 2, 3, 4, 5, 6, 7]},
                        "filters": {"manaGradeFilterValue": [70, 71]}})");
  EXPECT_EQ(Db::GetMaxManaCoreGrade(), 5);
  EXPECT_EQ(Db::GetPartExpRequired(6), 7);
  EXPECT_EQ(Db::GetPartExpRequired(7), 1944000);
  EXPECT_EQ(Db::GetPartExpRequired(9), 0);
  EXPECT_THAT(Db::GetManaEffectFilters(), ElementsAre("All Effects", "Damage", "Heal", "Shield"));
  EXPECT_EQ(Db::GetManaEffectFilterValue(2), ManaCoreEffectType::Heal);
  // Index 1 is in the asset's list and gives 71. Outside that list the grade is the index less
  // one, kept between -1 and the highest grade: 4 gives 3, 9 would give 8 but stops at 5, and -3
  // stops at -1.
  for (const auto& [index, grade] : {std::pair(-3, -1), {1, 71}, {4, 3}, {9, 5}}) {
    EXPECT_EQ(Db::GetManaGradeFilterValue(index), grade);
  }
}

// Tiers up to 6 use the normal table, 7 and 8 the medium one, and 9 upwards the high one. The
// cases sit on both sides of each boundary.
TEST(CatalogueTables, SpiritStonesDependOnTheTier) {
  const Db database(R"({"tables": {"spiritGradeStoneRequiredTierNormal": [1, 2, 3],
      "spiritGradeStoneRequiredTierMedium": [10, 20, 30], "spiritGradeStoneRequiredTierHigh": [100, 200, 300]}})");
  for (const auto& [tier, stones] : {std::pair(6, 2), {7, 20}, {8, 20}, {9, 200}, {12, 200}}) {
    EXPECT_EQ(Db::GetSpiritStoneRequired(1, tier), stones);
  }
  // The difference made by exchanging two grades between tiers. Grades 3 and 1 at tiers 2 and 9
  // have cost 6 + 100; exchanged they cost 1 + 600, so the result is 495. Tiers 7 and 8 share a
  // table, so an exchange between them costs nothing.
  EXPECT_EQ(Db::GetDeltaSpiritStone(3, 1, 2, 9), (1 + 600) - (6 + 100));
  EXPECT_EQ(Db::GetDeltaSpiritStone(3, 1, 7, 8), 0);
  // A grade from the server below the table has climbed none of it, and one past it all of it.
  for (const auto& [grade, total] : {std::pair(INT_MIN, 0), {-1, 0}, {4, 60}, {INT_MAX, 60}}) {
    EXPECT_EQ(Db::GetTotalSpiritUpgradeStoneRequired(grade, 7), total) << grade;
  }
}

// The flat table has seven grades to a row, and tier 0 shares the row of tier 1. Tier 10 with
// grade 0 is entry 9 * 7 = 63, hence 163. The table ends at entry 68, so grade 6 of that tier
// gives 0. Grade 7 must also give 0, and not run on into the next tier's row.
TEST(CatalogueTables, TheMorphTableHasARowForEachTier) {
  ZiboDatabase asset;
  for (int entry = 0; entry < 69; ++entry) asset.tables.morphCountByTierAndSpiritGrade.push_back(100 + entry);
  const Db database(asset);
  const int cases[][3] = {{3, 0, 103}, {3, 1, 103}, {0, 10, 163}, {6, 10, 0}, {7, 1, 0}, {0, 11, 0}, {0, -1, 0}};
  for (const auto& [grade, tier, count] : cases) EXPECT_EQ(Db::GetMorphPartCount(grade, tier), count) << grade << tier;
}

// Indexes follow the asset's order and not the enum's, so the default, Normal, is at 1 here. A
// default missing from the list gives -1, and a multiplier for a type that is not listed is an
// error.
TEST(CatalogueTables, ComputerPlayerOptionsAreIndexedAsTheAssetOrdersThem) {
  const Db database(R"({"computerPlayer": {"blockAITypeList": ["High", "Normal"], "blockAITypeMultiplierList": [4, 2],
                                           "skillAITypeList": ["Never"]}})");
  EXPECT_EQ(Db::GetDefaultBlockAITypeIndex(), 1);
  EXPECT_EQ(Db::GetDefaultSkillAITypeIndex(), -1);
  EXPECT_EQ(Db::GetBlockAITypeMultiplier(Db::GetBlockAITypeByIndex(0)), 4);
  EXPECT_THROW(Db::GetBlockAITypeMultiplier(BlockAIType::Low), CatalogueError);
}

// Spirit grade 1 costs 5 per part. Two leaf-4 parts add up to 10 of one essence and fang gives 5
// of another, while the unknown part costs nothing.
TEST(CatalogueTables, AScrollCostsEssenceForEachKnownPart) {
  auto asset = *ReadRecord<ZiboDatabase>(R"({"tables": {"essenceRequiredBySpiritGrade": [1, 5]}})");
  asset.getAll = ReadRecord<GetAllResponseData>(SMALL_DOWNLOAD);
  const Db database(asset);
  const auto zibo = ReadRecord<Zibo>(
      R"({"spiritGrade": 1, "parts": [{"id": "leaf-4"}, {"id": "fang"}, {"id": "gone"}, {"id": "leaf-4"}]})");
  EXPECT_THAT(Db::GetScrollCraftEssenceListRequired(*zibo),
              ElementsAre(Pair(ItemBaseType::CresenceEssence, 10), Pair(ItemBaseType::FieryEssence, 5)));
}

}  // namespace
}  // namespace wendle
