// Signing in with an account of many items, from the sign-in call to the lobby ready for the player, in process or over
// real sockets: its time, and the memory that the game holds as it leaves it (counters in MB, `rss_peak` at the
// height and `rss_after` with the lobby ready, over `rss_before`).
#include <benchmark/benchmark.h>

#include "support/fresh_game_cost.h"
#include "support/longest_frame.h"
#include "widgets/transitions/transition_helper.h"

namespace wendle {
namespace {

// As many items as the benchmark's first argument.
void GiveItems(benchmark::State& state, Game& game) {
  game.server.GiveItems("veteran", static_cast<std::size_t>(state.range(0)));
}

bool SignInToLobby(Game& game) {
  game.SignIn("veteran");
  return Engine::SceneName() == Scene::LOBBY;
}

// Arguments: the items, and whether the game reaches the server over sockets.
void SignInWithItems(benchmark::State& state) {
  MeasureOnFreshGames(
      state, {.overSockets = state.range(1) != 0}, "The account did not reach the lobby",
      [&](Game& game) { GiveItems(state, game); }, SignInToLobby, [](Game&, MemoryCost&) {});
}
BENCHMARK(SignInWithItems)
    ->Args({108, 0})
    ->Args({10'000, 0})
    ->Args({50'000, 0})
    ->Args({50'000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The same sign-in over real sockets: the longest frame from the sign-in call to the lobby ready for the player, while
// the replies of the sign-in, the catalogue and the full account are read (counter `longest_frame_ms`).
void SignInWithItemsFrames(benchmark::State& state) {
  MeasureLongestFrame(
      state, "The account did not reach the lobby", [&](Game& game) { GiveItems(state, game); }, SignInToLobby);
}
BENCHMARK(SignInWithItemsFrames)->Arg(2'000)->Arg(10'000)->Arg(50'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wendle
