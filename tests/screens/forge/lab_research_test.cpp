/*
 * Checks the lab's research cards against the account: what a card says, what its button allows,
 * and what the session holds after a tonic or charm is used. The tests press the real buttons and
 * let the development server answer, holding or refusing replies where the moment before an answer
 * or a failure matters. The charm test instead edits the session's own objects and asks the
 * controller to redraw from them.
 */
#include "base/date_util.h"
#include "screens/forge/lab/lab_research_controller.h"
#include "station_test.h"

namespace wendle {
namespace {

class LabResearch : public StationTest {
 protected:
  void Open() { OpenFromLab("ButtonLabResearch"); }
  std::string Zxp(std::string_view label) { return game.TextOf("Card_Zxp/" + std::string(label)); }
  // Looked up on every call, so a check made after a reply reads what the session holds by then.
  const AccountStatObj& Stat() { return *ZiboSessionHelper::GetAccountWallet()->AccountStat; }
};

TEST_F(LabResearch, ATonicRunsForItsHoursAndABetterOneAsksBeforeReplacingIt) {
  Open();
  EXPECT_EQ(Zxp("Text_Factor"), "50%");
  EXPECT_EQ(Zxp("Text_Duration"), "8 Hours");
  EXPECT_EQ(Zxp("Text_ItemCount"), "25");
  EXPECT_EQ(Zxp("Button_Activate"), "ACTIVATE");
  game.Screenshot("lab");
  game.Screenshot("lab-small", {1280, 720});

  // With the reply held back, the second press comes while the first request is still out. It must
  // find the button dead, and a single use-item call must reach the server.
  game.server.HoldReplies();
  game.Press("Card_Zxp/Button_Activate");
  EXPECT_FALSE(game.TryPress("Card_Zxp/Button_Activate"));
  game.server.Release();
  game.Settle();
  EXPECT_EQ(game.server.Calls("use-item"), 1);
  EXPECT_EQ(game.TextOf("ObtainedPopup/Text_Title"), "ACTIVATED");
  game.Screenshot("lab-activated");
  PressAndSettle("ObtainedPopup/Button_Ok");
  EXPECT_EQ(Stat().zxpBoostEndDate - Stat().zxpBoostStartDate, 8 * MS_PER_HOUR);
  EXPECT_EQ(Zxp("Text_ItemCount"), "24");
  EXPECT_EQ(Zxp("Button_Activate"), "ACTIVE");
  EXPECT_FALSE(game.CanPress("Card_Zxp/Button_Activate"));

  PressAndSettle("Card_Zxp/Button_NextKind");
  // While a boost runs, the card for another kind shows the running value and then the new one,
  // here 50% to 100% and 8 to 24 hours.
  EXPECT_EQ(Zxp("Text_Factor"), "50%>100%");
  EXPECT_EQ(Zxp("Text_Duration"), "8>24 Hours");
  EXPECT_EQ(Zxp("Button_Activate"), "REPLACE");
  PressAndSettle("Card_Zxp/Button_Activate");
  EXPECT_TRUE(game.ShowsText("ARE YOU SURE?"));
  // Still the one call from the first tonic: the press has only raised the question.
  EXPECT_EQ(game.server.Calls("use-item"), 1);
  PressAndSettle("ConfirmationPopup/Button_Yes");
  PressAndSettle("ObtainedPopup/Button_Ok");
  EXPECT_EQ(Stat().zxpMultiplier, 1.0f);
  EXPECT_EQ(Zxp("Text_Factor"), "100%");
  EXPECT_EQ(Zxp("Button_Activate"), "ACTIVE");

  PressAndSettle("Card_Zxp/Button_PrevKind");
  PressAndSettle("Card_Zxp/Button_PrevKind");  // From the first kind round to the last.
  EXPECT_EQ(Zxp("Text_ItemName"), "Grand ZXP Tonic");
}

TEST_F(LabResearch, TheCharmCardSaysWhetherAutoBattleCanStart) {
  struct Case {
    int premium;
    int held;
    std::string_view button;
  };
  Open();
  LabResearchController& lab = game.Find<LabResearchController>("LabResearch");
  AccountStatObj& stat = *ZiboSessionHelper::GetAccountWallet()->AccountStat;
  AccountItemObj& charm = *ZiboSessionHelper::GetAccountItemByType(ItemBaseType::AuthCharm);
  // The pass wins whatever is held; without it the number of charms decides. The case with 2
  // charms must come last, because the press after the loop uses its button and then expects 2 - 1
  // = 1 charm.
  for (const Case& c : {Case{1, 25, "PASS ACTIVE"}, Case{0, 0, "INACTIVE"}, Case{0, 2, "ACTIVATE"}}) {
    SCOPED_TRACE(c.button);
    stat.autoBattlePremiumEnabled = c.premium;
    stat.autoBattleEndDate = 0;
    charm.quantity = c.held;
    // The fields were changed behind the controller's back, so the card has to be told to read
    // them again.
    lab.RefreshResearchStatus();
    game.Step();
    EXPECT_EQ(game.TextOf("Button_ActivateAuthCharm"), c.button);
    EXPECT_EQ(game.CanPress("Button_ActivateAuthCharm"), c.button == "ACTIVATE");
    if (c.premium) {
      EXPECT_THAT(game.TextOf("Card_AuthCharm/Text_Duration"), testing::EndsWith(" Days"));
    }
  }
  PressAndSettle("Button_ActivateAuthCharm");
  PressAndSettle("ObtainedPopup/Button_Ok");
  EXPECT_EQ(stat.autoBattleEnabled, 1);
  EXPECT_EQ(game.TextOf("Card_AuthCharm/Text_Duration"), "24 Hours");
  EXPECT_EQ(game.TextOf("Button_ActivateAuthCharm"), "ACTIVE");
  EXPECT_EQ(charm.quantity, 1);
}

TEST_F(LabResearch, ARefusedTonicIsKept) {
  Open();
  game.server.Refuse("use-item", "The lab is closed.");
  game.Press("Card_Shard/Button_Activate");
  ExpectError("The lab is closed.");
  EXPECT_EQ(game.TextOf("Card_Shard/Text_ItemCount"), "25");
  // No boost was running before, so an end date of 0 shows that the refusal started none.
  EXPECT_EQ(Stat().shardBoostEndDate, 0);
  EXPECT_TRUE(game.CanPress("Card_Shard/Button_Activate"));
}

}  // namespace
}  // namespace wendle
