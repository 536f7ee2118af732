// What the window's own OpenGL spends on a frame's pixels, by draw state and by the size of what is drawn: a
// creature's parts are many small turned quads, a backdrop a few large upright ones. The frame is redrawn as a kept
// frame is, in one part of the window, on a virtual display beside nothing else. Read the CPU column: it counts the
// driver's drawing threads too.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "support/platform/virtual_display.h"

namespace wendle {
namespace {

constexpr PixelSize WINDOW{1280, 720};
constexpr int TEXTURE_SIDE = 1024;
// About what the lobby redraws of its creatures in a frame.
constexpr float PIXELS = 160'000;

// As many drawing threads as the game has.
struct SoftwareDrawing {
  SoftwareDrawing() { PrepareSoftwareDrawing(); }
};

// One window for all the runs: SDL opens a display once.
struct Window {
  SoftwareDrawing drawing;
  VirtualDisplay display{WINDOW};
  SdlWindow window{"Draw states", WINDOW, WindowPlace::Desktop};
  SdlRenderer renderer{window};
  std::unique_ptr<Texture> texture = renderer.CreateTextureFrom(Image(TEXTURE_SIDE, TEXTURE_SIDE, {90, 60, 200, 200}));
};

Window& TheWindow() {
  static Window window;
  return window;
}

// Arguments: the blend, whether the picture is sampled smoothly (shown at 0.9 of its size) or texel for pixel, the
// side of each quad, and whether the quads are turned.
void DrawStates(benchmark::State& state) {
  Window& window = TheWindow();
  const auto blend = static_cast<BlendMode>(state.range(0));
  const bool smooth = state.range(1) != 0;
  const auto side = static_cast<float>(state.range(2));
  const bool turned = state.range(3) != 0;
  const int count = static_cast<int>(std::round(PIXELS / (side * side)));

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  const float texels = (smooth ? side * 0.9f : side) / TEXTURE_SIDE;
  const float turn = turned ? 0.4f : 0;
  for (int i = 0; i < count; ++i) {
    // Overlapping, as a figure's parts do, within the middle of the window.
    const float x = static_cast<float>(320 + (i * 37) % 480) + side / 2;
    const float y = static_cast<float>(160 + (i * 53) % 300) + side / 2;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const auto& [u, v] : {std::pair{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}}) {
      const float dx = (u - 0.5f) * side;
      const float dy = (v - 0.5f) * side;
      vertices.push_back({x + dx * std::cos(turn) - dy * std::sin(turn), y + dx * std::sin(turn) + dy * std::cos(turn),
                          u * texels, v * texels});
    }
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
  }

  window.renderer.BeginFrame({});
  window.renderer.EndFrame();
  for ([[maybe_unused]] auto frame : state) {
    window.renderer.BeginPart(std::nullopt, {0, 0, WINDOW.width, WINDOW.height});
    window.renderer.Draw({window.texture.get(), vertices, indices, std::nullopt, blend});
    window.renderer.WaitUntilDrawn();
    window.renderer.EndFrame();
  }
  state.counters["pixels"] = static_cast<double>(count) * side * side;
  state.counters["quads"] = count;
}
constexpr int NORMAL = static_cast<int>(BlendMode::Normal);
constexpr int OPAQUE = static_cast<int>(BlendMode::Opaque);
BENCHMARK(DrawStates)
    ->ArgNames({"blend", "smooth", "side", "turned"})
    ->Args({NORMAL, 1, 60, 1})
    ->Args({NORMAL, 0, 60, 1})
    ->Args({OPAQUE, 1, 60, 1})
    ->Args({OPAQUE, 0, 60, 1})
    ->Args({NORMAL, 1, 60, 0})
    ->Args({NORMAL, 1, 200, 0})
    ->Args({OPAQUE, 0, 200, 0})
    ->Args({OPAQUE, 0, 400, 0})
    ->Args({NORMAL, 1, 20, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
}  // namespace wendle
