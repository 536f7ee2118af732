#include "devserver/core/account.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/team/details/zibo_details_controller.h"
#include "screens/team/details/zibo_details_equipment_view.h"
#include "screens/team/editor/edit_team_controller.h"
#include "screens/team/team_fixture.h"
#include "session/zibo_session_helper.h"

namespace wendle {
namespace {

class Details : public TeamScreenTest {
 protected:
  void Open() { OpenEditor(); }
  static ZiboDetailsController& Panel() { return *Engine::Find<ZiboDetailsController>(); }
};

TEST_F(Details, OpensOnASlotWithItsEquipmentAndCannotSelect) {
  Open();
  PressSlot("Button_Detail", 0);
  ASSERT_TRUE(game.IsShown("ZiboDetailsPanel"));
  EXPECT_EQ(game.TextOf("ZiboDetailsPanel/Profile/Text_Name"), "Sprig");
  EXPECT_FALSE(Panel().IsSelectable());
  EXPECT_EQ(game.TextOf("Zxp/Text"), "N/A");  // a starter
  game.Screenshot("team-details");
  game.Screenshot("team-details-large", {1920, 1080});

  PressAndSettle("Button_Base");
  EXPECT_EQ(Panel().GetStatViewMode(), ZiboDetailsStatMode::Base);
  PressAndSettle("ZiboDetailsPanel/Button_Next");
  EXPECT_EQ(game.TextOf("ZiboDetailsPanel/Profile/Text_Name"), "Kindle");
  EXPECT_EQ(Panel().GetStatViewMode(), ZiboDetailsStatMode::Base);  // kept while paging

  PressAndSettle("ZiboDetailsPanel/Button_Prev");
  PressAndSettle("Tab_Gear/Off");
  EXPECT_TRUE(game.ShowsText("PRIMAL CORE"));
  game.Screenshot("team-details-equipment");
  game.Screenshot("team-details-equipment-large", {1920, 1080});
  PressAndSettle("Slot_Meta");
  EXPECT_TRUE(game.ShowsText("META CRYSTAL"));
  PressAndSettle("ZiboDetailsPanel/Button_Next");
  PressAndSettle("Slot_Meta");
  EXPECT_TRUE(game.ShowsText("No Meta Crystal equipped"));

  PressAndSettle("ZiboDetailsPanel/Button_Close");
  PressSlot("Button_Detail", 1);
  EXPECT_EQ(Panel().GetStatViewMode(), ZiboDetailsStatMode::Final);  // each opening starts anew
}

TEST_F(Details, PutsARosterCreatureIntoTheTeam) {
  Open();
  PressSlot("Button_Remove", 2);
  game.Press("RosterCard/Button_Detail");
  game.Settle();
  ASSERT_TRUE(Panel().IsSelectable());
  const std::string name = game.TextOf("ZiboDetailsPanel/Profile/Text_Name");
  PressAndSettle("ZiboDetailsPanel/Button_Select");
  EXPECT_FALSE(game.IsShown("ZiboDetailsPanel"));
  EXPECT_EQ(ZiboSessionHelper::GetCurrentEditTeamZibos().at(2)->name, name);
}

TEST_F(Details, OneCreatureByIdLeavesAnUnknownOneAlone) {
  Open();
  ZiboLobbyController& lobby = *Engine::Find<ZiboLobbyController>();
  lobby.hooks.openZiboDetail("unknown");
  game.Settle();
  EXPECT_FALSE(game.IsShown("ZiboDetailsPanel"));
  lobby.hooks.openZiboDetail("100");
  game.Settle();
  EXPECT_EQ(game.TextOf("ZiboDetailsPanel/Profile/Text_Name"), "Dandy");
  EXPECT_FALSE(Panel().IsSelectable());
}

TEST(EquipmentTexts, FollowTheirRules) {
  using namespace EquipmentTexts;
  EXPECT_EQ(StripTier("Moon Might Rune IV"), "Moon Might Rune");
  EXPECT_EQ(StripTier("Moon Might Rune iv"), "Moon Might Rune");
  EXPECT_EQ(StripTier("Fang Core"), "Fang Core");
  EXPECT_EQ(StripTier("SCRIBE"), "SCRIBE");  // a numeral must stand on its own
  EXPECT_EQ(StripTier("   "), "");
  EXPECT_EQ(ToRoman(0), "-");
  EXPECT_EQ(ToRoman(4), "IV");
  EXPECT_EQ(ToRoman(15), "XV");
  EXPECT_EQ(ToRoman(16), "16");
  EXPECT_EQ(SafeTier("", 0), "-");
  EXPECT_EQ(SafeTier("", 3), "III");
  EXPECT_EQ(SafeTier("IV", 3), "IV");
  EXPECT_EQ(FormatMetaFactor(0.15f), "+15%");
  EXPECT_EQ(FormatMetaFactor(-0.05f), "-5%");
  EXPECT_EQ(FormatMetaFactor(0), "0%");
  EXPECT_EQ(FormatMetaFactor(1), "+100%");
  EXPECT_EQ(FormatMetaFactor(1.5f), "+1.5");
}

}  // namespace
}  // namespace wendle
