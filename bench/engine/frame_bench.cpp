// What a frame costs the engine, and what it costs with OpenGL at 1280 x 720.
#include <benchmark/benchmark.h>

#include <array>

#include "engine/engine.h"
#include "engine/layout/layout.h"
#include "engine/ui/bar.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "support/allocation_count.h"
#include "support/base/test_environment.h"
#include "support/platform/fake_platform.h"

namespace wendle {
namespace {

constexpr float FRAME_SECONDS = 1.0f / 60;
constexpr TextStyle NUMBER{.weight = FontWeight::Black, .size = 24, .outline = 4};
constexpr std::array GEMS{"Gems/Moon", "Gems/Star", "Gems/Sun", "Gems/Power"};

// Takes the triangles and does nothing with them, which leaves the engine's own work.
class IdleRenderer final : public Renderer {
 public:
  std::unique_ptr<Texture> CreateTexture(PixelSize size) override { return std::make_unique<IdleTexture>(size); }
  void BeginFrame(Rgba) override {}
  void Draw(const DrawBatch& batch) override { benchmark::DoNotOptimize(batch.vertices.data()); }
  Image ReadPixels() override { return {}; }
  void EndFrame() override {}

 private:
  struct IdleTexture final : Texture {
    explicit IdleTexture(PixelSize size) : size(size) {}
    PixelSize Size() const override { return size; }
    void Update(int, int, const Image&) override {}

    PixelSize size;
  };
};

struct Rig {
  explicit Rig(Renderer& renderer)
      : platform({fake.application, fake.device, fake.resources, fake.preferences, fake.protectedStorage, fake.window,
                  renderer, fake.fonts, fake.clipboard, fake.audio, fake.http, fake.tlsProbe, fake.addressOpener,
                  fake.browser, fake.deepLinks, fake.cameras, fake.pictureCache}) {}

  // Runs `frame` as the benchmark, after one call that fills the caches.
  template <class Frame>
  void Measure(benchmark::State& state, Frame frame) {
    frame();
    std::int64_t allocations = 0;
    int rasterized = 0;
    for ([[maybe_unused]] auto iteration : state) {
      const std::int64_t before = AllocationCount();
      frame();
      allocations += AllocationCount() - before;
      rasterized += engine.LastDrawStats().imagesRasterized;
    }
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
    state.counters["rasterised"] = rasterized;
    state.counters["draw_calls"] = engine.LastDrawStats().drawCalls;
  }

  TestEnvironment environment;
  FakePlatform fake;
  Platform platform;
  Engine engine{platform};
};

// Four nodes.
Button& AddCell(Node& parent, int index) {
  Button& cell = AddButton(parent, "Cell");
  AddPicture(cell, "Frame", "UI/Rank" + std::to_string(index % 7 + 1));
  AddPicture(cell, "Icon", GEMS[index % GEMS.size()]).Stretch(8);
  AddLabel(cell, "Count", std::to_string(index % 100), NUMBER).Anchor(Align::BottomRight);
  return cell;
}

// 2,000 visible nodes, among as many hidden ones as the argument says. It must neither allocate nor rasterise, and
// 10,000 hidden nodes may add 5%.
void UnchangedFrame(benchmark::State& state) {
  IdleRenderer renderer;
  Rig rig(renderer);
  Node& grid = AddGrid(Engine::SceneRoot(), "Grid", {.cell = {60, 60}});
  for (int i = 0; i < 500; ++i) AddCell(grid, i);
  for (int i = 0; i < state.range(0) / 4; ++i) AddCell(grid, i).Hidden();
  rig.Measure(state, [&] { rig.engine.Frame(FRAME_SECONDS); });
}
BENCHMARK(UnchangedFrame)->Arg(0)->Arg(10'000)->Unit(benchmark::kMicrosecond);

// A backdrop, a board of falling gems and two columns of cards whose bars and numbers change in every frame.
class BusyScene final : public Component {
  void OnCreated() override {
    AddPicture(GetNode(), "Backdrop", "Backdrops/Arena").SetFit(PictureFit::Cover);
    Node& board = AddPicture(GetNode(), "Board", "UI/Window").SetSlice(48).Sized(880, 880);
    for (int i = 0; i < 64; ++i) gems_.push_back(&AddPicture(board, "Gem", GEMS[i % GEMS.size()]).Sized(96, 96));
    for (const Edge side : {Edge::Left, Edge::Right}) {
      Node& column = AddColumn(GetNode(), "Team", {.spacing = 12}).Dock(side, 380, 100);
      for (int i = 0; i < 5; ++i) AddCard(column);
    }
  }

  void AddCard(Node& column) {
    Node& card = AddPicture(column, "Card", "UI/Card").SetSlice(30).Flex().AsColumn({.spacing = 6, .padding = 16});
    for (int i = 0; i < 3; ++i) {
      Node& row = AddRow(card, "Row", {.spacing = 8}).Flex();
      Node& track = AddPicture(row, "Track", "UI/BarTrack").SetSlice(20).Flex();
      bars_.push_back(&track.Add<Bar>(AddPicture(track, "Fill", "UI/BarFillGreen").SetSlice(16).Stretch(4)));
      numbers_.push_back(&AddLabel(row, "Value", "1234567890", NUMBER));
    }
  }

  void OnUpdate() override {
    const int tick = static_cast<int>(Time::FrameCount() % 100);
    for (int i = 0; i < std::ssize(gems_); ++i) {
      gems_[i]->At({static_cast<float>(i % 8 * 100 - 350), static_cast<float>(i / 8 * 100 - 300 - tick)});
    }
    for (Bar* bar : bars_) bar->SetValue(static_cast<float>(tick) / 100);
    for (Label* number : numbers_) number->SetText(std::to_string(tick) + "/100");
  }

  std::vector<Picture*> gems_;
  std::vector<Bar*> bars_;
  std::vector<Label*> numbers_;
};

// At most 1 ms and 100 draw calls.
void BusyFrame(benchmark::State& state) {
  IdleRenderer renderer;
  Rig rig(renderer);
  Engine::SceneRoot().Add<BusyScene>();
  rig.Measure(state, [&] { rig.engine.Frame(FRAME_SECONDS); });
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMicrosecond);

// For 60 frames a second: under 16 ms. With the argument 1 a dimmed window full of cells lies over the scene.
void BusyFrameOnOpenGl(benchmark::State& state) {
  SdlWindow window("", FakeWindow().size, WindowPlace::Offscreen);
  SdlRenderer renderer(window);
  Rig rig(renderer);
  Node& root = Engine::SceneRoot();
  root.Add<BusyScene>();
  if (state.range(0) == 1) {
    AddFill(root, "Dim", Color::Hex(0, 0.6f));
    Node& panel = AddPicture(root, "Window", "UI/Window").SetSlice(48).Stretch({100, 60});
    Node& well = AddPicture(panel, "Well", "UI/Well").SetSlice(30).Stretch({40, 140, 640, 40});
    well.AsGrid({.cell = {140, 140}, .spacing = {16, 16}, .padding = 16});
    for (int i = 0; i < 24; ++i) AddCell(well, i);
  }
  rig.Measure(state, [&] {
    rig.engine.Update(FRAME_SECONDS);
    rig.engine.Draw();
    benchmark::DoNotOptimize(renderer.ReadPixels());  // Offscreen, nothing else waits for the drawing to finish.
  });
}
BENCHMARK(BusyFrameOnOpenGl)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
}  // namespace wendle
