// A frame's own work in mid-battle: update, layout and the draw list. The targets are 1 ms and 100 draw calls.
#include <benchmark/benchmark.h>

#include "support/base/test_environment.h"
#include "support/game/battle_driver.h"

namespace wendle {
namespace {

void MidBattleFrame(benchmark::State& state) {
  const TestEnvironment environment;
  Game game;
  BattleDriver driver(game);
  game.SignIn("veteran");
  driver.Start(BattleType::Arena);
  game.Press("Button_Auto");

  // Nobody falls, so that the battle lasts as long as the measurement.
  const auto playFrame = [&] {
    BattleState& battle = driver.GetBattle().battleState;
    for (PlayerState* side : {&battle.player1, &battle.player2}) side->SetHealthPool(99'999'999, 90'000'000);
    game.engine.Frame(Stage::FRAME_SECONDS);
  };
  // The first sight of a picture rasterises it.
  for (int frame = 0; frame < 3000; ++frame) playFrame();

  int mostDrawCalls = 0;
  for (auto _ : state) {
    playFrame();
    mostDrawCalls = std::max(mostDrawCalls, game.engine.LastDrawStats().drawCalls);
  }
  state.counters["mostDrawCalls"] = mostDrawCalls;
}
BENCHMARK(MidBattleFrame)->Iterations(6000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wendle
