/*
 * Tests the temple, where a creature at the required level gives up its levels for a higher spirit
 * grade. Each test opens the panel and steps back to a creature whose state it knows, then reads
 * the caption, the cost and the rows of gains. The caption and the button's readiness are checked
 * separately, since a creature may qualify while the stones don't suffice. Held and refused
 * replies show the effect during the request and its removal afterwards.
 */
#include "engine/ui/fade_group.h"
#include "screens/forge/temple/spirit_temple_controller.h"
#include "station_test.h"

namespace wendle {
namespace {

class SpiritTemple : public StationTest {
 protected:
  void Open() { OpenFromLab("ButtonSpiritTemple"); }
  void Back(int steps) {
    for (int step = 0; step < steps; ++step) PressAndSettle("SpiritTemplePanel/Button_PrevZibo");
  }
  std::string Button() const { return game.TextOf("Button_Reborn"); }
  // Says whether the button takes a press, which its caption alone doesn't tell.
  bool CanReborn() { return game.CanPress("Button_Reborn"); }
  int HeldStones() const { return ZiboSessionHelper::GetAccountItemQuantityByType(ItemBaseType::SpiritStone); }
};

TEST_F(SpiritTemple, ACreatureAtTheTopLevelIsRebornOnceAndStaysSelected) {
  Open();
  Back(2);
  ASSERT_EQ(game.TextOf("SpiritTemplePanel/Text_Name"), "Cinderpaw");
  EXPECT_EQ(Button(), "REBORN");
  // 25 stones held and 3 needed, so 22 are left after the rebirth.
  EXPECT_EQ(game.TextOf("Cost_SpiritStone"), "25/3");
  EXPECT_EQ(game.TextOf("Row_SpiritGrade/Text_To"), "3");
  // Checks only the sign: the gain must be positive, but its size is left open.
  EXPECT_EQ(game.TextOf("Row_Health/Text_To").front(), '+');
  game.Screenshot("temple-ready");
  game.Screenshot("temple-ready-small", {1280, 720});
  const int shards = ZiboSessionHelper::GetAccountWallet()->shardAmount;

  // Holds the reply so that the effect and the blocked second press can be checked while the
  // request is under way.
  game.server.HoldReplies();
  game.Press("Button_Reborn");
  game.Step();
  EXPECT_TRUE(game.IsShown("SpiritTemplePanel/Effect"));
  EXPECT_FALSE(game.TryPress("Button_Reborn"));
  game.server.Release();
  game.Settle();

  EXPECT_EQ(game.server.Calls("refine-spirit"), 1);
  EXPECT_EQ(game.TextOf("ObtainedPopup/Text_Title"), "SPIRIT UPGRADED");
  EXPECT_TRUE(game.ShowsText("Spirit Grade 3"));
  game.Screenshot("temple-reborn");
  PressAndSettle("ObtainedPopup/Button_Ok");
  EXPECT_FALSE(game.IsShown("SpiritTemplePanel/Effect"));
  EXPECT_EQ(game.TextOf("SpiritTemplePanel/Text_Name"), "Cinderpaw");
  EXPECT_EQ(Cached(CINDERPAW).spiritGrade, 3);
  // The rebirth sends the creature back to level 1, so the button asks for the level again below.
  EXPECT_EQ(Cached(CINDERPAW).level, 1);
  EXPECT_EQ(HeldStones(), 22);
  EXPECT_EQ(ZiboSessionHelper::GetAccountWallet()->shardAmount, shards - 40000);
  EXPECT_EQ(Button(), "Lv 50 Required");
  EXPECT_FALSE(CanReborn());
}

TEST_F(SpiritTemple, TheButtonSaysWhatStandsInTheWay) {
  Open();
  EXPECT_EQ(game.TextOf("SpiritTemplePanel/Text_Name"), "Old Oak");
  EXPECT_EQ(Button(), "MAXED");
  // A creature at the highest grade has no price, so the text is the held amount without a slash,
  // and the rows below show no gain.
  EXPECT_EQ(game.TextOf("Cost_SpiritStone"), "25");
  for (const char* row : {"Row_Health", "Row_Speed", "Row_Skill", "Row_Morale", "Row_Morph"}) {
    EXPECT_EQ(game.TextOf(std::string(row) + "/Text_To"), "0") << row;
  }
  game.Screenshot("temple-maxed");

  Back(3);  // A creature below the top level.
  EXPECT_LT(Cached(game.Find<SpiritTempleController>("SpiritTemple").SelectedZibo()->id).level, 40);
  EXPECT_EQ(Button(), "Lv 50 Required");
  EXPECT_FALSE(CanReborn());

  // Leaves 25 - 23 = 2 stones, one too few for the price of 3.
  ZiboSessionHelper::ReduceAccountItemQuantityByType(ItemBaseType::SpiritStone, 23);
  // Sets the panel up again after the direct change to the stock. The selection starts over as
  // well, so two steps back lead to the same creature as after Open.
  game.Find<SpiritTempleController>("SpiritTemple").InitiateSpiritTemple();
  Back(2);
  EXPECT_EQ(game.TextOf("SpiritTemplePanel/Text_Name"), "Cinderpaw");
  EXPECT_EQ(Button(), "REBORN");
  // The caption answers for the creature, which qualifies; the missing stone only switches the
  // button off.
  EXPECT_FALSE(CanReborn());  // Two stones of the three.
}

TEST_F(SpiritTemple, ARefusedRebornChangesNothing) {
  Open();
  Back(2);
  game.server.Refuse("refine-spirit", "The temple is closed.");
  game.Press("Button_Reborn");
  ExpectError("The temple is closed.");
  EXPECT_FALSE(game.IsShown("SpiritTemplePanel/Effect"));
  // Grade 2 and 25 stones are the starting values, so the refusal cost nothing and the button can
  // be pressed again.
  EXPECT_EQ(Cached(CINDERPAW).spiritGrade, 2);
  EXPECT_EQ(HeldStones(), 25);
  EXPECT_TRUE(CanReborn());
}

}  // namespace
}  // namespace wendle
