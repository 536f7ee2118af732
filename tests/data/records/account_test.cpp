/*
 * Checks the small rules by which account, mail, scouting, market and reward records tidy up what
 * the server sends. Records are read from JSON or filled in directly, and one method of each is
 * then called; no catalogue is involved. Much of it concerns precedence, when the same fact can
 * arrive under two names, and the difference between an absent value and an empty one.
 */
#include <gmock/gmock.h>

#include "base/record_json.h"
#include "data/records/dojo/gym.h"
#include "data/records/explore/scout_session.h"
#include "data/records/market/marketplace.h"
#include "data/records/progression/freebies.h"
#include "data/records/progression/progression.h"
#include "support/base/test_environment.h"

namespace wendle {
namespace {

using testing::ElementsAre;

// The base id can arrive under either key or inside the nested ItemBase. Normalizing must fill
// both keys, which is why the two are joined and compared with "aa". The key accountItemItemBaseId
// outranks the others: it beats the nested b here and itemBaseID below.
TEST(AccountItem, FillsBothKeysOfItsBase) {
  for (const auto* text : {R"({"itemBaseID": "a"})", R"({"accountItemItemBaseId": "a", "ItemBase": {"id": "b"}})",
                           R"({"ItemBase": {"id": "a"}})"}) {
    const auto item = ReadRecord<AccountItemObj>(text);
    item->NormalizeItemBaseId();
    EXPECT_EQ(item->accountItemItemBaseId + item->itemBaseID, "aa") << text;
  }
  EXPECT_EQ((AccountItemObj{.accountItemItemBaseId = "a", .itemBaseID = "b"}.GetItemBaseId()), "a");
}

TEST(AccountItem, IsOnSaleOnlyWhenEveryUnitIsListed) {
  EXPECT_TRUE((AccountItemObj{.quantity = 3, .quantityOnSale = 3}.IsOnSale()));
  EXPECT_FALSE((AccountItemObj{.quantity = 3, .quantityOnSale = 1}.IsOnSale()));
  // An empty stack has 0 of 0 units listed, and those equal numbers must not count as being on
  // sale.
  EXPECT_FALSE(AccountItemObj().IsOnSale());
}

// A mail names its reward either in a list or in single fields. A list with entries wins and the
// single Shard is then ignored, while a quantity of 0 yields no reward. Inside an entry
// rewardItemName beats name, so the first entry reads A3.
TEST(AccountMail, FindsItsRewardsUnderEitherForm) {
  const auto rewards = [](const char* mail) {
    std::string text;
    for (const auto& item : ReadRecord<AccountMailObj>(mail)->GetRewardItems())
      text += item.GetDisplayName() + std::to_string(item.GetQuantity());
    return text;
  };
  EXPECT_EQ(rewards(R"({"rewardItems": [], "rewardItemName": "Shard", "rewardItemQuantity": 0})"), "");
  EXPECT_EQ(rewards(R"({"rewardItemName": "Shard", "rewardItemQuantity": 2})"), "Shard2");
  EXPECT_EQ(rewards(R"({"rewardItemName": "Shard", "rewardItemQuantity": 2, "rewardItems": [
    {"rewardItemName": "A", "name": "B", "rewardItemQuantity": 3}, {"name": "C", "quantity": 4}]})"),
            "A3C4");
}

// Team texts are brought to three slots: gaps become the text null and a fourth entry is dropped,
// so "a,,c,d" ends as "a,null,c". Accessories follow another rule: a gap stays an empty text in
// its place, and an empty text gives an empty list.
TEST(SlotTexts, AlwaysHaveThreeSlots) {
  EXPECT_THAT(TeamSlots::Split(""), ElementsAre("null", "null", "null"));
  EXPECT_EQ(TeamSlots::Join(TeamSlots::Split("a,,c,d")), "a,null,c");
  EXPECT_THAT(ScoutSessionObj{.scoutAccessories = "a,,b"}.GetAccessoryList(), ElementsAre("a", "", "b"));
  EXPECT_TRUE(ScoutSessionObj().GetAccessoryList().empty());
}

// A merge takes the changing values and keeps the rest: the gym gets level 2 under its own id, and
// the listing gets the new bid count but keeps its price. Merging null changes nothing.
TEST(Merges, KeepWhatIdentifiesTheRecord) {
  GymObj gym{.id = "own", .level = 1};
  gym.mergeWith(MakeRef<GymObj>(GymObj{.id = "other", .level = 2}));
  gym.mergeWith(nullptr);
  EXPECT_EQ(gym.id + std::to_string(gym.level), "own2");

  MarketplaceItemObj listing{.bidCount = 1, .price = 10};
  listing.mergeNew({.bidCount = 2, .price = 99});
  EXPECT_THAT((std::array{listing.bidCount, listing.price}), ElementsAre(2, 10));
}

// A bundle text may hold an array, a single object or nothing, and the word null counts as nothing
// whatever its case or padding. One bad entry, such as a fractional quantity, discards the whole
// list, including the good entry before it.
TEST(Progression, ReadsAnArrayAnObjectOrNothingFromAText) {
  const std::pair<const char*, std::size_t> cases[] = {{"", 0},
                                                       {" NULL ", 0},
                                                       {"[]", 0},
                                                       {"7", 0},
                                                       {R"([{"key": "a")", 0},
                                                       {R"( {"key": "a"})", 1},
                                                       {R"([{"key": "a"}, {"key": "b"}])", 2},
                                                       {R"([{"key": "a"}, {"quantity": 1.5}])", 0}};
  for (const auto& [text, count] : cases)
    EXPECT_EQ(ProgressionCampaignQuestObj{.rewardBundle = text}.GetRewardBundle().size(), count) << text;
  // Several texts give an empty bundle but two are logged as failures, so an empty result does not
  // imply a log line.
  EXPECT_EQ(CountLogged("Progression JSON parse failed: "), 2);
}

// Picture names are found from words within the key, without regard to case, and do not always
// repeat the word: an Honor Plate uses HonorCore. The chest's numeral is carried into the name,
// and an empty key gives no picture.
TEST(Progression, NamesARewardsPicture) {
  const std::pair<const char*, const char*> cases[] = {{"rainbowgem", "Gem"},
                                                       {"Small energy Pack", "Energy"},
                                                       {"Honor Plate", "HonorCore"},
                                                       {"Mana Chest (II)", "ManaChestII"},
                                                       {"", ""}};
  for (const auto& [key, sprite] : cases) EXPECT_EQ(ProgressionRewardBundleObj{.key = key}.GetSpriteKey(), sprite);
}

// The nested list is used when the top level has none. An empty top-level list still counts as
// present and hides the nested one. A freebie already claimed is not claimable, even if its flag
// says so.
TEST(Freebies, AtTheTopLevelWinEvenWhenEmpty) {
  const std::pair<const char*, bool> cases[] = {
      {R"({"data": {"freebies": [{"isClaimable": true}]}})", true},
      {R"({"freebies": [], "data": {"freebies": [{"isClaimable": true}]}})", false},
      {R"({"freebies": [{"isClaimable": true, "claimed": true}]})", false},
      {"{}", false},
  };
  for (const auto& [text, claimable] : cases)
    EXPECT_EQ(ReadRecord<WeeklyFreebieEligibilityResponse>(text)->HasClaimableFreebie(), claimable) << text;
}

}  // namespace
}  // namespace wendle
