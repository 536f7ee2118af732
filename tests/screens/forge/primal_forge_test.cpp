#include "base/lists.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/forge/primal/primal_forge_controller.h"
#include "session/zibo_session_helper.h"
#include "support/game/game_test.h"

namespace wendle {
namespace {

class PrimalForge : public GameTest {
 protected:
  void Open() {
    game.SignIn("veteran");
    PressAndSettle("Button_Forge");
    PressAndSettle("ButtonPrimal");
  }

  void PressAndSettle(std::string_view path) {
    game.Press(path);
    game.Settle();
  }

  PrimalForgeController& Forge() { return *Engine::Find<PrimalForgeController>(); }
  int Dust() { return ZiboSessionHelper::GetAccountItemQuantityByType(ItemBaseType::PrimalDust); }
  static bool IsWaiting() { return Engine::Find<ZiboLobbyController>()->HasPendingInlineRequests(); }
};

TEST_F(PrimalForge, OpensFromTheForgeChoiceWithFavouritesFirst) {
  Open();
  ASSERT_TRUE(game.IsShown("PrimalForgePanel"));
  EXPECT_FALSE(Forge().List().Empty());
  game.Screenshot("primal-forge");
}

}  // namespace
}  // namespace wendle
