#include "base/date_util.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/explore/scout_session.h"
#include "devserver/rules/expeditions.h"
#include "lobby/zibo_lobby_controller.h"
#include "session/zibo_session_helper.h"
#include "support/base/test_environment.h"
#include "support/game/game_test.h"

namespace wendle {
namespace {

class Scouting : public GameTest {
 protected:
  devserver::Account& Account() { return game.server.Account("adventurer"); }

  void Open() {
    game.SignIn("adventurer");
    PressAndSettle("Button_WildDiscovery");
  }

  void PressAndSettle(std::string_view path) {
    game.Press(path);
    game.Settle();
  }

  int Rows() const { return static_cast<int>(game.FindAll("Sessions/SessionNode").size()); }
  static bool IsWaiting() { return Engine::Find<ZiboLobbyController>()->HasPendingInlineRequests(); }
};

TEST_F(Scouting, AScoutSetsOutWaitsAndFindsALandToExplore) {
  Open();
  ASSERT_EQ(Rows(), 1);
  EXPECT_EQ(game.TextOf("SessionNode/Text_Status"), "Send Zibo to Scout");
  EXPECT_FALSE(game.IsShown("SessionNode/Button_Scout"));
  game.Screenshot("scouting-empty");

  PressAndSettle("SessionNode/Button_Select");
  ASSERT_TRUE(game.IsShown("LandExploreZiboSelectPanel"));
  PressAndSettle("Button_Next");
  PressAndSettle("Button_SelectZibo");
  EXPECT_FALSE(game.IsShown("LandExploreZiboSelectPanel"));
  PressAndSettle("SessionNode/Button_Scout");
  EXPECT_EQ(game.server.Calls("initiate-scouting"), 1);
  ASSERT_EQ(Account().scoutings.size(), 1U);
  EXPECT_EQ(Account().scoutings[0]->scoutZiboId, "2");
  ASSERT_EQ(Rows(), 2);
  EXPECT_TRUE(game.IsShown("SessionNode/Button_SpeedScout"));
  EXPECT_EQ(game.TextOf("SessionNode/Text_TimerStatus"), "Scouting...");
  game.Screenshot("scouting-one-out");

  game.Advance(devserver::SCOUTING_MS / 1000.0f + 1);
  PressAndSettle("SessionNode/Button_Reveal");
  EXPECT_TRUE(game.IsShown("SessionNode/Button_Explore"));
  EXPECT_EQ(game.TextOf("SessionNode/Text_Status"),
            ZiboDatabaseHelper::GetLandBaseByKey(Account().scoutings[0]->foundLand)->name);
  PressAndSettle("SessionNode/Button_Explore");
  EXPECT_TRUE(game.IsShown("LandExploreMapPanel"));
  EXPECT_EQ(game.TextOf("LandExploreMapPanel/Text_Dialog"), "Let's start exploring!");
  game.Screenshot("explore-map-fresh");
  game.Screenshot("explore-map-fresh-small", {1280, 720});
  EXPECT_FALSE(IsWaiting());
}

}  // namespace
}  // namespace wendle
