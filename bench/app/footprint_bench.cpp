// How quick and how light the real game is, seen from outside, beside a bare window on the same display.
//
// Targets: the sign-in scene within 1.3 times the bare window's time and with at most 30 MB more, and the first start
// after installing, with empty caches, within twice the bare window's first start; a veteran's lobby and a battle
// with at most 100 MB more, at 60 frames a second; left alone at the title, in the lobby and in a battle that waits for
// the player's move, at most twice the cores that the bare window keeps busy; less than 2% growth over 200 battles.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "base/files.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "support/base/test_environment.h"
#include "support/game/battle_driver.h"
#include "support/game/real_programs.h"
#include "support/process_memory.h"
#include "widgets/transitions/transition_helper.h"

namespace wendle {
namespace {

using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;

// It crosses the creatures of the lobby and of a battle, which never stand still.
constexpr int WATCHED_ROW = 420;

// What a program's resident memory is made of, in MB: the main heap, other anonymous memory (large allocations, the
// threads' heaps and stacks, the software renderer's buffers), the pages of shared libraries, and the rest.
struct MemoryMakeup {
  double heap = 0;
  double anonymous = 0;
  double libraries = 0;
  double other = 0;
};

MemoryMakeup MakeupOf(pid_t program) {
  MemoryMakeup makeup;
  double* part = &makeup.other;
  for (const std::string& line : Split(ReadFile(Format("/proc/{0}/smaps", program)).value(), '\n')) {
    std::vector<std::string> words = Split(line, ' ');
    std::erase(words, "");
    if (words.empty()) continue;
    if (words[0] == "Rss:") {
      *part += static_cast<double>(ParseInt(words.at(words.size() - 2)).value_or(0)) / 1024;
    } else if (words[0].find('-') != std::string::npos && words[0].back() != ':') {
      // A mapping's first line: its addresses, permissions, offset, device, inode and then its name, if any.
      const std::string name = words.size() > 5 ? words[5] : "";
      if (name.empty() || name.starts_with("[anon")) {
        part = &makeup.anonymous;
      } else if (name == "[heap]") {
        part = &makeup.heap;
      } else if (name.find(".so") != std::string::npos) {
        part = &makeup.libraries;
      } else {
        part = &makeup.other;
      }
    }
  }
  return makeup;
}

void AddMakeup(benchmark::State& state, const std::string& scene, pid_t program) {
  const MemoryMakeup makeup = MakeupOf(program);
  state.counters[scene + "HeapMB"] = makeup.heap;
  state.counters[scene + "AnonymousMB"] = makeup.anonymous;
  state.counters[scene + "LibrariesMB"] = makeup.libraries;
  state.counters[scene + "OtherMB"] = makeup.other;
}

bool ShowsSomething(const VirtualDisplay& display) { return (display.Row(WATCHED_ROW)[640] & 0xffffff) != 0; }

// The processor time that a program and all its threads have used so far, in seconds.
double ProcessorSeconds(pid_t program) {
  // The name in brackets may hold spaces; the fields after it do not. User and system time are the 12th and 13th.
  const std::string stat = ReadFile(Format("/proc/{0}/stat", program)).value();
  const std::vector<std::string> fields = Split(stat.substr(stat.rfind(')') + 2), ' ');
  const auto ticks = ParseInt(fields.at(11)).value() + ParseInt(fields.at(12)).value();
  return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// How many cores a program keeps busy while it is left alone.
double IdleCores(pid_t program) {
  constexpr auto WATCH = 10s;
  const double before = ProcessorSeconds(program);
  const auto begun = Stopwatch::now();
  std::this_thread::sleep_for(WATCH);
  const double used = ProcessorSeconds(program) - before;
  return used / std::chrono::duration<double>(Stopwatch::now() - begun).count();
}

struct FirstSight {
  double milliseconds = 1e9;
  double megabytes = 0;
};

// One start: the time to the first lit frame, and the memory three seconds after it.
FirstSight StartOnce(RealPrograms& programs, const std::function<pid_t()>& start) {
  WaitUntil([&] { return !ShowsSomething(programs.display); });
  const auto begun = Stopwatch::now();
  const pid_t program = start();
  while (!ShowsSomething(programs.display) && Stopwatch::now() < begun + 30s) std::this_thread::sleep_for(1ms);
  FirstSight sight{std::chrono::duration<double, std::milli>(Stopwatch::now() - begun).count()};
  std::this_thread::sleep_for(3s);
  sight.megabytes = StatusMegabytes("VmRSS:", program);
  programs.Quit(program);
  return sight;
}

// The middle of a few figures, and the least and the most of them, as counters named `name`, `name`Least and
// `name`Most.
void AddSpread(benchmark::State& state, const std::string& name, std::vector<double> figures) {
  std::ranges::sort(figures);
  const std::size_t middle = figures.size() / 2;
  state.counters[name] = figures.size() % 2 ? figures[middle] : (figures[middle - 1] + figures[middle]) / 2;
  state.counters[name + "Least"] = figures.front();
  state.counters[name + "Most"] = figures.back();
}

// What a program's caches hold: the name and size of each of their files.
std::vector<std::pair<std::string, std::uintmax_t>> CacheFiles(const RealPrograms& programs,
                                                               const std::string& program) {
  std::vector<std::pair<std::string, std::uintmax_t>> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(programs.CacheOf(program))) {
    if (entry.is_regular_file()) files.emplace_back(entry.path().string(), entry.file_size());
  }
  std::ranges::sort(files);
  return files;
}

// A few rounds, each of a first start from empty caches, as on the day the program is installed, a second start and
// then a repeat start, of the bare window and the game in turn, so that whatever else the machine is doing weighs on
// both alike. The software driver keeps a shader only once it has been compiled on a few starts, and the game's
// third start still compiles and keeps one: the starts go on until they leave both programs' caches as they found
// them, and the repeat start is the one after. A ratio is taken within one round.
void MeasureStarts(benchmark::State& state, RealPrograms& programs) {
  constexpr int ROUNDS = 5;
  constexpr int MOST_STARTS_TO_SETTLE = 6;
  std::vector<double> bareFirst, bareRepeat, bareMB, firstMs, firstRatio, secondMs, secondRatio, repeatMs, repeatRatio,
      repeatMoreMB, settlingStarts;
  const auto startBoth = [&] {
    const FirstSight bare = StartOnce(programs, [&] { return programs.Start("bare-window"); });
    return std::pair{bare, StartOnce(programs, [&] { return programs.StartGame(); })};
  };
  const auto caches = [&] { return std::pair{CacheFiles(programs, "bare-window"), CacheFiles(programs, "wendle")}; };
  for (int round = 0; round < ROUNDS; ++round) {
    programs.ForgetCaches("bare-window");
    programs.ForgetCaches("wendle");
    const auto [bareNew, gameNew] = startBoth();
    const auto [bareSecond, gameSecond] = startBoth();
    int starts = 2;
    for (auto before = caches(), after = before; starts < MOST_STARTS_TO_SETTLE; before = std::move(after)) {
      startBoth();
      ++starts;
      after = caches();
      if (after == before) break;
    }
    settlingStarts.push_back(starts + 1);
    const auto [bareAgain, gameAgain] = startBoth();
    bareFirst.push_back(bareNew.milliseconds);
    bareRepeat.push_back(bareAgain.milliseconds);
    bareMB.push_back(bareAgain.megabytes);
    firstMs.push_back(gameNew.milliseconds);
    firstRatio.push_back(gameNew.milliseconds / bareNew.milliseconds);
    secondMs.push_back(gameSecond.milliseconds);
    secondRatio.push_back(gameSecond.milliseconds / bareSecond.milliseconds);
    repeatMs.push_back(gameAgain.milliseconds);
    repeatRatio.push_back(gameAgain.milliseconds / bareAgain.milliseconds);
    repeatMoreMB.push_back(gameAgain.megabytes - bareAgain.megabytes);
  }
  AddSpread(state, "bareFirstMs", bareFirst);
  AddSpread(state, "bareMs", bareRepeat);
  AddSpread(state, "bareMB", bareMB);
  AddSpread(state, "firstStartMs", firstMs);
  AddSpread(state, "firstStartTimeRatio", firstRatio);
  AddSpread(state, "secondStartMs", secondMs);
  AddSpread(state, "secondStartTimeRatio", secondRatio);
  AddSpread(state, "signInMs", repeatMs);
  AddSpread(state, "signInTimeRatio", repeatRatio);
  AddSpread(state, "signInMoreMB", repeatMoreMB);
  AddSpread(state, "repeatStartIsStart", settlingStarts);
}

double FramesPerSecond(const VirtualDisplay& display) {
  constexpr auto WATCH = 4s;
  const auto row = display.Row(WATCHED_ROW);
  std::vector<std::uint32_t> last(row.begin(), row.end());
  int frames = 0;
  for (const auto end = Stopwatch::now() + WATCH; Stopwatch::now() < end; std::this_thread::sleep_for(1ms)) {
    if (std::ranges::equal(row, last)) continue;
    ++frames;
    std::this_thread::sleep_for(3ms);  // For the rest of the frame to arrive.
    last.assign(row.begin(), row.end());
  }
  return frames / std::chrono::duration<double>(WATCH).count();
}

void Footprint(benchmark::State& state) {
  const TestEnvironment environment;
  RealPrograms programs;
  for (auto _ : state) {
    MeasureStarts(state, programs);
    const double bareMegabytes = state.counters["bareMB"];

    const pid_t window = programs.Start("bare-window");
    std::this_thread::sleep_for(3s);
    const double bareCores = IdleCores(window);
    AddMakeup(state, "bare", window);
    programs.Quit(window);
    state.counters["bareIdleCores"] = bareCores;

    const pid_t title = programs.StartGame();
    std::this_thread::sleep_for(3s);
    const double titleCores = IdleCores(title);
    AddMakeup(state, "title", title);
    programs.Quit(title);
    state.counters["titleIdleCores"] = titleCores;
    state.counters["titleIdleRatio"] = titleCores / bareCores;

    const pid_t game = programs.StartGame("veteran");
    WaitUntil([&] { return programs.WasCalled("get-account-full"); });
    std::this_thread::sleep_for(5s);
    state.counters["lobbyFps"] = FramesPerSecond(programs.display);
    state.counters["lobbyMoreMB"] = StatusMegabytes("VmRSS:", game) - bareMegabytes;
    AddMakeup(state, "lobby", game);
    const double lobbyCores = IdleCores(game);
    state.counters["lobbyIdleCores"] = lobbyCores;
    state.counters["lobbyIdleRatio"] = lobbyCores / bareCores;

    programs.ClickUntilCalled({"Button_WildHunt", "Button_Battle"}, "initiate-battle");
    std::this_thread::sleep_for(5s);
    state.counters["battleFps"] = FramesPerSecond(programs.display);
    state.counters["battleMoreMB"] = StatusMegabytes("VmRSS:", game) - bareMegabytes;
    AddMakeup(state, "battle", game);
    // The player has the first move, and makes none.
    const double battleCores = IdleCores(game);
    state.counters["battleIdleCores"] = battleCores;
    state.counters["battleIdleRatio"] = battleCores / bareCores;
  }
}
BENCHMARK(Footprint)->Iterations(1)->Unit(benchmark::kSecond);

void TwoHundredBattles(benchmark::State& state) {
  TestEnvironment environment;
  Game game;
  BattleDriver driver(game);
  game.frameSeconds = 0.1f;
  game.SignIn("veteran");

  const auto heapAfter = [&](int trips) {
    for (int trip = 0; trip < trips; ++trip) {
      driver.Start(BattleType::WildHunt, 20);
      game.engine.Frame(game.frameSeconds);
      driver.Decide(/*playerWins=*/true);
      game.RunUntil([&] { return game.TryPress("Button_Lobby"); });
      game.RunUntilScene(Scene::LOBBY);
      game.engine.Frame(game.frameSeconds);
      // What the stand-ins record is not the game's.
      game.server.ForgetRequests();
      game.platform.http.requests.clear();
      game.platform.audio.played.clear();
      environment.lines.clear();
    }
    return HeapBytesInUse();
  };
  for (auto _ : state) {
    const double before = heapAfter(10);
    state.counters["heapMB"] = before / 1e6;
    state.counters["growthPercent"] = (heapAfter(200) / before - 1) * 100;
  }
}
BENCHMARK(TwoHundredBattles)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace wendle
