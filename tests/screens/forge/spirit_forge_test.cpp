/*
 * Crafts scrolls from creatures at the spirit forge and checks the button's caption, the cost
 * texts and the cached account around each attempt. A test opens the panel and steps back through
 * the roster to the creature it needs, so the tests rely on the roster's order: one step reaches
 * an ungraded creature and two reach one that is ready to craft. Some tests then alter cached
 * records or preferences directly, and those must call InitiateSpiritForge before the panel takes
 * notice. Server replies are held, rewritten or refused to show what is paid and what is kept in
 * each case.
 */
#include "data/catalogue/zibo_database_helper.h"
#include "screens/forge/spirit/spirit_forge_controller.h"
#include "session/local/local_preferences.h"
#include "station_test.h"

namespace wendle {
namespace {

class SpiritForge : public StationTest {
 protected:
  void Open() { OpenFromForge("ButtonSpirit"); }
  SpiritForgeController& Forge() { return game.Find<SpiritForgeController>("SpiritForge"); }
  // Settles after each press, so the next one acts on the creature that the last one selected.
  void Back(int steps) {
    for (int step = 0; step < steps; ++step) PressAndSettle("SpiritForgePanel/Button_PrevZibo");
  }
  std::string Button() const { return game.TextOf("Button_Craft"); }
  // Where the player sees the button, which takes no press while it is off.
  void PressCraftWhileOff() {
    game.PressAt(game.Find("Button_Craft").WorldRect().Center());
    game.Settle();
  }
  static int Held(ItemBaseType type) { return ZiboSessionHelper::GetAccountItemQuantityByType(type); }
};

TEST_F(SpiritForge, ACraftPaysEveryPartsEssenceAndCachesTheScrollAndTheDust) {
  Open();
  Back(2);
  ASSERT_EQ(Forge().SelectedZibo()->id, CINDERPAW);
  // The text reads held over needed: 25 essences in stock, 18 for this craft. An essence that none
  // of the parts needs has no cost shown, as the next check proves.
  EXPECT_EQ(game.TextOf("Cost_FieryEssence"), "25/18");
  EXPECT_FALSE(game.IsShown("Cost_GlacierEssence"));
  EXPECT_EQ(game.TextOf("Cost_SpiritScroll"), "25/1");
  // Each of the six parts has a base and an evolved row, which makes 12.
  EXPECT_EQ(game.FindAll("SkillRow").size(), 12u);
  EXPECT_EQ(game.FindAll("SkillRow/Selected").size(), 8u);  // Six base forms, and the two evolved parts.
  EXPECT_EQ(Button(), "CRAFT");
  game.Screenshot("spirit-forge");
  game.Screenshot("spirit-forge-small", {1280, 720});
  const int shards = ZiboSessionHelper::GetAccountWallet()->shardAmount;
  const size_t scrolls = ZiboSessionHelper::GetScrollList().size();

  // Holding the reply keeps the first craft unfinished, so the second press falls in the middle of
  // it. It has to be turned away, and the call count of 1 below confirms that nothing more was
  // sent.
  game.server.HoldReplies();
  game.Press("Button_Craft");
  EXPECT_FALSE(game.TryPress("Button_Craft"));
  game.server.Release();
  game.Settle();
  EXPECT_EQ(game.server.Calls("craft-scroll"), 1);
  EXPECT_EQ(game.TextOf("ObtainedPopup/Text_Title"), "SCROLL CRAFTED");
  EXPECT_TRUE(game.ShowsText("Spirit Dust"));
  game.Screenshot("spirit-forge-crafted");
  PressAndSettle("ObtainedPopup/Button_Ok");
  // 25 - 18 = 7 essences and 25 - 1 = 24 scrolls.
  EXPECT_EQ(Held(ItemBaseType::FieryEssence), 7);
  EXPECT_EQ(Held(ItemBaseType::SpiritScroll), 24);
  EXPECT_EQ(ZiboSessionHelper::GetAccountWallet()->shardAmount, shards - 100000);
  EXPECT_EQ(ZiboSessionHelper::GetScrollList().size(), scrolls + 1);
  EXPECT_EQ(game.TextOf("Cost_FieryEssence"), "7/18");
  // 7 essences don't cover the 18 needed, so the same creature can't craft again.
  EXPECT_FALSE(game.CanPress("Button_Craft"));
  EXPECT_EQ(Forge().SelectedZibo()->id, CINDERPAW);

  // The greyed CRAFT says what is short when it is pressed, and sends nothing.
  PressCraftWhileOff();
  EXPECT_TRUE(game.ShowsText("Not enough Fiery Essence."));
  game.Screenshot("spirit-forge-craft-off");
  PressAndSettle("MessagePanel/Button_Ok");
  // Still the one call from the successful craft.
  EXPECT_EQ(game.server.Calls("craft-scroll"), 1);
}

// A craft answered with empty records says that it failed rather than "SCROLL CRAFTED" over a blank box, and adds no
// scroll; the costs were paid all the same.
TEST_F(SpiritForge, ACraftAnsweredWithEmptyRecordsFailsAndAddsNoScroll) {
  Open();
  Back(2);
  const size_t scrolls = ZiboSessionHelper::GetScrollList().size();
  game.server.Rewrite("craft-scroll", [](Json& reply) {
    for (Json& item : reply.Find("data")->Find("obtainedItems")->Items()) item.Set("id", "");
  });
  PressAndSettle("Button_Craft");
  EXPECT_FALSE(game.ShowsText("SCROLL CRAFTED"));
  EXPECT_TRUE(game.ShowsText("Craft Failed"));
  EXPECT_EQ(ZiboSessionHelper::GetScrollList().size(), scrolls);
  // 7 left of 25 shows that the price was taken although no scroll arrived.
  EXPECT_EQ(Held(ItemBaseType::FieryEssence), 7);
  game.Screenshot("spirit-forge-craft-empty");
}

TEST_F(SpiritForge, OnlyAGradedCreatureOfYourOwnCanBeCrafted) {
  Open();
  Back(1);
  EXPECT_EQ(Forge().SelectedZibo()->id, PEBBLEWICK);
  EXPECT_EQ(Button(), "Spirit Grade 1 Required");
  EXPECT_FALSE(game.CanPress("Button_Craft"));
  PressCraftWhileOff();
  EXPECT_TRUE(game.ShowsText("Only a Zibo of Spirit Grade 1 or more can craft a scroll."));
  PressAndSettle("MessagePanel/Button_Ok");

  const auto roster = StationRoster();
  const auto starter =
      std::ranges::find_if(roster, [](const auto& zibo) { return ZiboDatabaseHelper::IsStarterZibo(zibo->id); });
  // Guards the dereference that follows. The starter is then given grade 1 so that it meets the
  // grade rule and the starter rule alone keeps the button off.
  ASSERT_NE(starter, roster.end());
  (*starter)->spiritGrade = 1;
  // The grade was changed directly in the shared record, so the panel has to be set up again. The
  // loop after it compares pointers and ends only because this same starter is in the roster.
  Forge().InitiateSpiritForge();
  while (Forge().SelectedZibo() != *starter) PressAndSettle("SpiritForgePanel/Button_NextZibo");
  EXPECT_EQ(Button(), "Cannot use Starter Zibo");
  EXPECT_FALSE(game.CanPress("Button_Craft"));
}

TEST_F(SpiritForge, ARosterThatShrankBelowTheChosenCreatureStartsAgainAtItsFirst) {
  Open();
  Back(1);
  const int before = static_cast<int>(StationRoster().size());
  // Hiding the starters shortens the roster while the panel still remembers its old choice.
  LocalPreferences::SetShowStarterZibos(false);
  // Without starters in the account the roster would keep its length and the test would prove
  // nothing.
  ASSERT_LT(static_cast<int>(StationRoster().size()), before);
  Forge().InitiateSpiritForge();
  EXPECT_EQ(Forge().SelectedZibo(), StationRoster().front());
}

TEST_F(SpiritForge, ARefusedCraftTakesNothing) {
  Open();
  Back(2);
  game.server.Refuse("craft-scroll", "The forge is cold.");
  game.Press("Button_Craft");
  ExpectError("The forge is cold.");
  // The effect of a craft under way must not stay on screen after the refusal.
  EXPECT_FALSE(game.IsShown("SpiritForgePanel/Effect"));
  EXPECT_EQ(Held(ItemBaseType::SpiritScroll), 25);
  // The stock is untouched, so the player can try again at once.
  EXPECT_TRUE(game.CanPress("Button_Craft"));
}

}  // namespace
}  // namespace wendle
