/*
 * Checks how favourite cores and stages are kept as comma-separated texts in the preferences,
 * under a key that ends in the account's id, and when entries are dropped. Giving the cache a new
 * item list also tidies the stored core ids. A mark goes when the owned equipment is known and
 * lacks it, not while the list is unknown or left over from another account.
 */
#include <optional>
#include <string>
#include <vector>

#include "base/ref.h"
#include "data/records/account/account_item.h"
#include "session/favourites/equipment_favourites.h"
#include "session/favourites/stage_favourite_helper.h"
#include "session_fixture.h"

namespace wendle {
namespace {

using Favourites = SessionFixture;
using Cores = PrimalCoreFavouriteHelper;

TEST_F(Favourites, TwentyFitAndMarkingAgainMovesToTheEnd) {
  std::vector<Ref<AccountItemObj>> stacks;
  for (int i = 0; i <= 20; ++i) stacks.push_back(Stack(std::to_string(i), "fang-core-i"));
  Cache::SetAccountItemsList(stacks);
  const auto owned = Cache::GetPrimalCoreList();
  // Marks 20 down to 1 to reach the limit of twenty, so "0" is one too many and both setters leave
  // it out. Marking "20", the oldest, still works, as it moves an entry without adding one.
  for (int i = 20; i > 0; --i) EXPECT_TRUE(Cores::TrySetFavourite(std::to_string(i), true, owned));
  EXPECT_FALSE(Cores::TrySetFavourite("0", true, owned));
  Cores::SetFavourite("0", true);
  Cores::SetFavourite("20", true);
  EXPECT_EQ(Cores::GetFavouriteIds().back(), "20");
  EXPECT_EQ(Ids(Cores::SortForUi(owned)).back(), "0");
  EXPECT_THAT(Ids(Cores::FilterOutFavourites(owned)), ElementsAre("0"));
}

TEST_F(Favourites, OnlyAKnownListOfEquipmentDropsAFavourite) {
  Cache::SetAccountWallet(LoadAccount("newcomer"));
  const std::string key = "PRIMAL_CORE_FAVOURITES_account-newcomer";
  platform.preferences.SetString(key, " a, b,,a ,c");
  Cache::GetPrimalCoreList();
  // No list means that the owned cores are unknown, so no id is dropped; blanks, empty entries and
  // the second a still go.
  EXPECT_THAT(Cores::CleanupUnavailableFavourites(std::nullopt), ElementsAre("a", "b", "c"));

  Cache::SetAccountItemsList({Stack("c", "fang-core-i"), Stack("a", "fang-core-i")});
  Cache::GetPrimalCoreList();
  EXPECT_EQ(platform.preferences.GetString(key), "a,c");
  EXPECT_EQ(CountLogged("Reason: CleanupUnavailableFavourites:availableCount=2:validCount=2\nKey: " + key), 1);
  Cache::SetAccountItemsList({});
  EXPECT_FALSE(platform.preferences.HasKey(key));
  EXPECT_EQ(CountLogged("[PrimalCoreFavouriteHelper]"), 2);
}

TEST_F(Favourites, SurviveTheItemsLeftByThePreviousAccount) {
  SignIn("adventurer");
  Cache::SetAccountWallet(LoadAccount("newcomer"));
  Cores::SetFavourite("own", true);
  Cache::GetPrimalCoreList();
  Cache::AddAccountItem({Stack("late reward", "honor-plate")});
  EXPECT_THAT(Cores::GetFavouriteIds(), ElementsAre("own"));
}

TEST_F(Favourites, StagesAreUnlockedOnesInOrderAndBelongToTheAccount) {
  SignIn("adventurer")->AccountStat->latestStageCleared = 6;
  platform.preferences.SetString(StageFavouriteHelper::GetPreferencesKey(), "12,7,x,3,-1,03");
  // With stage 6 cleared, 7 is open and 8 is not: 12 is locked, x and -1 are no stages, and 03
  // repeats 3, which leaves 3 and 7.
  EXPECT_THAT(StageFavouriteHelper::GetValidFavouriteStageNos(), ElementsAre(3, 7));
  EXPECT_FALSE(StageFavouriteHelper::TrySetFavourite(8, true));
  EXPECT_TRUE(StageFavouriteHelper::TrySetFavourite(5, true));
  EXPECT_EQ(platform.preferences.GetString("STAGE_FAVOURITES_account-adventurer"), "3,5,7");
  SignIn("veteran");
  EXPECT_FALSE(StageFavouriteHelper::IsFavourite(3));
}

}  // namespace
}  // namespace wendle
