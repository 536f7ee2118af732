// Every screen that a veteran reaches from the lobby, opened by pointer and closed again: how much the game grows over
// 200 trips through all of them, and what a frame costs in each, drawn with OpenGL at 1280 x 720.
//
// Targets: less than 2% growth from the 10th trip to the 200th; 60 frames a second, a frame under 16.7 ms, in every
// screen.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "base/lists.h"
#include "base/text.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "support/base/test_environment.h"
#include "support/game/game.h"
#include "support/process_memory.h"
#include "widgets/transitions/transition_helper.h"

namespace wendle {
namespace {

using Stopwatch = std::chrono::steady_clock;

// The frames are drawn with as many threads as the game chooses for itself, which must be set before any thread starts.
[[maybe_unused]] const bool DRAWS_AS_THE_GAME = (PrepareSoftwareDrawing(), true);

// The processor time of all the program's threads, the renderer's among them, in milliseconds.
double ProcessorMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The presses that lead from the lobby to a screen: a lobby entry, and where that offers a choice, the choice.
const std::vector<std::vector<std::string>> SCREENS = {
    {"Button_WildHunt"},
    {"Button_Mail"},
    {"Button_Team"},
    {"Button_Profile"},
    {"Button_Settings"},
    {"Button_DailyLogin"},
    {"Button_GemQuests"},
    {"Button_Quests"},
    {"Button_Season"},
    {"Button_Event"},
    {"Button_Inventory"},
    {"Button_Shop"},
    {"Button_News"},
    {"Button_ValorBoard"},
    {"Button_BossRaid"},
    {"Button_WildDiscovery"},
    {"Button_EventScroll"},
    {"Button_Leaderboard", "ButtonWildHuntBoard"},
    {"Button_Leaderboard", "ButtonArenaBoard"},
    {"Button_Leaderboard", "ButtonDojoBoard"},
    {"Button_Leaderboard", "ButtonExploreBoard"},
    {"Button_Leaderboard", "ButtonHunterBoard"},
    {"Button_Leaderboard", "ButtonAirdropBoard"},
    {"Button_Leaderboard", "ButtonArenaHistory"},
    {"Button_Laboratory", "ButtonLabResearch"},
    {"Button_Laboratory", "ButtonSpiritMorph"},
    {"Button_Laboratory", "ButtonSpiritTemple"},
    {"Button_Laboratory", "ButtonTransfusion"},
    {"Button_Training", "ButtonSkillTraining"},
    {"Button_Dojo", "ButtonChallengeDojo"},
    {"Button_Dojo", "ButtonManageDojo"},
    {"Button_Dojo", "ButtonDojoTraining"},
    {"Button_Arena"},
    {"Button_Arena", "Button_Armory"},
    {"Button_Forge", "ButtonMeta"},
    {"Button_Forge", "ButtonPrimal"},
    {"Button_Forge", "ButtonMana"},
    {"Button_Forge", "ButtonSpirit"},
    {"Button_Forge", "ButtonScroll"},
    {"Button_Auction", "ButtonBuy"},
    {"Button_Auction", "ButtonSell"},
    {"Button_SkillIndex"},
};

std::string NameOf(const std::vector<std::string>& presses) {
  std::string name;
  for (const std::string& press : presses) {
    name += (name.empty() ? "" : "/") + ReplaceAll(ReplaceAll(press, "Button_", ""), "Button", "");
  }
  return name;
}

// Without failing anything when it does not come true: a screen that a veteran cannot open is reported instead.
bool WaitFor(Game& game, const std::function<bool()>& condition) {
  for (int wait = 0; wait < 50 && !condition(); ++wait) game.Advance(0.1f);
  return condition();
}

// Answers whether the screen came: the lobby's road is covered, or another scene has taken its place.
bool Open(Game& game, const std::vector<std::string>& presses) {
  for (const std::string& press : presses) {
    if (!WaitFor(game, [&] { return game.CanPress(press); })) return false;
    game.Press(press);
    game.Settle();
  }
  game.Settle();
  return Engine::SceneName() != Scene::LOBBY || !game.CanPress("Button_WildHunt");
}

// As a player leaves: whatever asks a question, then the reward, then the screens, top first; out of another scene
// by its way back to the lobby.
void Close(Game& game) {
  for (int close = 0; close < 12 && !game.CanPress("Button_WildHunt"); ++close) {
    if (Engine::SceneName() != Scene::LOBBY && game.TryPress("Button_Lobby")) {
      WaitFor(game, [] { return Engine::SceneName() == Scene::LOBBY; });
    } else if (game.IsShown("LoadingPanel")) {
      // Back from another scene, the lobby loads the account again before anything can be pressed.
      WaitFor(game, [&] { return !game.IsShown("LoadingPanel"); });
    } else if (game.IsShown("ConfirmationPopup")) {
      game.TryPress("ConfirmationPopup/Button_No");
    } else if (game.IsShown("ObtainedPopup")) {
      game.TryPress("ObtainedPopup/Button_Ok");
    } else {
      game.PressKey(Key::Escape);
    }
    game.Settle();
  }
}

void ForgetWhatStandInsRecord(Game& game, TestEnvironment& environment) {
  game.server.ForgetRequests();
  game.platform.http.requests.clear();
  game.platform.audio.played.clear();
  environment.lines.clear();
}

void TwoHundredTripsThroughEveryScreen(benchmark::State& state) {
  TestEnvironment environment;
  Game game;
  game.frameSeconds = 0.1f;
  game.SignIn("veteran");

  std::vector<std::string> unopened;
  const auto heapAfter = [&](int trips) {
    for (int trip = 0; trip < trips; ++trip) {
      for (const auto& presses : SCREENS) {
        if (!Open(game, presses) && !Contains(unopened, NameOf(presses))) unopened.push_back(NameOf(presses));
        Close(game);
      }
      game.engine.Frame(game.frameSeconds);
      ForgetWhatStandInsRecord(game, environment);
    }
    return HeapBytesInUse();
  };
  for (auto _ : state) {
    const double before = heapAfter(10);
    state.counters["heapMB"] = before / 1e6;
    // Halfway too, which tells a leak that grows with every trip from a cache that fills once.
    const double halfway = heapAfter(90);
    state.counters["growthPercentTo100"] = (halfway / before - 1) * 100;
    state.counters["growthPercent"] = (heapAfter(100) / before - 1) * 100;
  }
  state.counters["screens"] = static_cast<double>(SCREENS.size() - unopened.size());
  if (!unopened.empty()) state.SetLabel("not opened: " + Join(unopened, ", "));
}
BENCHMARK(TwoHundredTripsThroughEveryScreen)->Iterations(1)->Unit(benchmark::kSecond);

// Each screen's frames as the game draws them: what moves is drawn again, and a frame that shows the same is left out.
// The first second after opening is not counted, since the first sight of a picture rasterises it. Each frame is
// waited for, as showing it in a window would: offscreen, the driver would put off its drawing until a texture that it
// samples gets new pixels, and that frame would pay for all the frames before it.
void FrameOfEachScreen(benchmark::State& state) {
  constexpr int WARM_FRAMES = 60;
  constexpr int MEASURED_FRAMES = 180;
  SdlWindow window("", FakeWindow().size, WindowPlace::Offscreen);
  SdlRenderer renderer(window);
  TestEnvironment environment;
  Game game;
  game.platform.renderer.DrawAlsoWith(renderer);
  game.SignIn("veteran");

  std::vector<std::pair<std::string, std::vector<std::string>>> screens = {{"Lobby", {}}};
  for (const auto& presses : SCREENS) screens.emplace_back(NameOf(presses), presses);
  for (auto _ : state) {
    std::string slowest;
    double slowestMs = 0;
    double longestFrameMs = 0;
    std::string longestFrameIn;
    // Of the longest frame: far less than its time means that the machine was busy elsewhere, not the game.
    double longestFrameProcessorMs = 0;
    // A texture that changes draws the frame whole: how many of the slow frames gave a texture new pixels.
    int slowFramesWithUploads = 0;
    for (const auto& [name, presses] : screens) {
      if (!presses.empty() && !Open(game, presses)) {
        Close(game);
        continue;
      }
      for (int frame = 0; frame < WARM_FRAMES; ++frame) {
        game.engine.Frame(Stage::FRAME_SECONDS);
        renderer.WaitUntilDrawn();
      }
      double totalMs = 0;
      int slowFrames = 0;
      for (int frame = 0; frame < MEASURED_FRAMES; ++frame) {
        const auto begun = Stopwatch::now();
        const double processorBefore = ProcessorMs();
        const int uploadsBefore = game.platform.renderer.Uploads();
        game.engine.Frame(Stage::FRAME_SECONDS);
        renderer.WaitUntilDrawn();
        const double processorMs = ProcessorMs() - processorBefore;
        const double ms = std::chrono::duration<double, std::milli>(Stopwatch::now() - begun).count();
        totalMs += ms;
        if (ms > 1000.0 / 60) {
          ++slowFrames;
          if (game.platform.renderer.Uploads() != uploadsBefore) ++slowFramesWithUploads;
        }
        if (ms > longestFrameMs) {
          longestFrameMs = ms;
          longestFrameIn = name;
          longestFrameProcessorMs = processorMs;
        }
      }
      const double meanMs = totalMs / MEASURED_FRAMES;
      state.counters[name + "Ms"] = meanMs;
      // A frame that misses its 60th of a second, which the mean hides.
      if (slowFrames > 0) state.counters[name + "SlowFrames"] = slowFrames;
      if (meanMs > slowestMs) {
        slowestMs = meanMs;
        slowest = name;
      }
      if (!presses.empty()) Close(game);
      ForgetWhatStandInsRecord(game, environment);
    }
    state.counters["slowestMs"] = slowestMs;
    state.counters["keepsFrames"] = renderer.KeepsFrame() ? 1 : 0;
    state.counters["longestFrameMs"] = longestFrameMs;
    state.counters["longestFrameProcessorMs"] = longestFrameProcessorMs;
    state.counters["slowFramesWithUploads"] = slowFramesWithUploads;
    state.SetLabel("slowest: " + slowest + ", longest frame in: " + longestFrameIn);
  }
}
BENCHMARK(FrameOfEachScreen)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace wendle
