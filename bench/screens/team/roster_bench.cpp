// A veteran with many creatures opens the team editor as quickly as one with a few: the roster builds only the cards
// in sight. Compare 500 creatures with 50, for the first frame of the editor and for a frame of its scrolling roster.
#include <benchmark/benchmark.h>

#include "devserver/core/account.h"
#include "engine/ui/scroll_view.h"
#include "screens/team/editor/edit_team_controller.h"
#include "support/base/test_environment.h"
#include "support/game/game.h"
#include "support/scroll_frames.h"

namespace wendle {
namespace {

// The veteran's own creatures, then copies of them up to the count.
void GiveCreatures(Game& game, int count) {
  devserver::Account& veteran = game.server.Account("veteran");
  const std::vector<Ref<Zibo>> own = veteran.accountZibos;
  for (int i = static_cast<int>(own.size()); i < count; ++i) {
    auto copy = MakeRef<Zibo>(*own[static_cast<std::size_t>(i) % own.size()]);
    copy->id = "bench-" + std::to_string(i);
    veteran.accountZibos.push_back(copy);
  }
  veteran.accountZibos.resize(static_cast<std::size_t>(count));
}

void OpenTeamEditor(benchmark::State& state) {
  const TestEnvironment environment;
  Game game;
  GiveCreatures(game, static_cast<int>(state.range(0)));
  game.SignIn("veteran");
  EditTeamController& editor = *Engine::Find<EditTeamController>();
  for (auto _ : state) {
    editor.LoadSelectionZibos();
    editor.LoadCurrentEditZibosAndDisplayUI();
    game.engine.Frame(Stage::FRAME_SECONDS);
    state.PauseTiming();
    editor.HideEditTeam();
    game.Advance(EditTeamController::INPUT_LOCK_SECONDS + 0.5f);
    state.ResumeTiming();
  }
}
BENCHMARK(OpenTeamEditor)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

void ScrollRoster(benchmark::State& state) {
  constexpr float STEP = 60;
  const TestEnvironment environment;
  Game game;
  GiveCreatures(game, static_cast<int>(state.range(0)));
  game.SignIn("veteran");
  game.Press("Button_Team");
  game.Advance(EditTeamController::INPUT_LOCK_SECONDS + 0.5f);

  ScrollView& roster = game.Find<ScrollView>("RosterList");
  // Far enough to build new cards all the time, short enough for 50 creatures to run its length.
  ScrollBackAndForth(state, game.engine, roster, {0, STEP}, 2400);
}
BENCHMARK(ScrollRoster)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wendle
