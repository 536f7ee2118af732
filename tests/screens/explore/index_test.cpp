/*
 * Tests the index popups of the explore screen at two levels. The plain tests feed hand-made
 * records to the functions that turn them into rows, and check percentages, order, titles and
 * fallbacks without opening a popup. The IndexPopups tests sign in, open the popups from the
 * header and read the rows back from their labels, so they depend on the lands and accessories of
 * the test data.
 */
#include <string>
#include <vector>

#include "data/catalogue/content_records.h"
#include "engine/ui/label.h"
#include "screens/explore/index/accessories_index_popup_controller.h"
#include "screens/explore/index/index_texts.h"
#include "screens/explore/index/land_drop_index_popup_controller.h"
#include "screens/explore/index/land_scout_index_popup_controller.h"
#include "support/data/development_catalogue.h"
#include "support/game/game_test.h"

namespace wendle {
namespace {

using testing::ElementsAre;

// The number of decimals follows the exact share, not the rounded one: 24 of 2500 is 0.96%, below
// one percent, so it shows as 1.0% and not 1%. Halves round up, as 1 of 400, or 0.25%, gives 0.3%.
// A tiny share reads 0.0%, while a weight of zero reads 0%, and so does a total of zero, which
// must not be divided by.
TEST(RateText, KeepsOneDecimalBelowOnePercentAndUpToTwoAbove) {
  const struct {
    long long weight, total;
    const char* shown;
  } cases[] = {{1, 2, "50%"},      {1, 3, "33.33%"},  {1, 8, "12.5%"},  {1, 400, "0.3%"},
               {24, 2500, "1.0%"}, {1, 3000, "0.0%"}, {1, 300, "0.3%"}, {1, 1000, "0.1%"},
               {0, 10, "0%"},      {5, 0, "0%"},      {60, 100, "60%"}, {2, 3, "66.67%"}};
  for (const auto& [weight, total, shown] : cases) EXPECT_EQ(RateText(weight, total), shown) << weight << "/" << total;
}

// An empty land leaves the drop unbound, and it then counts for whichever land lists it. The
// forest drop below names a land other than meadow and is left out.
Ref<LandDropRateObj> Drop(std::string type, int rate, std::string item = "", int quantity = 0, std::string land = "") {
  return MakeRef<LandDropRateObj>(LandDropRateObj{.landbaseID = std::move(land),
                                                  .rate = rate,
                                                  .dropType = std::move(type),
                                                  .itemQuantity = quantity,
                                                  .itemName = std::move(item)});
}

LandBaseObj LandWith(std::vector<Ref<LandDropRateObj>> drops) {
  LandBaseObj land{.id = "meadow", .key = "Meadow", .name = "Buttercup Meadow"};
  land.landDropRates = MakeRef<LandDropRateObjList>();
  land.landDropRates->items = std::move(drops);
  return land;
}

// The pointer to member picks the column, so one helper serves titles, rates and stats alike.
std::vector<std::string> Titles(const std::vector<DropDisplayData>& rows, std::string DropDisplayData::*field) {
  std::vector<std::string> shown;
  for (const auto& row : rows) shown.push_back(row.*field);
  return shown;
}

class DropRates : public GameTest {
 protected:
  // The session is loaded before each test body, ahead of any call to DescribeLandDrops.
  DropRates() { game.LoadSession("adventurer"); }

  DropIcons icons;
};

// The total is 50 + 25 + 25 = 100: None has no row but still lowers the other shares. Were the
// forest shrine's 900 counted too, the total would be 1000 and the Chimera would show 5%.
TEST_F(DropRates, EmptyOutcomesCountInTheTotalAndForeignOnesDoNot) {
  const auto rows = DescribeLandDrops(
      LandWith({Drop("Chimera", 50), Drop("Trap", 25), Drop("None", 25), Drop("Shrine", 900, "", 0, "forest")}), icons);
  EXPECT_THAT(Titles(rows, &DropDisplayData::title), ElementsAre("Chimera", "Trap"));
  EXPECT_THAT(Titles(rows, &DropDisplayData::rateText), ElementsAre("50%", "25%"));
  EXPECT_THAT(Titles(rows, &DropDisplayData::secondStatText), ElementsAre("-1", "-1"));
}

TEST_F(DropRates, OutcomesAreOrderedByKindThenByTheirPlace) {
  // The drops are given out of order on purpose. Type names come in mixed spellings and are tidied
  // for the title, while an item goes by its item name.
  const auto rows =
      DescribeLandDrops(LandWith({Drop("Item", 10, "Shard", 0), Drop("Shrine", 10), Drop("boss_ghost", 10),
                                  Drop("Item", 10, "Gem", 3), Drop("BOSS CHIMERA", 10), Drop("Chimera", 0)}),
                        icons);
  EXPECT_THAT(Titles(rows, &DropDisplayData::title),
              ElementsAre("Chimera", "Boss Ghost", "Boss Chimera", "Shrine", "Gem", "Shard"));
  // A drop with a rate of zero keeps its row and its place at the top.
  EXPECT_EQ(rows[0].rateText, "0%");
  EXPECT_EQ(rows[1].secondStatText, "-5");
  EXPECT_EQ(rows[3].secondStatText, "+2");
  EXPECT_EQ(rows[4].sprite, icons.gemIcon);
  EXPECT_EQ(rows[4].quantityText, "x3");
  // A quantity of zero leaves the text empty instead of showing x0.
  EXPECT_EQ(rows[5].quantityText, "");
}

TEST(ScoutRates, LandsGoByWeightThenRankThenName) {
  const auto land = [](std::string key, int rate, int rank, int side = 7) {
    return Ref<const LandBaseObj>(MakeRef<LandBaseObj>(
        LandBaseObj{.key = key, .name = key, .rank = rank, .rate = rate, .xCount = side, .yCount = 5}));
  };
  // The boss ghost land is dropped despite the spaces round its key, as are the land of weight
  // zero and the null entry. The total is then 60 + 3 * 30 = 150, so top gets 40% and the others
  // 20% each. With the boss ghost's 50 it would be 200, and top would fall to 30%.
  const auto rows = DescribeScoutLands({land("b", 30, 2), land("a", 30, 2, 0), land("c", 30, 1), land("top", 60, 9),
                                        land(" bossghost ", 50, 1), land("none", 0, 1), nullptr});
  std::vector<std::string> names, rates;
  for (const auto& row : rows) {
    names.push_back(row.displayName);
    rates.push_back(row.rateText);
  }
  // All of b, a and c weigh 30: c leads by its lower rank, and a precedes b by name.
  EXPECT_THAT(names, ElementsAre("top", "c", "a", "b"));
  EXPECT_THAT(rates, ElementsAre("40%", "20%", "20%", "20%"));
  EXPECT_EQ(rows[1].mapSizeText, "7x5");
  // This is land a, whose width of zero makes the size unknown.
  EXPECT_EQ(rows[2].mapSizeText, "-");
}

TEST(AccessoryIndex, TypeAndRarityFallBackOnTheKey) {
  ClientCatalogue catalogue;
  AccessoryDescriber describer({"All", "Hat", "Neck"}, {"All", "Common", "Rare", "Epic"});
  const auto describe = [&](AccessoryBaseObj accessory) {
    return describer.Describe(MakeRef<AccessoryBaseObj>(std::move(accessory)), 0);
  };
  const AccessoryDisplayData neck = describe({.key = "neck12"});
  // Neither slot nor rarity is given, so the key supplies both: its letters name the type and its
  // number the tier.
  EXPECT_EQ(neck.typeName, "Neck");
  EXPECT_EQ(neck.typeFilterIndex, 2);
  EXPECT_EQ(neck.rarityName, "Epic");  // tier 12, at most the last label
  const AccessoryDisplayData ring = describe({.key = "ring3"});
  EXPECT_EQ(ring.typeName, "Ring");
  // Ring is not among the filter labels, so its index falls to 0, the entry for All, though the
  // type name is still shown.
  EXPECT_EQ(ring.typeFilterIndex, 0);
  EXPECT_EQ(describe({.key = "hat7"}).rarityName, "Epic");
  // A rarity that is given ranks by itself, even one that has no filter label here.
  EXPECT_EQ(describe({.key = "7", .rarity = "legendary"}).displayRank, 5);
  EXPECT_EQ(describe({.key = "7"}).typeName, "Unknown");
  // The slot wins over the key, and its underscore becomes a space.
  EXPECT_EQ(describe({.key = "x", .slot = "cheek_piece"}).typeName, "Cheek piece");
}

class IndexPopups : public GameTest {
 protected:
  // Each popup test calls this first, since the header buttons are reached through this screen.
  void Open() {
    game.SignIn("adventurer");
    game.Press("Button_WildDiscovery");
    game.Settle();
  }
  // Gives one text per row, in the order FindAll returns them. A row without the named label
  // breaks the test, as the lookup is not checked.
  std::vector<std::string> Rows(std::string_view popup, std::string_view row, std::string_view label) const {
    std::vector<std::string> texts;
    for (const Node* node : game.FindAll(std::string(popup) + "/" + std::string(row))) {
      texts.push_back(node->FindDescendant(label)->Get<Label>()->Text());
    }
    return texts;
  }
};

TEST_F(IndexPopups, ScoutRatesLeadToALandsDropRates) {
  Open();
  game.Press("Header/Button_ScoutRates");
  game.Settle();
  const auto lands = Rows("LandScoutIndexPopup", "LandNode", "LandName");
  ASSERT_EQ(lands.size(), 6U);
  EXPECT_EQ(lands[0], "Buttercup Meadow");
  game.Screenshot("explore-scout-rates");
  game.Screenshot("explore-scout-rates-large", {1920, 1080});
  // Presses the info button of the first row, the land checked above, so the title of the next
  // popup must name it.
  game.Press(*game.FindAll("LandScoutIndexPopup/LandNode/Info").at(0));
  game.Settle();
  EXPECT_FALSE(game.IsShown("LandScoutIndexPopup"));
  EXPECT_EQ(game.TextOf("LandDropIndexPopup/Text_Title"), "Land Drop Rates [ Buttercup Meadow ]");
  EXPECT_EQ(Rows("LandDropIndexPopup", "LandDropNode", "DropName").front(), "Chimera");
  game.Screenshot("explore-drop-rates");
  game.Screenshot("explore-drop-rates-large", {1920, 1080});
  game.Press("LandDropIndexPopup/Button_Close");
  game.Settle();
  game.Press("Header/Button_DropRates");
  game.Settle();
  // Opened from the header with no land chosen, the popup shows its hint as a single row, which
  // Rows reads like any drop.
  EXPECT_EQ(Rows("LandDropIndexPopup", "LandDropNode", "DropName"),
            std::vector<std::string>{"Select a revealed land card to view its drop rates."});
}

TEST_F(IndexPopups, AccessoriesAreFilteredByTypeRarityAndSearch) {
  Open();
  game.Press("Header/Button_AccessoryIndex");
  game.Settle();
  EXPECT_EQ(Rows("AccessoriesIndexPopup", "AccessoryInfoNode", "TextAccessoryName").size(), 15U);
  EXPECT_EQ(game.TextOf("TypeFilter/Text_Value"), "All");
  game.Screenshot("explore-accessories");
  game.Screenshot("explore-accessories-large", {1920, 1080});
  // All is the first type, so a step back wraps round to the last one, Neck. The step forward
  // further down wraps the other way.
  game.Press("TypeFilter/Button_Prev");
  game.Settle();
  EXPECT_EQ(game.TextOf("TypeFilter/Text_Value"), "Neck");
  game.Press("RarityFilter/Button_Next");
  game.Settle();
  EXPECT_THAT(Rows("AccessoriesIndexPopup", "AccessoryInfoNode", "TextAccessoryName"),
              ElementsAre("Cosy Scarf - Neck / Common"));
  game.Press("TypeFilter/Button_Next");
  game.Settle();
  EXPECT_EQ(game.TextOf("TypeFilter/Text_Value"), "All");
  // The rarity filter still stands at Common and would hide the Rare bell, so the filters are
  // reset before the search.
  game.Press("ResetFilterButton");
  // The search ignores the spaces round the text and the case of letters: bell finds Little Bell.
  game.Type("Input_Name", "  bell ");
  game.Settle();
  EXPECT_THAT(Rows("AccessoriesIndexPopup", "AccessoryInfoNode", "TextAccessoryName"),
              ElementsAre("Little Bell - Neck / Rare"));
  game.Type("Input_Name", "nothing like it");
  game.Settle();
  EXPECT_THAT(Rows("AccessoriesIndexPopup", "AccessoryInfoNode", "TextAccessoryName"),
              ElementsAre("No accessories match these filters."));
}

}  // namespace
}  // namespace wendle
