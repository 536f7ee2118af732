// Signing in with an account of many items, from the sign-in call to the lobby ready for the player, in process or over
// real sockets: its time, and the memory that the game holds as it leaves it (counters in MB, `rss_peak` at the
// height and `rss_after` with the lobby ready, over `rss_before`).
#include <benchmark/benchmark.h>

#include "support/fresh_game_cost.h"
#include "widgets/transitions/transition_helper.h"

namespace wendle {
namespace {

// Arguments: the items, and whether the game reaches the server over sockets.
void SignInWithItems(benchmark::State& state) {
  MeasureOnFreshGames(
      state, {.overSockets = state.range(1) != 0}, "The account did not reach the lobby",
      [&](Game& game) { game.server.GiveItems("veteran", static_cast<std::size_t>(state.range(0))); },
      [](Game& game) {
        game.SignIn("veteran");
        return Engine::SceneName() == Scene::LOBBY;
      },
      [](Game&, MemoryCost&) {});
}
BENCHMARK(SignInWithItems)
    ->Args({108, 0})
    ->Args({10'000, 0})
    ->Args({50'000, 0})
    ->Args({50'000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wendle
