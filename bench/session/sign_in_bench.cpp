// Signing in with an account of many items, from the sign-in call to the lobby ready for the player: its time, and
// the memory that it takes at its peak and keeps (counters in MB, `rss_peak`, `rss_after` as the allocator keeps what
// was freed and `rss_returned` once that is handed back, over `rss_before`).
#include <benchmark/benchmark.h>

#include "support/fresh_game_cost.h"
#include "widgets/transitions/transition_helper.h"

namespace wendle {
namespace {

void SignInWithItems(benchmark::State& state) {
  MeasureOnFreshGames(
      state, "The account did not reach the lobby",
      [&](Game& game) { game.server.GiveItems("veteran", static_cast<std::size_t>(state.range(0))); },
      [](Game& game) {
        game.SignIn("veteran");
        return Engine::SceneName() == Scene::LOBBY;
      });
}
BENCHMARK(SignInWithItems)->Arg(108)->Arg(10'000)->Arg(50'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wendle
