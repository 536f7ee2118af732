/*
 * Checks the session cache's item bookkeeping: changing quantities, merging stacks, listing
 * equipment, and telling what a team is using. Stacks and teams are built by hand and given to
 * Cache, whose answers are then compared, mostly by id. Later steps of a test read the cache that
 * earlier ones changed, so their order matters.
 */
#include "data/records/enums/item_enums.h"
#include "session_fixture.h"

namespace wendle {
namespace {

using Items = SessionFixture;

TEST_F(Items, QuantitiesReadTheFirstStackAndNeverFallBelowZero) {
  Cache::SetAccountItemsList(
      {Stack("a", "honor-plate", 3), nullptr, Stack("b", "honor-plate", 5), Stack("c", "unknown")});
  // Reads the first stack, 3, not the sum 3 + 5 = 8; taking 10 below stops it at 0 instead of -7.
  EXPECT_EQ(Cache::GetAccountItemQuantityByType(ItemBaseType::AuthBadge), 3);
  Cache::ReduceAccountItemQuantityByType(ItemBaseType::AuthBadge, 10);
  EXPECT_EQ(Cache::GetAccountItemQuantityByItemBaseId("honor-plate"), 0);
  EXPECT_EQ(Cache::GetValidAccountItemsCount(), 2);
  Cache::AddAccountItemQuantityByType("HonorCore", 4);
  EXPECT_THAT(Ids(Cache::GetAccountItemsList()), ElementsAre("a", "b", "c"));
}

TEST_F(Items, AddingMergesByIdOrAppendsEvenToAnEmptyList) {
  Cache::AddAccountItem({Stack("a", "honor-plate", 3)});
  const auto fresh = Stack("b", "honor-core", 1);
  Cache::AddAccountItemQuantity({Stack("a", "honor-plate", 2), fresh});
  EXPECT_EQ(Cache::FindAccountItem("a")->quantity, 5);
  EXPECT_EQ(Cache::FindAccountItem("b"), fresh);
  Cache::RemoveAccountItemFromAccountItemList(Cache::FindAccountItem("a")->id);
  EXPECT_FALSE(Cache::GetAccountItemByType(ItemBaseType::AuthBadge));
}

TEST_F(Items, EquipmentIsListedBestFirstAndFollowsEveryChange) {
  Cache::SetAccountItemsList({Stack("II/1", "fang-core-ii", 1, 1), Stack("II/4", "fang-core-ii", 1, 4),
                              Stack("III/0", "fang-core-iii"), Stack("spent", "fang-core-iii", 0),
                              Stack("chipped", "chipped-cresence-crystal"), Stack("rough", "rough-cresence-crystal")});
  // Kept to show that a returned list is a snapshot: after the changes below it still has its
  // first order and III/0.
  const auto held = Cache::GetPrimalCoreList();
  EXPECT_THAT(Ids(Cache::GetMetaList()), ElementsAre("rough", "chipped"));
  Cache::UpdateAccountItem(Stack("II/1", "fang-core-ii", 1, 9));
  Cache::ReduceAccountItemQuantityByAccountItemId("III/0", 1);
  EXPECT_THAT(Ids(Cache::GetPrimalCoreList()), ElementsAre("II/1", "II/4"));
  EXPECT_THAT(Ids(held), ElementsAre("III/0", "II/4", "II/1"));
}

TEST_F(Items, InUseMeansAWholeSlotAndSalvageSparesEveryTeam) {
  Cache::SetAccountItemsList({Stack("12", "fang-core-i"), Stack("312", "fang-core-i"), Stack("7", "fang-core-i"),
                              Stack("graded", "fang-core-i", 1, 1), Stack("rune", "moon-ward-rune-i")});
  Cache::SetTeamList({Team({.id = "x", .primalCoreIds = "312,null,null", .metaIds = "a,null,b", .manaCoreIds = "rune"}),
                      Team({.id = "y", .metaIds = "b,,c"})});
  Cache::SetCurrentEditTeam(Team({.primalCoreIds = "null,7"}));
  EXPECT_TRUE(Cache::IsPrimalCoreBeingUsed("312"));
  // 12 is the tail of 312, so a plain text search would find it; whole entries have to be
  // compared.
  EXPECT_FALSE(Cache::IsPrimalCoreBeingUsed("12"));
  EXPECT_FALSE(Cache::IsMetaCrystalBeingUsed("null"));
  EXPECT_THAT(Cache::GetAllEquippedMetaIds(), ElementsAre("a", "b", "c"));
  EXPECT_THAT(Ids(Cache::GetCurrentEditTeamPrimalCores()), ElementsAre("-", "7", "-"));
  // 312 is in a saved team, 7 is in the edit team and "graded" has a grade, so 12 remains.
  EXPECT_THAT(Ids(Cache::GetRawPrimalCoresByRarity(2)), ElementsAre("12"));
  EXPECT_THAT(Cache::GetRawManaCoresByRarity(3), IsEmpty());
}

TEST_F(Items, APrimalGradeIsItsFactorOrElseItsText) {
  // A factor above zero wins over the text and is rounded, halves going to the even number: 2.5
  // gives 2, and 3.5 gives 4, not 9. Without one the text is read, and x, being no number, gives
  // 0.
  for (const auto& [factor, value, grade] : {std::tuple{2.5F, "", 2}, {3.5F, "9", 4}, {0, "3", 3}, {0, "x", 0}}) {
    const auto core = Stack("core", "fang-core-i", 1, factor);
    core->NormalizeItemBaseId();
    core->FindMetadata("Grade")->value = value;
    EXPECT_EQ(Cache::GetPrimalCoreGrade(core), grade) << factor << value;
  }
}

}  // namespace
}  // namespace wendle
