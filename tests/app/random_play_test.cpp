// WENDLE_SEEDS=2000 plays that many games, from WENDLE_FIRST_SEED on. A game that fails replays under its name.
#include <gtest/gtest-spi.h>

#include "base/log.h"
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

class RandomPlay : public testing::Test, public testing::WithParamInterface<int> {
 protected:
  // Calls must be logged, or the search for secrets would have no call lines to look through.
  Game game{{.logsCalls = true}};
};

TEST_P(RandomPlay, BreaksNothing) {
  const int seed = GetParam();
  AllowUpsetServerErrors();
  game.frameSeconds = 0.1f;
  // Odd seeds start with a launcher token: seed 1 as the adventurer, 3 as the newcomer, 5 as the
  // veteran. Even seeds start without one. The arguments must be there before Start.
  if (seed % 2 == 1) game.platform.application.arguments = {"-token", game.server.LauncherToken(ACCOUNTS[seed % 3])};
  game.Start(Scene::MAIN_MENU);

  RandomPlayer player(game, seed);
  for (int gesture = 0; gesture < GESTURES_PER_GAME; ++gesture) {
    player.Act();
    player.MaybeUpsetServer();
  }
  // This heals the server, which both comparisons below load from. ExpectCleanLog stays last
  // because it empties the log.
  ExpectWayBackToLobby(game);
  ExpectCacheMatchesServer(game);
  ExpectSessionsMatchServer(game);
  EXPECT_GT(CountLogged("APIHelper API call: "), 0)
      << "The call log was never written, so no secret could be seen in it";
  ExpectCleanLog(game);
}

using SecretCheck = RandomPlay;

// The alias gives this test a suite of its own, so it runs once and not for each seed.
TEST_F(SecretCheck, FindsASecretInTheCallLogOrAnyOtherLine) {
  game.Start(Scene::MAIN_MENU);
  game.SignIn("adventurer");
  ASSERT_GT(CountLogged("APIHelper API call: GET "), 0);
  const std::string token = game.server.AccountToken("adventurer");
  Log::Info("APIHelper API call: GET https://api.test/get-account-by-token?t=" + token);
  EXPECT_NONFATAL_FAILURE(ExpectCleanLog(game), token);
}

// The end is not included: the defaults 0 and 6 play seeds 0 to 5.
INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, testing::Range(FIRST_SEED, FIRST_SEED + SEEDS),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace wendle
