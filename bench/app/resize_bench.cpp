// Growing the lobby's window to sizes that it has not had, drawn with OpenGL in a window on a display of its own: how
// long from the resize until a frame at the new size stands whole, and until the last of its pictures is drawn at its
// own size.
//
// Target: the frame whole at the new size within a frame or two at 60 frames a second, as after shrinking.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "support/base/test_environment.h"
#include "support/game/game.h"
#include "support/platform/virtual_display.h"

namespace wendle {
namespace {

using Stopwatch = std::chrono::steady_clock;

[[maybe_unused]] const bool DRAWS_AS_THE_GAME = (PrepareSoftwareDrawing(), true);

struct Growth {
  PixelSize from;
  PixelSize to;
};

class Rig {
 public:
  Rig() {
    game.platform.renderer.DrawAlsoWith(renderer);
    game.SignIn("veteran");
  }

  void Resize(PixelSize size) {
    window.Restore({.width = size.width, .height = size.height});
    while (window.PollEvent()) {
    }
    game.platform.window.size = window.Size();
  }

  // Answers whether the frame made a picture, or other threads are making some for the frames after.
  bool Frame() {
    game.engine.Frame(Stage::FRAME_SECONDS);
    renderer.WaitUntilDrawn();
    const Engine::DrawStats stats = game.engine.LastDrawStats();
    return stats.imagesRasterized > 0 || stats.imagesComing;
  }

  void SettleAt(PixelSize size) {
    Resize(size);
    for (int quiet = 0; quiet < 30;) quiet = Frame() ? 0 : quiet + 1;
  }

  VirtualDisplay display{{2560, 1440}};
  SdlWindow window{"Resized", {1024, 768}, WindowPlace::Desktop};
  SdlRenderer renderer{window};
  TestEnvironment environment;
  Game game;
};

double MsSince(Stopwatch::time_point begun) {
  return std::chrono::duration<double, std::milli>(Stopwatch::now() - begun).count();
}

void GrowingTheWindow(benchmark::State& state) {
  Rig rig;
  const Growth growths[] = {{{1024, 768}, {2560, 1080}}, {{1280, 720}, {1920, 1080}}};
  for (auto _ : state) {
    for (const Growth& growth : growths) {
      rig.SettleAt(growth.from);
      const std::string name = std::to_string(growth.to.width) + "x" + std::to_string(growth.to.height);
      rig.Resize(growth.to);
      const auto begun = Stopwatch::now();
      bool madePictures = rig.Frame();
      state.counters[name + "FirstFrameMs"] = MsSince(begun);
      int frames = 1;
      while (madePictures) {
        madePictures = rig.Frame();
        ++frames;
      }
      state.counters[name + "AllPicturesMs"] = MsSince(begun);
      state.counters[name + "Frames"] = frames;
    }
    // Back at a size that it has had, for comparison.
    rig.SettleAt({2560, 1080});
    rig.Resize({1024, 768});
    const auto begun = Stopwatch::now();
    rig.Frame();
    state.counters["BackTo1024x768Ms"] = MsSince(begun);
  }
}
BENCHMARK(GrowingTheWindow)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace wendle
