/*
 * Checks how an item offered on the market is named, graded and laid out in its details panel.
 * Items are put together by hand from a catalogue kind and a list of metadata entries, then given
 * to MarketplaceHelper directly or to MarketItemDetails::Fill. The same item can fill the panel
 * differently for the bid popup and for the sell screen, so the host is chosen when the panel is
 * built.
 */
#include "screens/market/details/market_item_details.h"

#include <gmock/gmock.h>

#include <string>

#include "data/catalogue/item_records.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/account/account_item.h"
#include "engine/ui/label.h"
#include "screens/market/details/marketplace_helper.h"
#include "support/base/test_environment.h"
#include "support/game/game_test.h"

namespace wendle {
namespace {

constexpr auto KNOWN_PART = "horn-daisy-crown";

// The kind may be null, for tests that read only the entries. The metadata list is always created,
// even when it stays empty, and the quantity of 4 differs from the grades used, so the two cannot
// be mistaken for each other.
Ref<AccountItemObj> ItemOf(Ref<const ItemBaseObj> kind, std::vector<AccountItemMetadataObj> entries) {
  auto item = MakeRef<AccountItemObj>();
  item->quantity = 4;
  item->ItemBase = std::move(kind);
  item->ItemMetadatas = MakeRef<AccountItemMetadataObjList>();
  for (auto& entry : entries) item->ItemMetadatas->items.push_back(MakeRef<AccountItemMetadataObj>(std::move(entry)));
  return item;
}

Ref<AccountItemObj> Scroll(std::string part) {
  return ItemOf(ZiboDatabaseHelper::GetItemBaseById("morph-scroll"), {{.name = "Part", .value = std::move(part)}});
}

TEST(MarketplaceHelper, GradesReadTheFactorFirstAndNeverGoBelowZero) {
  EXPECT_EQ(MarketplaceHelper::FormatGrade(0), "");
  EXPECT_EQ(MarketplaceHelper::FormatGrade(-2), "");
  EXPECT_EQ(MarketplaceHelper::FormatGrade(3), "+3");

  struct Case {
    float factor;
    const char* value;
    int grade;
  };
  // The factor is rounded, with halves going to the even number: 2.5 gives 2 and 3.5 gives 4. When
  // that gives 0, as for 0.4 and 0.5, the value text is read instead, so 0.5 with "5" gives 5.
  // Text that is not wholly a number, such as "3x", and negative results give 0.
  for (const Case& c : {Case{2.5f, "9", 2}, Case{3.5f, "", 4}, Case{0, "3", 3}, Case{0.4f, "3", 3}, Case{0.5f, "5", 5},
                        Case{0, "3x", 0}, Case{0, "", 0}, Case{-2, "", 0}, Case{0, "-4", 0}}) {
    const auto core = ItemOf(nullptr, {{.name = "Grade", .value = c.value, .factor = c.factor}});
    EXPECT_EQ(MarketplaceHelper::GetManaCoreGrade(core.Get()), c.grade) << c.factor << " '" << c.value << "'";
  }
  EXPECT_EQ(MarketplaceHelper::GetManaCoreGrade(nullptr), 0);
  EXPECT_EQ(MarketplaceHelper::GetManaCoreGrade(ItemOf(nullptr, {}).Get()), 0);
}

class MarketItemDetailsTest : public GameTest {
 protected:
  void SetUp() override { game.SignIn("veteran"); }

  MarketItemDetails Build(DetailsHost host) { return AddMarketItemDetails(game.Root().AddChild("Fixture"), host); }
};

TEST_F(MarketItemDetailsTest, AScrollIsNamedAndTaughtByItsPartOnlyWhenTheCatalogueKnowsIt) {
  const auto part = ZiboDatabaseHelper::GetPartBase(KNOWN_PART);
  ASSERT_TRUE(part);
  EXPECT_EQ(MarketplaceHelper::GetMarketplaceItemName(Scroll(KNOWN_PART)), "Morph Scroll (" + part->partName + ")");
  EXPECT_EQ(MarketplaceHelper::GetMarketplaceItemName(Scroll("horn-unheard-of")), "Morph Scroll");

  MarketItemDetails details = Build(DetailsHost::BidPopup);
  details.Fill(Scroll(KNOWN_PART));
  EXPECT_TRUE(details.skillRoot->IsActiveSelf());
  // The same panel is filled again, so what the known part left behind must be hidden and its name
  // emptied.
  details.Fill(Scroll("horn-unheard-of"));
  EXPECT_FALSE(details.skillRoot->IsActiveSelf());
  EXPECT_EQ(details.skillPartNameText->Text(), "");
}

// A "Feature" entry takes no row, so the entries after it move up.
TEST_F(MarketItemDetailsTest, AFeatureEntryTakesNoStatRow) {
  // A copy of the catalogue's record, given a metadata list of its own, so that the entries added
  // here do not end up in the catalogue that other tests read.
  auto kind = MakeRef<ItemBaseObj>(*ZiboDatabaseHelper::GetItemBaseById("morph-scroll"));
  kind->metadatas = MakeRef<ItemBaseMetadataObjList>();
  kind->metadatas->items.emplace();
  for (const char* name : {"Feature", "Level", "Feature", "Duration"}) {
    kind->metadatas->items->push_back(MakeRef<ItemBaseMetadataObj>(ItemBaseMetadataObj{.name = name, .value = "7"}));
  }
  MarketItemDetails details = Build(DetailsHost::BidPopup);
  details.Fill(ItemOf(kind, {}));
  ASSERT_TRUE(details.statGroupRoot->IsActiveSelf());
  // Of the four entries, the two features are skipped, so rows 0 and 1 are filled and row 2 stays
  // hidden.
  EXPECT_EQ(details.statRows.rows[0].name->Text(), "Level");
  EXPECT_EQ(details.statRows.rows[1].name->Text(), "Duration");
  EXPECT_FALSE(details.statRows.rows[2].root->IsActiveSelf());
}

// The bid popup shows what the kind promises, the sell screen what the core rolled, and its enchant after that.
TEST_F(MarketItemDetailsTest, APrimalCoreShowsTheKindsPromiseOrTheCoresEffects) {
  const auto core =
      ItemOf(ZiboDatabaseHelper::GetItemBaseById("fang-core-i"),
             {{.name = "Grade", .value = "2", .factor = 2}, {.name = "Enchant", .value = "BreakMoon", .factor = 1}});
  MarketItemDetails bid = Build(DetailsHost::BidPopup);
  bid.quantityText = &AddLabel(game.Root(), "Quantity");
  bid.Fill(core);
  // For a core this text shows the grade, +2, and not the quantity of 4.
  EXPECT_EQ(bid.quantityText->Text(), "+2");
  EXPECT_EQ(bid.statRows.rows[0].name->Text(), "Primal");
  EXPECT_FALSE(bid.statRows.rows[1].root->IsActiveSelf());

  MarketItemDetails sell = Build(DetailsHost::SellScreen);
  sell.Fill(core);
  ASSERT_TRUE(sell.statGroupRoot->IsActiveSelf());
  int shown = 0;
  while (shown < sell.statRows.Count() && sell.statRows.rows[shown].root->IsActiveSelf()) ++shown;
  // At least one rolled effect and the enchant. The count also gives the last row, where the
  // enchant must stand.
  ASSERT_GE(shown, 2);
  EXPECT_NE(sell.statRows.rows[0].name->Text(), "Primal");
  EXPECT_EQ(sell.statRows.rows[shown - 1].value->Text(), "1");  // The enchant, last.
  EXPECT_FALSE(sell.metaStatGroupRoot->IsActiveSelf());
}

// The sell screen finds the pieces of the skill display by their paths when its wiring lacks them.
TEST_F(MarketItemDetailsTest, TheSellScreenFindsMissingSkillPiecesByPath) {
  MarketItemDetails details = Build(DetailsHost::SellScreen);
  Label* partName = details.skillPartNameText;
  Node* firstRow = details.skillRoots.front();
  // Only the panel's references are cleared, while the nodes stay in the tree to be found. The
  // type texts are cut to one, so a list that is merely incomplete is covered too.
  details.skillRoot = nullptr;
  details.skillPartNameText = nullptr;
  details.skillRoots.clear();
  details.skillTypeTexts.resize(1);
  details.Fill(Scroll(KNOWN_PART));
  // The same label as before, so it was found again and not made anew.
  EXPECT_EQ(details.skillPartNameText, partName);
  ASSERT_EQ(details.skillRoots.size(), 3u);
  EXPECT_EQ(details.skillRoots.front(), firstRow);
  EXPECT_TRUE(details.skillRoot->IsActiveSelf());
  EXPECT_THAT(partName->Text(), testing::HasSubstr(" (Level "));
}

}  // namespace
}  // namespace wendle
