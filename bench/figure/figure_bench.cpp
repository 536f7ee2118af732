// What figures cost: loading the library, building one, posing many and drawing many.
#include <benchmark/benchmark.h>

#include "data/records/creature/zibo.h"
#include "engine/layout/layout.h"
#include "engine/skeleton/rig_view.h"
#include "figure/genes/genes_layout.h"
#include "figure/mixer.h"
#include "figure/zibo_mixer_controller.h"
#include "support/allocation_count.h"
#include "support/base/test_environment.h"
#include "support/engine/stage.h"

namespace wendle {
namespace {

constexpr int CLASS_COUNT = 9;

// Its parts are of six different classes.
Ref<Zibo> MixedCreature(int number, bool mystic = false) {
  // Wraps past the last class: for number 5, step 4 gives 9 % 9 = 0.
  const auto classAt = [number](int step) { return static_cast<CharacterClass>((number + step) % CLASS_COUNT); };
  // The class turns with the number and the colour with every ninth, so number 12 has class 3 and
  // colour 1. Looks repeat after 27 numbers: 27 has the genes of 0 under another id.
  ZiboBodyStructure body{.characterClass = classAt(0), .primaryColors = {number / CLASS_COUNT % 3}};
  for (int step = 1; const ZiboPartType type : ZIBO_PART_TYPES) body.parts[type].groups.fill({classAt(step++)});
  body.parts[ZiboPartType::horn].skin = mystic ? 1 : 0;
  auto zibo = MakeRef<Zibo>();
  zibo->id = std::to_string(number);
  zibo->newGenes = GenesText(EncodeGenes(body));
  return zibo;
}

// The order of the members matters: the mixer reads the stage's resources, so it is made after the
// stage and goes before it. The pointers in `figures` are to figures under the stage's root.
struct Crowd {
  Crowd(int count, float height) {
    Node& grid = AddGrid(stage.Root(), "Crowd", {.cell = {height, height}});
    for (int number = 0; number < count; ++number) {
      figures.push_back(&AddFigure(grid, "Figure", height));
      figures.back()->Show(MixedCreature(number));
    }
    stage.Step();
  }

  TestEnvironment environment;
  Stage stage;
  Mixer mixer{stage.platform.resources};
  std::vector<ZiboMixerController*> figures;
};

void LoadLibrary(benchmark::State& state) {
  const ResourceStore resources(ResourceStore::InstalledRoot());
  for ([[maybe_unused]] auto _ : state) {
    // The store stays outside the loop, but the mixer's destruction at the end of each pass is
    // timed too.
    const Mixer mixer(resources);
    Mixer::Init();
  }
}

void BuildFigure(benchmark::State& state, bool mystic) {
  Crowd crowd(1, 300);
  const auto creature = MixedCreature(1, mystic);
  for ([[maybe_unused]] auto _ : state) {
    crowd.figures[0]->Show(creature);
    // Zero seconds let the engine take up the new creature without moving time on; nothing is
    // drawn here.
    crowd.stage.engine.Update(0);
  }
}

void Pose60Figures(benchmark::State& state) {
  const Crowd crowd(60, 160);
  std::size_t made = 0;
  for ([[maybe_unused]] auto _ : state) {
    // The count is a running total, so the difference is this pass's own, which the counter
    // averages over the passes.
    const std::int64_t before = AllocationCount();
    Engine::Instance().Update(Stage::FRAME_SECONDS);
    for (const auto* figure : crowd.figures) benchmark::DoNotOptimize(&figure->skeletonGraphic->CurrentPose());
    made += AllocationCount() - before;
  }
  state.counters["allocations"] = benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
}

void FrameOf30Figures(benchmark::State& state) {
  Crowd crowd(30, 220);
  // Takes the cost of the first draw before the timing starts.
  crowd.stage.engine.Frame(Stage::FRAME_SECONDS);
  for ([[maybe_unused]] auto _ : state) crowd.stage.engine.Frame(Stage::FRAME_SECONDS);
  state.counters["batches"] = crowd.stage.platform.renderer.Batches();
}

// Its body and parts are not in the atlas yet, so they are rasterised and coloured.
void FirstDrawOfAFigure(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    auto crowd = std::make_unique<Crowd>(1, static_cast<float>(state.range(0)));
    crowd->figures[0]->Show(MixedCreature(1));
    crowd->stage.engine.Frame(0);
    // Creature 1 has paid for what a first frame sets up. Creature 2 shares none of its body or
    // parts: each is one class further on, with classes 2 to 8 against 1 to 7.
    crowd->figures[0]->Show(MixedCreature(2));
    state.ResumeTiming();
    crowd->stage.engine.Frame(0);
    state.PauseTiming();
    // Freed while the clock stands; at the end of the scope it would be timed.
    crowd.reset();
    state.ResumeTiming();
  }
}

void FirstDrawOf30Figures(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    auto crowd = std::make_unique<Crowd>(30, 220);
    state.ResumeTiming();
    // No frame comes before this one, so it also carries the one-time work.
    crowd->stage.engine.Frame(0);
    state.PauseTiming();
    crowd.reset();
    state.ResumeTiming();
  }
}

BENCHMARK(LoadLibrary)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildFigure, plain, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildFigure, mystic, true)->Unit(benchmark::kMillisecond);
BENCHMARK(Pose60Figures)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameOf30Figures)->Unit(benchmark::kMillisecond);
// The argument is the figure's height. The passes are fixed, as the library would otherwise choose
// them by timed work alone and repeat the untimed setup many times.
BENCHMARK(FirstDrawOfAFigure)->Arg(200)->Arg(420)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstDrawOf30Figures)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wendle
