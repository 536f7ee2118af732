// A frame of the scrolling marketplace should cost about the same however many listings it shows: compare 500 with
// 100. And the time to open a market of many listings, from the press to the listings shown, with the memory that it
// takes at its peak and keeps (counters in MB, `rss_peak`, `rss_after` as the allocator keeps what was freed and
// `rss_returned` once that is handed back, over `rss_before`).
#include <benchmark/benchmark.h>

#include "base/format.h"
#include "devserver/core/state.h"
#include "engine/ui/scroll_view.h"
#include "platform/memory.h"
#include "support/base/test_environment.h"
#include "support/game/game.h"
#include "support/peak_memory.h"
#include "support/scroll_frames.h"

namespace wendle {
namespace {

// Copies of the first stocked listing until the market holds so many.
void FillMarket(devserver::Realm& realm, int count) {
  auto& listings = realm.state.listings;
  const devserver::Listing model = *listings.front();
  for (int index = static_cast<int>(listings.size()); index < count; ++index) {
    auto copy = MakeRef<devserver::Listing>(model);
    copy->id = Format("bench-listing-{0}", index);
    listings.push_back(copy);
  }
}

void ScrollMarketplace(benchmark::State& state) {
  constexpr float STEP = 40;
  const TestEnvironment environment;
  Game game;
  FillMarket(game.server.Realm(), static_cast<int>(state.range(0)));
  game.SignIn("veteran");
  game.Press("Button_Auction");
  game.Settle();
  game.Press("ButtonBuy");
  game.Settle();

  ScrollView& list = game.Find<ScrollView>("MarketplaceBuyPanel/Listings");
  ScrollBackAndForth(state, game.engine, list, {0, STEP});
}
BENCHMARK(ScrollMarketplace)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

void OpenMarketplace(benchmark::State& state) {
  const TestEnvironment environment;
  double before = 0, peak = 0, after = 0, returned = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      Game game;
      FillMarket(game.server.Realm(), static_cast<int>(state.range(0)));
      game.SignIn("veteran");
      game.Press("Button_Auction");
      game.Settle();
      before = StatusMegabytes("VmRSS:");
      ResetPeak();
      state.ResumeTiming();
      game.Press("ButtonBuy");
      const bool shown = game.RunUntil([&] { return !game.FindAll("MarketplaceBuyPanel/Listings/Listing").empty(); });
      state.PauseTiming();
      if (!shown) state.SkipWithError("The listings did not show");
      peak = StatusMegabytes("VmHWM:");
      after = StatusMegabytes("VmRSS:");
      ReturnFreedMemory();
      returned = StatusMegabytes("VmRSS:");
    }
    state.ResumeTiming();
  }
  state.counters["rss_before"] = before;
  state.counters["rss_peak"] = peak;
  state.counters["rss_after"] = after;
  state.counters["rss_returned"] = returned;
}
BENCHMARK(OpenMarketplace)->Arg(500)->Arg(50'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wendle
