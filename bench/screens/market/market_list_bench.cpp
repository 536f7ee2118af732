// A frame of the scrolling marketplace should cost about the same however many listings it shows: compare 500 with
// 100. And the time to open a market of many listings, from the press to the listings shown, in process or over real
// sockets, with the memory that the game holds as it leaves it (counters in MB): `rss_before` the press, `rss_peak` at
// the height, `rss_after` with the listings shown, `rss_left` once the market is closed, and `rss_left_again` once it
// has been opened again with a few listings and closed.
#include <benchmark/benchmark.h>

#include <algorithm>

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

constexpr std::size_t FEW_LISTINGS = 17;

// A market of as many listings as the benchmark's first argument, with the player before its door.
void PrepareMarket(benchmark::State& state, Game& game) {
  game.server.FillMarket(static_cast<std::size_t>(state.range(0)));
  game.SignIn("veteran");
  game.Press("Button_Auction");
  game.Settle();
}

bool OpenBuyScreen(Game& game) {
  game.Press("ButtonBuy");
  return game.RunUntil([&] { return !game.FindAll("MarketplaceBuyPanel/Listings/Listing").empty(); });
}

void CloseBuyScreen(Game& game) {
  game.Press("MarketplaceBuyPanel/Button_Close");
  game.Settle();
}

// Arguments: the listings, and whether the game reaches the server over sockets.
void OpenMarketplace(benchmark::State& state) {
  MeasureOnFreshGames(
      state, {.overSockets = state.range(1) != 0}, "The listings did not show",
      [&](Game& game) { PrepareMarket(state, game); }, OpenBuyScreen,
      [](Game& game, MemoryCost& memory) {
        CloseBuyScreen(game);
        memory.Note("left");
        {
          const auto hold = game.server.HoldRealm();
          auto& listings = game.server.Realm().state.listings;
          listings.resize(std::min(listings.size(), FEW_LISTINGS));
        }
        game.Press("Button_Auction");
        game.Settle();
        if (!OpenBuyScreen(game)) return;
        CloseBuyScreen(game);
        memory.Note("left_again");
      });
}
BENCHMARK(OpenMarketplace)
    ->Args({500, 0})
    ->Args({50'000, 0})
    ->Args({50'000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The same opening over real sockets: the longest frame from the press to the listings shown, while the reply is read
// (counter `longest_frame_ms`).
void OpenMarketplaceFrames(benchmark::State& state) {
  MeasureLongestFrame(
      state, "The listings did not show", [&](Game& game) { PrepareMarket(state, game); }, OpenBuyScreen);
}
BENCHMARK(OpenMarketplaceFrames)->Arg(500)->Arg(50'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wendle
