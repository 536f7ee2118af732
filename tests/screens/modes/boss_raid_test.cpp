#include "api/boss_raid_api.h"
#include "devserver/rules/raids.h"
#include "engine/ui/label.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/modes/boss_raid/boss_raid_controller.h"
#include "session/zibo_session_helper.h"
#include "support/game/battle_driver.h"
#include "support/game/game_test.h"

namespace wendle {
namespace {

class BossRaids : public GameTest {
 protected:
  void Open() {
    game.SignIn("veteran");
    PressAndSettle("Button_BossRaid");
  }

  void PressAndSettle(std::string_view path) {
    game.Press(path);
    game.Settle();
  }

  int Rows() const { return static_cast<int>(game.FindAll("RaidList/BossRaidNode_*").size()); }
};

TEST_F(BossRaids, ListsTheBoardAndOpensARaid) {
  Open();
  game.Screenshot("boss-raid-my-raids");
  PressAndSettle("Button_TabActive");
  game.Screenshot("boss-raid-active");
  game.Screenshot("boss-raid-active-small", {1280, 720});
  PressAndSettle("BossRaidNode_0");
  game.Screenshot("boss-raid-detail");
  game.Screenshot("boss-raid-detail-small", {1280, 720});
  PressAndSettle("BossRaidDetailPopup/Button_Close");
  PressAndSettle("Button_Summon");
  game.Screenshot("boss-raid-summon");
  game.Screenshot("boss-raid-summon-small", {1280, 720});
}

}  // namespace
}  // namespace wendle
