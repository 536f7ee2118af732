// WENDLE_SEEDS=2000 plays that many games, from WENDLE_FIRST_SEED on. A game that fails replays under its name.
#include "game_health.h"
#include "long_run.h"
#include "random_player.h"
#include "support/game/game_test.h"

namespace wendle {
namespace {

constexpr int GESTURES_PER_GAME = 500;
constexpr const char* ACCOUNTS[] = {"newcomer", "adventurer", "veteran"};

const int FIRST_SEED = NumberFromEnvironment("WENDLE_FIRST_SEED", 0);
const int SEEDS = NumberFromEnvironment("WENDLE_SEEDS", 6);

class RandomPlay : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(RandomPlay, BreaksNothing) {
  const int seed = GetParam();
  AllowErrors("");
  game.frameSeconds = 0.1f;
  game.platform.preferences.SetInt("API_DEBUG", 1);
  if (seed % 2 == 1) game.platform.application.arguments = {"-token", game.server.LauncherToken(ACCOUNTS[seed % 3])};
  game.Start(Scene::MAIN_MENU);

  RandomPlayer player(game, seed);
  for (int gesture = 0; gesture < GESTURES_PER_GAME; ++gesture) {
    player.Act();
    player.MaybeUpsetServer();
  }
  ExpectWayBackToLobby(game);
  ExpectCleanLog(game);
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, testing::Range(FIRST_SEED, FIRST_SEED + SEEDS),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace wendle
