// What a busy frame costs at 1280 x 720 with whichever OpenGL the machine has. For 60 frames a second: under 16 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"

namespace wendle {
namespace {

constexpr PixelSize WINDOW{1280, 720};

struct Sprites {
  void Add(float x, float y, float width, float height, float textureSide) {
    const float u = width / textureSide;
    const float v = height / textureSide;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(),
                    {{x, y, 0, 0}, {x + width, y, u, 0}, {x + width, y + height, u, v}, {x, y + height, 0, v}});
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
  }

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

// A backdrop, as many translucent layers over the whole window as the argument says, and 500 icons and glyphs.
void BusyFrame(benchmark::State& state) {
  constexpr int SIDE = 2048;
  SdlWindow window("", WINDOW, WindowPlace::Offscreen);
  SdlRenderer renderer(window);
  const auto atlas = renderer.CreateTextureFrom(Image(SIDE, SIDE, {90, 60, 200, 128}));

  Sprites backdrop;
  Sprites front;
  backdrop.Add(0, 0, WINDOW.width, WINDOW.height, SIDE);
  for (int layer = 0; layer < state.range(0); ++layer) front.Add(0, 0, WINDOW.width, WINDOW.height, SIDE);
  for (int i = 0; i < 500; ++i)
    front.Add(static_cast<float>(i % 25 * 50), static_cast<float>(i / 25 * 35), 30, 30, SIDE);

  for ([[maybe_unused]] auto frame : state) {
    renderer.BeginFrame({});
    renderer.Draw({atlas.get(), backdrop.vertices, backdrop.indices, std::nullopt, BlendMode::Opaque});
    renderer.Draw({atlas.get(), front.vertices, front.indices});
    benchmark::DoNotOptimize(renderer.ReadPixels());  // Offscreen, nothing else waits for the drawing to finish.
  }
}
BENCHMARK(BusyFrame)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
}  // namespace wendle
