/*
 * Opens the details panel along each of its ways in: a team slot, a roster card, the lobby's hook
 * and a figure in the lobby. The way in decides whether the creature can be selected into the
 * team. From there the tests page through the team, switch tabs and equipment slots, and measure
 * the card that the inspector shows for the chosen piece. The rules for tier and factor texts are
 * checked at the end as plain functions, without a running game.
 */
#include <cmath>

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
  // Brings up the team editor only; the details open with the PressSlot() or roster press that
  // follows.
  void Open() { OpenEditor(); }
  static ZiboDetailsController& Panel() { return *Engine::Find<ZiboDetailsController>(); }
};

TEST_F(Details, OpensOnASlotWithItsEquipmentAndCannotSelect) {
  Open();
  PressSlot("Button_Detail", 0);
  ASSERT_TRUE(game.IsShown("ZiboDetailsPanel"));
  EXPECT_EQ(game.TextOf("ZiboDetailsPanel/Profile/Text_Name"), "Sprig");
  // The creature already stands in the team, so there is nothing to select.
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
  // A tab shows its Off part while it is not the chosen one, and that part takes the press.
  PressAndSettle("Tab_Gear/Off");
  EXPECT_TRUE(game.IsShown("PrimalCard"));
  EXPECT_FALSE(game.TextOf("PrimalCard/Text_Name").empty());
  game.Screenshot("team-details-equipment");
  game.Screenshot("team-details-equipment-large", {1920, 1080});
  PressAndSettle("Slot_Meta");
  EXPECT_TRUE(game.IsShown("MetaCard"));
  EXPECT_FALSE(game.IsShown("PrimalCard"));
  game.Screenshot("team-details-equipment-meta");
  // The second creature wears a core but no crystal, so the same slot now has to say that it is
  // empty.
  PressAndSettle("ZiboDetailsPanel/Button_Next");
  PressAndSettle("Slot_Meta");
  EXPECT_TRUE(game.ShowsText("No Meta Crystal equipped"));

  PressAndSettle("ZiboDetailsPanel/Button_Close");
  PressSlot("Button_Detail", 1);
  EXPECT_EQ(Panel().GetStatViewMode(), ZiboDetailsStatMode::Final);  // each opening starts anew
}

// Under each skill tab, a part whose skill has no effect of that kind says so in words rather than "None".
TEST_F(Details, APartWithoutEffectsOfATabsKindSaysSo) {
  Open();
  PressSlot("Button_Detail", 0);
  int without = 0;
  for (const char* tab : {"Tab_Active", "Tab_Passive", "Tab_Trigger"}) {
    // The tab that is already open shows no Off part, so it is read as it stands.
    if (const std::string off = std::string(tab) + "/Off"; game.IsShown(off)) PressAndSettle(off);
    for (const Node* desc : game.FindAll("ZiboDetailsPanel/Part/Text_Desc")) {
      const std::string& text = desc->Get<Label>()->Text();
      EXPECT_NE(text, "None") << tab;
      // Adds 1 for each such text. The blank after "No" matters: "None" does not start with it.
      without += text.starts_with("No ");
    }
  }
  // Makes sure that at least one part without effects was met; otherwise the loop would prove
  // nothing about the wording.
  EXPECT_GT(without, 0);
}

TEST_F(Details, PutsARosterCreatureIntoTheTeam) {
  Open();
  // Empties the third slot, which gives the roster creature a place to go. It is expected there,
  // at index 2.
  PressSlot("Button_Remove", 2);
  game.Press("RosterCard/Button_Detail");
  game.Settle();
  ASSERT_TRUE(Panel().IsSelectable());
  // Read before the selection, which closes the panel.
  const std::string name = game.TextOf("ZiboDetailsPanel/Profile/Text_Name");
  PressAndSettle("ZiboDetailsPanel/Button_Select");
  EXPECT_FALSE(game.IsShown("ZiboDetailsPanel"));
  EXPECT_EQ(ZiboSessionHelper::GetCurrentEditTeamZibos().at(2)->name, name);
}

TEST_F(Details, OneCreatureByIdLeavesAnUnknownOneAlone) {
  Open();
  ZiboLobbyController& lobby = *Engine::Find<ZiboLobbyController>();
  // An id that nobody has must leave the panel closed, not open it empty or with some other
  // creature.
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
  // The details open over the lobby itself, without passing through the editor.
  EXPECT_FALSE(game.IsShown("EditTeamPanel"));
}

// The chosen piece's card is fitted into the inspector and only for looking at; the rune's grade is drawn under its
// favourite star.
TEST_F(Details, TheChosenPiecesCardIsFittedAndOnlyToBeLookedAt) {
  Open();
  ZiboDetailsEquipmentView& view = *Panel().equipmentView;
  const Node& root = *view.detailCardsRoot;
  PressSlot("Button_Detail", 0);
  PressAndSettle("Tab_Gear/Off");

  const auto expectFitted = [&root](EquipmentCell& cell) {
    const Node& card = cell.GetNode();
    // An ASSERT leaves only this lambda, not the test: the checks after the call still run.
    ASSERT_TRUE(card.IsActiveInHierarchy());
    const float scale = card.Scale().x;
    EXPECT_GE(scale, 0.1f);
    EXPECT_LE(scale, 1.5f);
    // The card's size is unscaled, so what it takes up is size times scale. The margins are 16
    // across and 12 down in all, with half a unit for rounding. In a room of 216 by 312, a card of
    // 100 by 300 gets scale 1: its height meets 312 - 12 = 300, though the width could still
    // double.
    const float width = card.Size().x * scale;
    const float height = card.Size().y * scale;
    EXPECT_LE(width, root.Size().x - 16 + 0.5f);
    EXPECT_LE(height, root.Size().y - 12 + 0.5f);
    // As large as the room allows, up to half as large again: one side meets its margin, or it may grow no more.
    const bool meetsMargin =
        std::abs(width - (root.Size().x - 16)) < 0.5f || std::abs(height - (root.Size().y - 12)) < 0.5f;
    EXPECT_TRUE(meetsMargin || scale == 1.5f)
        << scale << " " << card.Size().x << "x" << card.Size().y << " in " << root.Size().x << "x" << root.Size().y;
    EXPECT_EQ(card.Position(), Vec2(0, 0));
    for (Button* button : card.FindAllInChildren<Button>()) EXPECT_FALSE(button->IsInteractable());
  };
  expectFitted(*view.primalDetailNode);
  // Only the card of the chosen kind may be active, or two cards would lie on top of each other.
  EXPECT_FALSE(view.manaCoreDetailNode->GetNode().IsActiveSelf());

  PressAndSettle("Slot_Mana");
  expectFitted(*view.manaCoreDetailNode);
  EXPECT_FALSE(view.primalDetailNode->GetNode().IsActiveSelf());
  EXPECT_TRUE(view.manaCoreDetailNode->gradeText->GetNode().IsActiveSelf());
  const Node& favourite = *view.manaCoreDetailNode->favouriteIcon;
  EXPECT_EQ(favourite.SiblingIndex(), favourite.Parent()->ChildCount() - 1);  // drawn over the grade
  game.Screenshot("team-details-equipment-rune");

  PressAndSettle("ZiboDetailsPanel/Button_Next");
  PressAndSettle("Slot_Meta");
  // With nothing to show, the whole root of the cards is switched off and the texts take its
  // place.
  EXPECT_FALSE(root.IsActiveSelf());
  EXPECT_TRUE(game.ShowsText("No Meta Crystal equipped"));
  EXPECT_TRUE(game.ShowsText("Equip one from Zibo Equipment to view its effects"));
}

// A view without the cards sums the piece up in badges and effect rows.
TEST_F(Details, WithoutTheCardsTheInspectorSumsThePieceUp) {
  Open();
  // Cleared before the slot is opened, so that the panel is filled without cards from the start.
  Panel().equipmentView->detailCardsRoot = nullptr;
  PressSlot("Button_Detail", 0);
  PressAndSettle("Tab_Gear/Off");
  EXPECT_TRUE(game.ShowsText("PRIMAL CORE"));
  EXPECT_TRUE(game.ShowsText("Primal effects apply while equipped"));
  PressAndSettle("Slot_Meta");
  EXPECT_TRUE(game.ShowsText("META CRYSTAL"));
  game.Screenshot("team-details-equipment-summary");
}

TEST(EquipmentTexts, FollowTheirRules) {
  using namespace EquipmentTexts;
  EXPECT_EQ(StripTier("Moon Might Rune IV"), "Moon Might Rune");
  // The numeral is found in either letter case, and the blank before it goes as well.
  EXPECT_EQ(StripTier("Moon Might Rune iv"), "Moon Might Rune");
  EXPECT_EQ(StripTier("Fang Core"), "Fang Core");
  EXPECT_EQ(StripTier("SCRIBE"), "SCRIBE");  // a numeral must stand on its own
  EXPECT_EQ(StripTier("   "), "");
  EXPECT_EQ(ToRoman(0), "-");
  EXPECT_EQ(ToRoman(4), "IV");
  EXPECT_EQ(ToRoman(15), "XV");
  // Numerals reach up to 15; from here on the number is written in digits, and 0 has no numeral at
  // all.
  EXPECT_EQ(ToRoman(16), "16");
  EXPECT_EQ(SafeTier("", 0), "-");
  EXPECT_EQ(SafeTier("", 3), "III");
  // A tier text that is there wins over the number. An empty one falls back to the numeral, and to
  // a dash when the number is 0.
  EXPECT_EQ(SafeTier("IV", 3), "IV");
  EXPECT_EQ(FormatMetaFactor(0.15f), "+15%");
  EXPECT_EQ(FormatMetaFactor(-0.05f), "-5%");
  EXPECT_EQ(FormatMetaFactor(0), "0%");
  EXPECT_EQ(FormatMetaFactor(1), "+100%");
  // Up to 1 a factor reads as a percentage, so 0.15 gives +15% and 1 still gives +100%. Above that
  // it is written as the plain number.
  EXPECT_EQ(FormatMetaFactor(1.5f), "+1.5");
}

}  // namespace
}  // namespace wendle
