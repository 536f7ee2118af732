// A frame of the scrolling marketplace should cost about the same however many listings it shows: compare 500 with
// 100. And the time to open a market of many listings, from the press to the listings shown, with the memory that it
// takes at its peak and keeps (counters in MB, `rss_peak`, `rss_after` as the allocator keeps what was freed and
// `rss_returned` once that is handed back, over `rss_before`).
#include <benchmark/benchmark.h>

#include "engine/ui/scroll_view.h"
#include "support/base/test_environment.h"
#include "support/fresh_game_cost.h"
#include "support/game/game.h"
#include "support/longest_frame.h"
#include "support/scroll_frames.h"

namespace wendle {
namespace {

void ScrollMarketplace(benchmark::State& state) {
  constexpr float STEP = 40;
  const TestEnvironment environment;
  Game game;
  game.server.FillMarket(static_cast<std::size_t>(state.range(0)));
  game.SignIn("veteran");
  game.Press("Button_Auction");
  game.Settle();
  game.Press("ButtonBuy");
  game.Settle();

  ScrollView& list = game.Find<ScrollView>("MarketplaceBuyPanel/Listings");
  ScrollBackAndForth(state, game.engine, list, {0, STEP});
}
BENCHMARK(ScrollMarketplace)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

// A market of as many listings as the benchmark's argument, with the player before its door.
void PrepareMarket(benchmark::State& state, Game& game) {
  game.server.FillMarket(static_cast<std::size_t>(state.range(0)));
  game.SignIn("veteran");
  game.Press("Button_Auction");
  game.Settle();
}

bool OpenListings(Game& game) {
  game.Press("ButtonBuy");
  return game.RunUntil([&] { return !game.FindAll("MarketplaceBuyPanel/Listings/Listing").empty(); });
}

void OpenMarketplace(benchmark::State& state) {
  MeasureOnFreshGames(
      state, "The listings did not show", [&](Game& game) { PrepareMarket(state, game); }, OpenListings);
}
BENCHMARK(OpenMarketplace)->Arg(500)->Arg(50'000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same opening over real sockets: the longest frame from the press to the listings shown, while the reply is read
// (counter `longest_frame_ms`).
void OpenMarketplaceFrames(benchmark::State& state) {
  MeasureLongestFrame(
      state, "The listings did not show", [&](Game& game) { PrepareMarket(state, game); }, OpenListings);
}
BENCHMARK(OpenMarketplaceFrames)->Arg(500)->Arg(50'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wendle
