/*
 * Opens the forge choice popup from the lobby and checks where it stands and what its buttons lead
 * to. Each test begins with Open, which signs in, presses the forge button and leaves the popup
 * shown. The helpers then read the live controller's popup and the area around it, so they need
 * Open to have run.
 */
#include "lobby/zibo_lobby_controller.h"
#include "screens/forge/choice/forge_mode_select_controller.h"
#include "support/game/game_test.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

class ForgeChoice : public GameTest {
 protected:
  void Open() {
    game.SignIn("veteran");
    game.Press("Button_Forge");
    game.Settle();
    ASSERT_TRUE(game.IsShown("ForgeModeSelectPanel"));
  }

  static ForgeModeSelectController& Choice() { return *Engine::Find<ForgeModeSelectController>(); }
  static Rect PopupRect() { return Choice().popupContentRect->WorldRect(); }
  static Rect AreaRect() { return Choice().popupContentRect->Parent()->WorldRect(); }
};

TEST_F(ForgeChoice, StandsAboveTheForgeButtonAndOpensTheChosenForge) {
  Open();
  const Rect button = game.Find("Button_Forge").WorldRect();
  EXPECT_NEAR(PopupRect().min.y, button.max.y + ForgeModeSelectController::POPUP_VERTICAL_SPACING, 1);
  // The popup is centred over the button unless its left edge would come within 32 of the area's.
  // With an area from 0, a popup 400 wide and a button centred at 100, the expected centre is 0 +
  // 32 + 200 = 232.
  EXPECT_NEAR(PopupRect().Center().x, std::max(button.Center().x, AreaRect().min.x + 32 + PopupRect().Size().x / 2), 1);
  game.Screenshot("forge-choice");
  game.Screenshot("forge-choice-small", {1280, 720});

  game.Press("ButtonScroll");
  game.Settle();
  EXPECT_FALSE(game.IsShown("ForgeModeSelectPanel"));
  EXPECT_TRUE(game.IsShown("ScrollForgePanel"));
}

TEST_F(ForgeChoice, KeepsInsideItsAreaWhereverTheButtonStands) {
  Open();
  Node& anchor = AddIcon(Choice().popupContentRect->Parent()->Parent()->AddChild("Anchors"), "Anchor", "", 80);
  Choice().popupAnchorRect = &anchor;
  struct Case {
    Align where;
    Vec2 offset;
  };
  for (const Case& place : {Case{Align::TopLeft, {0, 0}}, Case{Align::TopRight, {0, 0}},
                            Case{Align::BottomLeft, {0, 0}}, Case{Align::BottomRight, {0, 0}}}) {
    anchor.Anchor(place.where, place.offset);
    game.Step();
    // The step before this lets the moved anchor take its place; the step after it does the same
    // for the popup before the rects are read.
    Choice().PlacePopup();
    game.Step();
    const Rect popup = PopupRect();
    const Rect area = AreaRect();
    EXPECT_GE(popup.min.x, area.min.x + 32 - 1);
    EXPECT_LE(popup.max.x, area.max.x - 32 + 1);
    EXPECT_GE(popup.min.y, area.min.y + ForgeModeSelectController::POPUP_VERTICAL_SPACING - 1);
    EXPECT_LE(popup.max.y, area.max.y - ForgeModeSelectController::POPUP_TOP_PADDING + 1);
  }
}

TEST_F(ForgeChoice, AChoiceWithoutItsForgeOnlyCloses) {
  Open();
  // The popup closes either way, but the panel is expected just where the lobby has that screen.
  const bool hasMana = Engine::Find<ZiboLobbyController>()->screens.Has(Screen::ManaForge);
  game.Press("ButtonMana");
  game.Settle();
  EXPECT_FALSE(game.IsShown("ForgeModeSelectPanel"));
  EXPECT_EQ(game.IsShown("ManaForgePanel"), hasMana);
}

}  // namespace
}  // namespace wendle
