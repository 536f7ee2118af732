// The time and memory that one step costs a game, measured on a fresh game each time, for benchmarks of the whole
// game against the development server.
#pragma once

#include <benchmark/benchmark.h>

#include "support/base/test_environment.h"
#include "support/game/game.h"
#include "support/process_memory.h"

namespace wendle {

// `prepare` goes untimed; `step` is timed, with the memory that it costs (see MemoryCost), and returns whether it
// reached its end: one that did not skips the benchmark with `failure`. `after` goes untimed too, and may note what
// the game holds once it has left what the step opened.
template <class Prepare, class Step, class After>
void MeasureOnFreshGames(benchmark::State& state, GameOptions options, const char* failure, Prepare prepare, Step step,
                         After after) {
  const TestEnvironment environment;
  MemoryCost memory;
  for (auto _ : state) {
    state.PauseTiming();
    {
      Game game(options);
      prepare(game);
      memory.Start();
      state.ResumeTiming();
      const bool reached = step(game);
      state.PauseTiming();
      if (!reached) state.SkipWithError(failure);
      memory.Stop();
      if (reached) after(game, memory);
    }
    state.ResumeTiming();
  }
  memory.Report(state);
}

template <class Prepare, class Step>
void MeasureOnFreshGames(benchmark::State& state, const char* failure, Prepare prepare, Step step) {
  MeasureOnFreshGames(state, {}, failure, prepare, step, [](Game&, MemoryCost&) {});
}

}  // namespace wendle
