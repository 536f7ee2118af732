/*
 * Plays a simulated competition through to its champion, and the error path when the server
 * refuses to list its settings. Begin comes first in each test and leaves the game on the loader
 * scene with the start button pressed. The tournament is read live from the session, so the screen
 * is compared with the state behind it.
 */
#include "data/records/team/competition.h"
#include "session/zibo_session_helper.h"
#include "support/game/game_test.h"

namespace wendle {
namespace {

class Competition : public GameTest {
 protected:
  void Begin() {
    game.Start(Scene::COMPETITION_SIMULATION);
    ASSERT_TRUE(game.RunUntilScene(Scene::AUTO_PVP_LOADER));
    game.Screenshot("competition-start");
    game.Press("Button_Start");
  }

  static CompetitionObj& Tournament() { return *ZiboSessionHelper::Instance().competition; }
};

TEST_F(Competition, RunsFromItsFirstMatchToAChampion) {
  Begin();
  ASSERT_TRUE(game.RunUntilShown("VersusPopup"));
  game.Advance(0.3f);
  game.Screenshot("competition-versus");
  // Held from before the match is played, so its winner can still be read after the battle, when
  // the tournament may already be on another match.
  const auto first = Tournament().GetCurrentMatch();

  game.frameSeconds = 0.1f;
  ASSERT_TRUE(game.RunUntilScene(Scene::PVP_BATTLE));
  ASSERT_TRUE(game.RunUntilScene(Scene::COMPETITION_SIMULATION, 300));
  EXPECT_NE(first->winner, CompetitionMatchObj::NOT_PLAYED);

  // The test control stands in for the dozens of matches up to the final, which is played.
  game.frameSeconds = Stage::FRAME_SECONDS;
  while (Tournament().round < CompetitionObj::FINAL_ROUND) game.Press("Button_FirstWins");
  game.frameSeconds = 0.2f;
  ASSERT_TRUE(game.RunUntilShown("ChampionIcon", 1500));
  game.RunUntilScene(Scene::COMPETITION_SIMULATION);
  game.Advance(5);
  // The expected name comes from the winning team itself, so the test holds whoever wins the
  // final.
  EXPECT_EQ(game.TextOf("Champion"), Tournament().championTeam->accountWalletObj->nickname);
  EXPECT_FALSE(game.IsShown("VersusPopup") || game.IsShown("TestControls"));
  game.Screenshot("competition-champion");
}

TEST_F(Competition, WithoutAServerItSaysSoAndGoesBack) {
  game.server.Refuse("list-settings", "Not now");
  Begin();
  ASSERT_TRUE(game.RunUntilShown("ErrorPanel"));
  game.Settle();
  game.Press("Button_Ok");
  EXPECT_TRUE(game.RunUntilScene(Scene::AUTO_PVP_LOADER));
}

}  // namespace
}  // namespace wendle
