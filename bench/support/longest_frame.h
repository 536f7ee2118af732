// The longest frame of one step of the whole game, over real sockets with the server on its own thread, for
// benchmarks of what a player sees stand still.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>

#include "support/base/test_environment.h"
#include "support/game/game.h"

namespace wendle {

// The frames go on while other threads work for them, as in play. `prepare` goes unmeasured; `step` returns whether it
// reached its end, and one that did not skips the benchmark with `failure`. The counter `longest_frame_ms` is the
// longest frame of `step` over all the iterations, each on a fresh game.
template <class Prepare, class Step>
void MeasureLongestFrame(benchmark::State& state, const char* failure, Prepare prepare, Step step) {
  const TestEnvironment environment;
  double longest = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      Game game({.overSockets = true});
      game.waitsForOffFrameWork = false;
      prepare(game);
      game.TakeLongestFrameSeconds();
      state.ResumeTiming();
      const bool reached = step(game);
      state.PauseTiming();
      longest = std::max(longest, game.TakeLongestFrameSeconds());
      if (!reached) state.SkipWithError(failure);
    }
    state.ResumeTiming();
  }
  state.counters["longest_frame_ms"] = longest * 1000;
}

}  // namespace wendle
