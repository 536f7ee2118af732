// The round of a scrolling benchmark: each round moves a list one step and draws a frame.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "engine/ui/scroll_view.h"
#include "support/engine/stage.h"

namespace wendle {

// Moves `view` by `step` each round, along the axis that the step names, and turns back at either end of the list or
// at `span` when that comes first.
inline void ScrollBackAndForth(benchmark::State& state, Engine& engine, ScrollView& view, Vec2 step,
                               float span = std::numeric_limits<float>::max()) {
  const bool across = step.x != 0;
  for (auto _ : state) {
    const Vec2 next = view.Offset() + step;
    const float end = std::min(span, across ? view.MaxOffset().x : view.MaxOffset().y);
    const float along = across ? next.x : next.y;
    if (along < 0 || along > end) step = -step;
    view.SetOffset(view.Offset() + step);
    engine.Frame(Stage::FRAME_SECONDS);
  }
}

}  // namespace wendle
