// A frame of the scrolling marketplace should cost about the same however many listings it shows: compare 500 with
// 100.
#include <benchmark/benchmark.h>

#include "base/format.h"
#include "devserver/core/state.h"
#include "engine/ui/scroll_view.h"
#include "support/base/test_environment.h"
#include "support/game/game.h"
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

}  // namespace
}  // namespace wendle
