#include "devserver/core/account.h"
#include "engine/ui/button.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/team/details/zibo_details_controller.h"
#include "screens/team/details/zibo_details_equipment_view.h"
#include "screens/team/editor/edit_team_controller.h"
#include "screens/team/team_fixture.h"
#include "session/zibo_session_helper.h"
#include "widgets/cells/mana_core_select_node_controller.h"
#include "widgets/cells/meta_select_node_controller.h"
#include "widgets/cells/primal_core_select_node_controller.h"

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

TEST_F(Details, OpensFromAFigureOfTheLobbyOnThatCreature) {
  game.SignIn("adventurer");
  ZiboLobbyController& lobby = *Engine::Find<ZiboLobbyController>();
  Node* figure = lobby.ziboRoots[1]->FindChild("Button_Figure");
  ASSERT_NE(figure, nullptr);
  game.Press(*figure);
  game.Settle();
  ASSERT_TRUE(game.IsShown("ZiboDetailsPanel"));
  EXPECT_EQ(game.TextOf("ZiboDetailsPanel/Profile/Text_Name"), "Kindle");
  EXPECT_FALSE(Panel().IsSelectable());
  EXPECT_FALSE(game.IsShown("EditTeamPanel"));
}

// A view given the full cards shows the chosen piece's card, fitted into its root and only for looking at.
TEST_F(Details, AViewWithCardsShowsTheChosenPiecesCardFitted) {
  Open();
  ZiboDetailsEquipmentView& view = *Panel().equipmentView;
  // Smaller than a card, which must then shrink to fit.
  Node& root = view.equipmentRoot->AddChild("Cards").IgnoreLayout().Anchor(Align::Center, {0, 0}, {260, 200});
  view.detailCardsRoot = &root;
  view.primalDetailNode = &AddEquipmentCell<PrimalCoreSelectNodeController>(root, "PrimalCard");
  view.manaCoreDetailNode = &AddEquipmentCell<ManaCoreSelectNodeController>(root, "ManaCard");
  view.metaCrystalDetailNode = &AddEquipmentCell<MetaSelectNodeController>(root, "MetaCard");
  PressSlot("Button_Detail", 0);
  PressAndSettle("Tab_Gear/Off");

  const auto expectFitted = [&root](EquipmentCell& cell) {
    const Node& card = cell.GetNode();
    ASSERT_TRUE(card.IsActiveInHierarchy());
    const float scale = card.Scale().x;
    EXPECT_GE(scale, 0.1f);
    EXPECT_LT(scale, 1.0f);
    EXPECT_LE(card.Size().x * scale, root.Size().x - 16 + 0.5f);
    EXPECT_LE(card.Size().y * scale, root.Size().y - 12 + 0.5f);
    EXPECT_EQ(card.Position(), Vec2(0, 0));
    for (Button* button : card.FindAllInChildren<Button>()) EXPECT_FALSE(button->IsInteractable());
  };
  expectFitted(*view.primalDetailNode);
  EXPECT_FALSE(view.manaCoreDetailNode->GetNode().IsActiveSelf());

  PressAndSettle("Slot_Mana");
  expectFitted(*view.manaCoreDetailNode);
  EXPECT_FALSE(view.primalDetailNode->GetNode().IsActiveSelf());
  EXPECT_TRUE(view.manaCoreDetailNode->gradeText->GetNode().IsActiveSelf());
  const Node& favourite = *view.manaCoreDetailNode->favouriteIcon;
  EXPECT_EQ(favourite.SiblingIndex(), favourite.Parent()->ChildCount() - 1);  // drawn over the grade

  PressAndSettle("ZiboDetailsPanel/Button_Next");
  PressAndSettle("Slot_Meta");
  EXPECT_FALSE(root.IsActiveSelf());
  EXPECT_TRUE(game.ShowsText("No Meta Crystal equipped"));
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
