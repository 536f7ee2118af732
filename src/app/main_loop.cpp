#include "app/main_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/engine.h"
#include "platform/application.h"
#include "platform/memory.h"
#include "platform/picture_cache.h"
#include "platform/platform.h"

namespace wendle {
namespace {

using Stopwatch = std::chrono::steady_clock;

// After a stall the game goes on from where it was, rather than leaping ahead.
constexpr float LONGEST_FRAME_SECONDS = 0.25f;

Stopwatch::duration FramePeriod() {
  const int rate = Platform::Instance().application.targetFrameRate;
  return Stopwatch::duration(std::chrono::seconds(1)) / (rate > 0 ? rate : Application::DEFAULT_FRAME_RATE);
}

}  // namespace

void RunMainLoop(Engine& engine) {
  auto previous = Stopwatch::now();
  auto due = previous;
  bool first = true;
  while (!Engine::IsQuitting()) {
    const auto now = Stopwatch::now();
    engine.Frame(std::min(std::chrono::duration<float>(now - previous).count(), LONGEST_FRAME_SECONDS));
    // The pictures that the first frame asked for are those to read ahead at the next start. What the start read and
    // let go of, from the texts of the catalogue and the figure data, goes back to the system once the first picture
    // stands, in every thread's heap.
    if (std::exchange(first, false)) {
      Platform::Instance().pictureCache.FirstFrameShown();
      ReturnFreedMemory();
    }
    previous = now;

    // Counting from when the frame was due keeps the rate exact, though every sleep lasts a little too long.
    due = std::max(due + FramePeriod(), now);
    std::this_thread::sleep_until(due);
  }
}

}  // namespace wendle
