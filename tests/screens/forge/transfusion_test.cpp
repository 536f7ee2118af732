#include "base/format.h"
#include "screens/forge/transfusion/transfusion_controller.h"
#include "station_test.h"

namespace wendle {
namespace {

constexpr std::string_view FLAWLESS = "Flawless Transfusion Crystal";

class Transfusion : public StationTest {
 protected:
  void Open() { OpenFromLab("ButtonTransfusion"); }
  TransfusionController& Panel() { return game.Find<TransfusionController>("Transfusion"); }
  std::string Crystal() { return game.TextOf("Text_CrystalName"); }
  void SetHeld(std::string_view name, int quantity) {
    for (auto& stack : Veteran().accountItems) {
      if (stack->accountItemItemBaseId == game.server.Realm().world.ItemOfType("TransCrystal")->id && name != FLAWLESS)
        stack->quantity = quantity;
      if (stack->accountItemItemBaseId == "flawless-transfusion-crystal" && name == FLAWLESS)
        stack->quantity = quantity;
    }
  }
  void SetFirstTwo(int firstLevel, int secondLevel, int spirit) {
    Veteran().accountZibos[0]->level = firstLevel;
    Veteran().accountZibos[1]->level = secondLevel;
    Veteran().accountZibos[0]->spiritGrade = spirit;
    Veteran().accountZibos[1]->spiritGrade = 0;
  }
  int HeldStones() const { return ZiboSessionHelper::GetAccountItemQuantityByType(ItemBaseType::SpiritStone); }
};

TEST_F(Transfusion, TheFirstHeldCrystalThatServesBothIsChosen) {
  SetFirstTwo(12, 30, 0);
  SetHeld("Transfusion Crystal", 0);
  SetHeld(FLAWLESS, 0);
  Open();
  EXPECT_EQ(Crystal(), FLAWLESS);
  EXPECT_EQ(game.TextOf("Text_CrystalCount"), "0");
  EXPECT_FALSE(game.CanPress("Button_Transfuse"));
  EXPECT_FALSE(game.IsShown("SpiritStonePanel"));

  // A level-20 crystal held serves neither a level-30 creature, nor one with a spirit grade.
  SetHeld("Transfusion Crystal", 3);
  SetHeld(FLAWLESS, 1);
  Engine::Find<ZiboLobbyController>()->RefreshAccountAndSyncLobby();
  game.Settle();
  EXPECT_EQ(Crystal(), FLAWLESS);
  EXPECT_TRUE(game.CanPress("Button_Transfuse"));

  PressAndSettle("TransfusionPanel/From/Button_NextZibo");
  EXPECT_EQ(Panel().FromZibo()->id, StationRoster().at(2)->id);
  EXPECT_NE(Panel().FromZibo()->id, Panel().ToZibo()->id);
}

TEST_F(Transfusion, TradingASpiritGradeForAFreshCreatureGivesTheStonesBack) {
  Open();
  PressAndSettle("TransfusionPanel/To/Button_PrevZibo");  // Past the source, to the last of the roster.
  ASSERT_EQ(Panel().FromZibo()->id, OLD_OAK);
  ASSERT_EQ(Panel().ToZibo()->id, PEBBLEWICK);
  EXPECT_EQ(Crystal(), FLAWLESS);
  EXPECT_EQ(game.TextOf("Text_SpiritStone"), "+17");
  game.Screenshot("transfusion-ready");
  game.Screenshot("transfusion-ready-small", {1280, 720});
  const int stones = HeldStones();

  game.server.HoldReplies();
  game.Press("Button_Transfuse");
  game.Step();
  EXPECT_TRUE(game.IsShown("TransfusionPanel/From/Effect"));
  EXPECT_FALSE(game.TryPress("Button_Transfuse"));
  game.server.Release();
  game.Settle();

  EXPECT_EQ(game.server.Calls("transfer-exp"), 1);
  EXPECT_EQ(game.TextOf("ObtainedPopup/Text_Title"), "TRANSFUSED");
  EXPECT_TRUE(game.ShowsText("Lv 40 >> 40"));
  game.Screenshot("transfusion-done");
  PressAndSettle("ObtainedPopup/Button_Ok");
  EXPECT_EQ(HeldStones(), stones + 17);
  EXPECT_EQ(Cached(PEBBLEWICK).spiritGrade, 6);
  EXPECT_EQ(Cached(OLD_OAK).spiritGrade, 0);
  EXPECT_EQ(game.TextOf("Text_CrystalCount"), "24");
  // A new refresh starts again from the first two creatures.
  EXPECT_EQ(Panel().ToZibo()->id, PEBBLEWICK);
}

TEST_F(Transfusion, StonesOwedBeyondTheHeldOnesDisableTheButton) {
  Open();
  PressAndSettle("TransfusionPanel/To/Button_PrevZibo");
  Cached(PEBBLEWICK).tier = 9;  // Grades at a higher tier cost more stones than the source's give back.
  Panel().RefreshTransfusionPanel();
  game.Step();
  EXPECT_EQ(game.TextOf("Text_SpiritStone"), "25/24");
  EXPECT_TRUE(game.CanPress("Button_Transfuse"));
  ZiboSessionHelper::ReduceAccountItemQuantityByType(ItemBaseType::SpiritStone, 2);
  Panel().RefreshTransfusionPanel();
  game.Step();
  EXPECT_EQ(game.TextOf("Text_SpiritStone"), "23/24");
  EXPECT_FALSE(game.CanPress("Button_Transfuse"));
}

TEST_F(Transfusion, ARefusalTakesNothing) {
  Open();
  game.server.Refuse("transfer-exp", "The crystal cracked.");
  game.Press("Button_Transfuse");
  ExpectError("The crystal cracked.");
  EXPECT_FALSE(game.IsShown("TransfusionPanel/From/Effect"));
  EXPECT_EQ(game.TextOf("Text_CrystalCount"), "25");
  EXPECT_EQ(Cached(OLD_OAK).spiritGrade, 6);
}

// A transfusion whose answer was lost may have been made, so it is not sent again: the account is loaded instead,
// and the panel shows the creatures and the crystals as the server holds them.
TEST_F(Transfusion, ALostReplyEndsAsTheServerHoldsIt) {
  Open();
  game.server.DropReply("transfer-exp", 1);
  game.Press("Button_Transfuse");
  game.Advance(10);
  EXPECT_FALSE(game.IsShown("ErrorPanel"));
  EXPECT_FALSE(game.IsShown("TransfusionPanel/From/Effect"));
  EXPECT_EQ(game.server.Calls("transfer-exp"), 1);
  for (const auto& held : Veteran().accountZibos) {
    EXPECT_EQ(Cached(held->id).spiritGrade, held->spiritGrade) << held->id;
    EXPECT_EQ(Cached(held->id).exp, held->exp) << held->id;
  }
  EXPECT_EQ(game.TextOf("Text_CrystalCount"), "24");
  EXPECT_FALSE(IsWaiting());
  // One line tells what was lost and what the reload found.
  EXPECT_EQ(CountLogged("transfer-exp: no answer came; the reload shows the change made"), 1);
  game.Screenshot("transfusion-after-lost-reply");
}

// After a transfusion, ordinary or with its reply lost, the two cards show the creatures as the server now holds them,
// and the next transfusion's popup counts from those levels.
class TransfusionCards : public Transfusion, public testing::WithParamInterface<bool> {
 protected:
  void ExpectCardsAsHeld() {
    for (const char* side : {"From", "To"}) {
      const Ref<Zibo>& shown = std::string_view(side) == "From" ? Panel().FromZibo() : Panel().ToZibo();
      ASSERT_TRUE(shown);
      const Zibo& held = *Veteran().FindZibo(shown->id);
      const std::string stand = std::string("TransfusionPanel/") + side + "/";
      EXPECT_EQ(game.TextOf(stand + "Text_Level"), FormatNumber(held.level)) << side;
      EXPECT_EQ(game.TextOf(stand + "Text_SpiritGrade"), FormatNumber(held.spiritGrade)) << side;
    }
  }
};

TEST_P(TransfusionCards, ShowTheLevelsThatTheServerHolds) {
  SetFirstTwo(25, 26, 2);
  Open();
  // The lobby loads the account anew now and then, while the panel is open or not: the panel's creatures are then
  // new records.
  Engine::Find<ZiboLobbyController>()->RefreshAccountAndSyncLobby();
  game.Settle();
  const std::string from = Panel().FromZibo()->id;
  const std::string to = Panel().ToZibo()->id;
  if (GetParam()) game.server.DropReply("transfer-exp", 1);
  game.Press("Button_Transfuse");
  game.Advance(10);
  ASSERT_EQ(game.server.Calls("transfer-exp"), 1);
  ASSERT_EQ(Veteran().FindZibo(from)->level, 26);
  ASSERT_TRUE(game.IsShown("ObtainedPopup"));
  EXPECT_TRUE(game.ShowsText("Lv 25 >> 26"));
  EXPECT_TRUE(game.ShowsText("Lv 26 >> 25"));
  if (GetParam()) game.Screenshot("transfusion-transfused-after-lost-reply");
  PressAndSettle("ObtainedPopup/Button_Ok");
  ExpectCardsAsHeld();
  game.Screenshot(GetParam() ? "transfusion-cards-after-lost-reply" : "transfusion-cards-after");

  // The same two again: back from 26 to 25, and from 25 to 26.
  ASSERT_EQ(Panel().FromZibo()->id, from);
  ASSERT_EQ(Panel().ToZibo()->id, to);
  game.Press("Button_Transfuse");
  game.Advance(10);
  ASSERT_EQ(game.server.Calls("transfer-exp"), 2);
  EXPECT_TRUE(game.ShowsText("Lv 26 >> 25"));
  EXPECT_TRUE(game.ShowsText("Lv 25 >> 26"));
  EXPECT_FALSE(game.ShowsText("Lv 25 >> 25"));
  PressAndSettle("ObtainedPopup/Button_Ok");
  ExpectCardsAsHeld();
}

INSTANTIATE_TEST_SUITE_P(Reply, TransfusionCards, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Lost" : "Answered"; });

}  // namespace
}  // namespace wendle
