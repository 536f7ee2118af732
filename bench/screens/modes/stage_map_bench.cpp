// A frame of the scrolling stage map should cost about the same however long the road is: compare stage 500 with 10.
#include <benchmark/benchmark.h>

#include "engine/ui/scroll_view.h"
#include "support/base/test_environment.h"
#include "support/game/game.h"
#include "support/scroll_frames.h"

namespace wendle {
namespace {

void ScrollStageMap(benchmark::State& state) {
  constexpr float STEP = 40;
  const TestEnvironment environment;
  Game game;
  game.server.Account("veteran").AccountStat->latestStageCleared = static_cast<int>(state.range(0));
  game.SignIn("veteran");
  game.Press("Button_WildHunt");
  game.Settle();

  ScrollView& road = game.Find<ScrollView>("Road");
  ScrollBackAndForth(state, game.engine, road, {-STEP, 0});
}
BENCHMARK(ScrollStageMap)->Arg(10)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wendle
