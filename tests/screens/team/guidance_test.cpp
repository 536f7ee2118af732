#include "lobby/zibo_lobby_controller.h"
#include "screens/team/team_fixture.h"

namespace wendle {
namespace {

// The quest guidance walks through equipping: a slot's equipment button, the panel's slot, the picker's first free
// piece and its close button, the panel's back button, and the editor's confirm button.
class Guidance : public TeamScreenTest {
 protected:
  static std::optional<Rect> Ask(const GuidanceTarget& hook) {
    std::optional<Rect> target;
    hook(target);
    return target;
  }
  bool Covers(const std::optional<Rect>& target, std::string_view path) const {
    return target && *target == game.Find(path).WorldRect();
  }
  LobbyHooks& Hooks() const { return Engine::Find<ZiboLobbyController>()->hooks; }
};

TEST_F(Guidance, PointsAtEachStepOfEquipping) {
  OpenEditor();
  EXPECT_TRUE(Covers(Ask(Hooks().guidanceFirstSelectedEquipmentTarget), "Slot/Button_Equipment"));
  EXPECT_FALSE(Ask(Hooks().guidanceConfirmTarget));  // nothing to save yet

  PressSlot("Button_Equipment", 1);
  EXPECT_TRUE(Covers(Ask(Hooks().guidancePrimalSlotTarget), "Button_Primal"));
  EXPECT_TRUE(Covers(Ask(Hooks().guidanceEquipmentBackTarget), "ZiboEquipmentPanel/Button_Close"));

  PressAndSettle("Button_Primal");
  const std::optional<Rect> equip = Ask(Hooks().guidanceFirstEquippablePrimalTarget);
  ASSERT_TRUE(equip);
  EXPECT_TRUE(std::ranges::any_of(game.FindAll("PrimalCoreSelect/Button_Equip"),
                                  [&](Node* button) { return button->WorldRect() == *equip; }));
  EXPECT_TRUE(Covers(Ask(Hooks().guidancePrimalCloseTarget), "PrimalCoreSelect/Button_Close"));

  game.Press("PrimalCoreSelect/Button_Equip");
  PressAndSettle("PrimalCoreSelect/Button_Close");
  PressAndSettle("ZiboEquipmentPanel/Button_Close");
  EXPECT_TRUE(Covers(Ask(Hooks().guidanceConfirmTarget), "Button_Confirm"));
}

}  // namespace
}  // namespace wendle
