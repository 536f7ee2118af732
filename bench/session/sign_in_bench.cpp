// Signing in with an account of many items, from the sign-in call to the lobby ready for the player: its time, and
// the memory that it takes at its peak and keeps (counters in MB, `rss_peak`, `rss_after` as the allocator keeps what
// was freed and `rss_returned` once that is handed back, over `rss_before`).
#include <benchmark/benchmark.h>

#include "support/fresh_game_cost.h"
#include "support/longest_frame.h"
#include "widgets/transitions/transition_helper.h"

namespace wendle {
namespace {

// As many items as the benchmark's argument.
void GiveItems(benchmark::State& state, Game& game) {
  game.server.GiveItems("veteran", static_cast<std::size_t>(state.range(0)));
}

bool SignInToLobby(Game& game) {
  game.SignIn("veteran");
  return Engine::SceneName() == Scene::LOBBY;
}

void SignInWithItems(benchmark::State& state) {
  MeasureOnFreshGames(
      state, "The account did not reach the lobby", [&](Game& game) { GiveItems(state, game); }, SignInToLobby);
}
BENCHMARK(SignInWithItems)->Arg(108)->Arg(10'000)->Arg(50'000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same sign-in over real sockets: the longest frame from the sign-in call to the lobby ready for the player, while
// the replies of the sign-in, the catalogue and the full account are read (counter `longest_frame_ms`).
void SignInWithItemsFrames(benchmark::State& state) {
  MeasureLongestFrame(
      state, "The account did not reach the lobby", [&](Game& game) { GiveItems(state, game); }, SignInToLobby);
}
BENCHMARK(SignInWithItemsFrames)->Arg(2'000)->Arg(10'000)->Arg(50'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wendle
