/*
 * Drives the scroll forge the way a player does, by pressing named nodes, and then compares what
 * the screen says with the controller's state and with the items and wallet cached in the session.
 * Most tests go through Open and then ChooseEntry, which looks for its entry in the list as it
 * stands, so the right tab must be chosen first. Owned scrolls are listed under their item id and
 * merges under "craft:" plus the id of the scroll to be made. Amounts are checked as differences
 * from values read just before the paying press. Merge replies are counted or rewritten at the
 * test server, so the tests cover both the paid result and a reply with nothing usable in it.
 */
#include <functional>
#include <map>

#include "base/format.h"
#include "data/catalogue/zibo_database_helper.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/forge/scroll/scroll_forge_controller.h"
#include "session/zibo_session_helper.h"
#include "support/engine/inspection.h"
#include "support/game/game_test.h"
#include "widgets/items/item_grid_list.h"

namespace wendle {
namespace {

constexpr auto ELDER_SCROLL = "veteran-piece-88";  // Teaches the tail "Skyplume".
// The price of one Winter Morph Scroll merge in Spirit Dust and shards; the merge tests subtract
// it from the amounts they read beforehand.
constexpr int MERGE_DUST = 10;
constexpr int MERGE_SHARDS = 100000;

// The readers below are static and look their object up at each call, so a test always compares
// the present state, not a copy from before a press.
class ScrollForge : public GameTest {
 protected:
  void Open() {
    game.SignIn("veteran");
    PressAndSettle("Button_Forge");
    PressAndSettle("ButtonScroll");
    ASSERT_TRUE(game.IsShown("ScrollForgePanel"));
  }

  void PressAndSettle(std::string_view path) {
    game.Press(path);
    game.Settle();
  }

  // The id is turned into a list index first, since only cells scrolled into view can be pressed.
  // An id that the present tab doesn't list stops here and is printed. An ASSERT leaves only this
  // helper, so the test's own checks still run after it.
  void ChooseEntry(const std::string& id) {
    const auto index = Forge().List().IndexOf(id);
    ASSERT_TRUE(index) << id;
    Node* cell = ScrollToCell(*Forge().grid, *index);
    ASSERT_NE(cell, nullptr);
    game.Step();
    game.Press(*cell);
    game.Settle();
  }

  // Dereferences the lookup at once, so the panel must be open before this is called.
  static ScrollForgeController& Forge() { return *Engine::Find<ScrollForgeController>(); }
  static int Held(ItemBaseType type) { return ZiboSessionHelper::GetAccountItemQuantityByType(type); }
  static int Shards() { return ZiboSessionHelper::GetAccountWallet()->shardAmount; }
  static bool IsWaiting() { return Engine::Find<ZiboLobbyController>()->HasPendingInlineRequests(); }
};

TEST_F(ScrollForge, PreviewsAnOwnedScrollsSkillAtTheHighestLevelAndAnyOther) {
  Open();
  EXPECT_EQ(Forge().selectedType, ScrollForgeController::OWNED_TAB);
  ChooseEntry(ELDER_SCROLL);
  ASSERT_TRUE(Forge().PreviewedPart());
  EXPECT_EQ(game.TextOf("ScrollForgePanel/Text_PartName"), Forge().PreviewedPart()->partName);
  // Levels count from 1 and a fresh preview starts at the cap, so the button for cap + 1 must not
  // exist on screen. With a cap of 5, Level_5 is selected and Level_6 is absent.
  const int cap = ScrollForgeController::GetMaxScrollPreviewLevel();
  EXPECT_EQ(Forge().selectedLevelIndex, cap);
  EXPECT_FALSE(game.IsShown(Format("ScrollForgePanel/Level_{0}", cap + 1)));
  PressAndSettle("ScrollForgePanel/Level_1");
  EXPECT_EQ(Forge().selectedLevelIndex, 1);
  game.Screenshot("scroll-forge");
  game.Screenshot("scroll-forge-small", {1280, 720});
}

// A scroll's cell names the part that it teaches, inside the tile, however long the name, at every size.
TEST_F(ScrollForge, APartsNameStaysInsideItsTile) {
  constexpr float TILE_EDGE = 10;  // the tile's rounded face begins a little inside the cell
  Open();
  game.AtEverySize("scroll-forge-names", [&](PixelSize) {
    // Counts the names that were checked, as the loop would pass without testing anything if no
    // cell showed a name.
    int named = 0;
    for (const Node* name : game.FindAll("ScrollForgePanel/Text_Tier")) {
      const Rect tile = name->Parent()->WorldRect();
      // Compares the drawn extent of the text with the parent's box. For a tile from x = 100 to
      // 300 the text has to lie between 110 and 290.
      const Rect drawn = DrawnRect(*name);
      EXPECT_GE(drawn.min.x, tile.min.x + TILE_EDGE) << name->Get<Label>()->Text();
      EXPECT_LE(drawn.max.x, tile.max.x - TILE_EDGE) << name->Get<Label>()->Text();
      ++named;
    }
    EXPECT_GE(named, 2);
  });
}

TEST_F(ScrollForge, ResultsAreOrderedByClassWithTheirShareOfTheWeights) {
  Open();
  PressAndSettle("ScrollForgePanel/Tab_Craft");
  const auto winter = ZiboDatabaseHelper::GetItemBaseByName("Winter Morph Scroll");
  ChooseEntry("craft:" + winter->id);
  ASSERT_FALSE(Forge().Results().empty());
  // The rates are weights that need not add up to 100, so each chance is its rate over this sum.
  // Rates of 1 and 7 give a total of 8 and the texts "12.5%" and "87.5%".
  int total = 0;
  for (const auto& result : Forge().Results()) total += result->rate;
  // The expected display order of the classes, written out here so that the test doesn't lean on
  // the enum's own values.
  const std::map<ZiboClass, int> order{{ZiboClass::Plant, 0}, {ZiboClass::Reptile, 1}, {ZiboClass::Beast, 2},
                                       {ZiboClass::Bug, 3},   {ZiboClass::Aquatic, 4}, {ZiboClass::Bird, 5}};
  // Starts below each rank so that the first result passes whatever its class.
  int previous = -1;
  for (std::size_t index = 0; index < Forge().Results().size(); ++index) {
    const auto part = ZiboDatabaseHelper::GetPartBase(Forge().Results()[index]->partId);
    // A class outside the map ranks 100, which puts it after the six listed ones.
    const int rank = order.contains(part->partClass) ? order.at(part->partClass) : 100;
    // Equal ranks pass, so several parts of one class may stand side by side; only a step back to
    // an earlier class fails.
    EXPECT_LE(previous, rank) << part->partName;
    previous = rank;
    // Both operands are cast to float because an integer division would turn each share below the
    // whole into 0.
    EXPECT_EQ(game.TextOf(Format("ScrollForgePanel/Result_{0}/Text_Chance", index)),
              Format("{0:0.#%}", static_cast<float>(Forge().Results()[index]->rate) / static_cast<float>(total)));
  }
  game.Screenshot("scroll-forge-merge");
}

TEST_F(ScrollForge, TheEventScrollButtonOpensTheMergeOfTheFirstScrollWithResults) {
  // Signs in by itself instead of calling Open, because this button leads from the lobby straight
  // to the panel and Open would have gone through the forge menu.
  game.SignIn("veteran");
  PressAndSettle("Button_EventScroll");
  ASSERT_TRUE(game.IsShown("ScrollForgePanel"));
  EXPECT_EQ(Forge().selectedType, ScrollForgeController::CRAFT_TAB);
  EXPECT_EQ(game.TextOf("ScrollForgePanel/Text_ResultTitle"), "Morph Scroll");  // the first with results
  EXPECT_TRUE(game.IsShown("ScrollForgePanel/Button_Merge"));
}

TEST_F(ScrollForge, AMergeIsPaidOnceAndSelectsTheNewScroll) {
  Open();
  PressAndSettle("ScrollForgePanel/Tab_Craft");
  const auto winter = ZiboDatabaseHelper::GetItemBaseByName("Winter Morph Scroll");
  ChooseEntry("craft:" + winter->id);
  // These four values must be read before the merge button is pressed, as the merge changes the
  // same cached records.
  const int dust = Held(ItemBaseType::SpiritDust);
  const int shards = Shards();
  const int spent = ZiboSessionHelper::GetAccountWallet()->AccountStat->dailySpendShard;
  const int owned = static_cast<int>(ZiboSessionHelper::GetScrollList().size());

  PressAndSettle("ScrollForgePanel/Button_Merge");
  EXPECT_TRUE(game.ShowsText("RESULT IS RANDOM, ARE YOU SURE?"));
  PressAndSettle("ConfirmationPopup/Button_Yes");
  // One confirmed popup must lead to exactly one request, or the player would pay twice.
  EXPECT_EQ(game.server.Calls("merge-scroll"), 1);
  EXPECT_TRUE(game.ShowsText("SCROLL CRAFTED"));
  EXPECT_EQ(Held(ItemBaseType::SpiritDust), dust - MERGE_DUST);
  EXPECT_EQ(Shards(), shards - MERGE_SHARDS);
  // The daily spending goes up by the same amount that the wallet goes down, so both sides of the
  // payment are kept in step.
  EXPECT_EQ(ZiboSessionHelper::GetAccountWallet()->AccountStat->dailySpendShard, spent + MERGE_SHARDS);
  EXPECT_EQ(static_cast<int>(ZiboSessionHelper::GetScrollList().size()), owned + 1);
  // The merge started on the craft tab; success moves the player to the owned tab with the new
  // scroll's part in the preview.
  EXPECT_EQ(Forge().selectedType, ScrollForgeController::OWNED_TAB);
  EXPECT_TRUE(Forge().PreviewedPart());
  EXPECT_FALSE(IsWaiting());
}

// A merge answered with empty records says that it failed rather than "SCROLL CRAFTED" over a blank box, and adds
// no scroll; the costs were paid all the same.
TEST_F(ScrollForge, AMergeAnsweredWithEmptyRecordsFailsAndAddsNoScroll) {
  // Two shapes of an empty record: one without a single field, and one that keeps its other fields
  // but has a blank id. Both have to count as no item.
  const std::function<void(Json&)> emptyings[] = {
      [](Json& item) { item = Json::Object(); },
      [](Json& item) { item.Set("id", ""); },
  };  // The player holds the dust of two merges.
  Open();
  const std::string merge = "craft:" + ZiboDatabaseHelper::GetItemBaseByName("Winter Morph Scroll")->id;
  for (const auto& emptying : emptyings) {
    // Each pass picks the tab and the entry again, so it doesn't depend on where the failure
    // before it left the panel.
    PressAndSettle("ScrollForgePanel/Tab_Craft");
    ChooseEntry(merge);
    // Read inside the loop because each pass pays for real. From 20 dust the first pass ends at 10
    // and the second at 0.
    const int dust = Held(ItemBaseType::SpiritDust);
    const int owned = static_cast<int>(ZiboSessionHelper::GetScrollList().size());
    game.server.Rewrite(
        "merge-scroll",
        [&](Json& reply) {
          // Empties the obtained records after the server has handled the merge, so the charge
          // stands and only the client's view of the reward is blank.
          for (Json& item : reply.Find("data")->Find("obtainedItems")->Items()) emptying(item);
        },
        1);
    PressAndSettle("ScrollForgePanel/Button_Merge");
    PressAndSettle("ConfirmationPopup/Button_Yes");
    EXPECT_FALSE(game.ShowsText("SCROLL CRAFTED"));
    EXPECT_TRUE(game.ShowsText("Merge Failed"));
    EXPECT_EQ(Held(ItemBaseType::SpiritDust), dust - MERGE_DUST);
    EXPECT_EQ(static_cast<int>(ZiboSessionHelper::GetScrollList().size()), owned);
    EXPECT_FALSE(IsWaiting());
    game.Screenshot("scroll-forge-merge-empty");
    // Closes the message so that the next pass can reach the tab beneath it.
    PressAndSettle("MessagePanel/Button_Ok");
  }
}

TEST_F(ScrollForge, ASalvageKeepsTheFiltersAndTheLevel) {
  Open();
  // One step forward and one back exercises the filter's change handling yet ends on the starting
  // class, which keeps the elder scroll in the list.
  PressAndSettle("ScrollForgePanel/Filter_Class/Button_Next");
  PressAndSettle("ScrollForgePanel/Filter_Class/Button_Prev");
  ChooseEntry(ELDER_SCROLL);
  PressAndSettle("ScrollForgePanel/Level_2");
  PressAndSettle("ScrollForgePanel/Button_Salvage");
  PressAndSettle("ConfirmationPopup/Button_Yes");
  EXPECT_EQ(game.server.Calls("salvage-scroll"), 1);
  // An empty index means that the salvaged entry has left the list.
  EXPECT_FALSE(Forge().List().IndexOf(ELDER_SCROLL));
  // The preview now belongs to another entry, and the level picked by hand must survive that
  // change instead of going back to the cap.
  EXPECT_EQ(Forge().selectedLevelIndex, 2);
}

}  // namespace
}  // namespace wendle
