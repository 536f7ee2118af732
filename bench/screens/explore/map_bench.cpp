// Opening a land's map builds a cell for every place: compare a 7x7 land with a 20x20 one, and what one move costs
// on each, from the press to the merged reply.
#include <benchmark/benchmark.h>

#include <string>

#include "data/records/explore/scout_session.h"
#include "engine/engine.h"
#include "screens/explore/map/land_explore_map_controller.h"
#include "screens/explore/map/land_explore_map_node_controller.h"
#include "screens/explore/sessions/land_explore_controller.h"
#include "support/base/test_environment.h"
#include "support/game/game.h"

namespace wendle {
namespace {

// Cells are stored row by row with x running fastest, so the cell at (x, y) lies at index y * side
// + x: with side 7, (2, 1) is at 9. Side 7 makes 49 cells and side 20 makes 400.
Ref<ExploreMapObj> EmptyMap(int side) {
  auto map = MakeRef<ExploreMapObj>();
  map->xCount = map->yCount = side;
  map->stamina = map->totalStamina = map->health = map->totalHealth = 1000;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      map->mapData.push_back(MakeRef<ExploreMapNodeObj>(ExploreMapNodeObj{.xPos = x, .yPos = y, .dropType = "None"}));
    }
  }
  return map;
}

// A fresh exploration of that size, opened from its session's row.
void OpenExploration(Game& game, int side) {
  devserver::Realm& realm = game.server.Realm();
  devserver::Account& account = game.server.Account("veteran");
  // With the old scoutings gone, the new one is the account's only session, so OpenMap can take
  // the front of the session list.
  account.scoutings.clear();
  auto& scouting = *account.scoutings.emplace_back(MakeRef<devserver::Scouting>());
  scouting.id = realm.NewId("scout");
  scouting.scoutZiboId = account.accountZibos.front()->id;
  scouting.landKeys = scouting.foundLand = "Meadow";
  scouting.explored = 1;
  scouting.exploreSession = MakeRef<ExploreSessionObj>();
  scouting.exploreSession->id = realm.NewId("explore");
  scouting.exploreSession->landKey = "Meadow";
  scouting.exploreSession->cachedData = EmptyMap(side);
  // Both ways back to the scouting panel fetch its sessions anew.
  if (game.IsShown("LandExploreMapPanel")) {
    game.Press("LandExploreMapPanel/Button_Close");
  } else {
    game.Press("LandExplorePanel/Button_Close");
    game.Settle();
    game.Press("Button_WildDiscovery");
  }
  game.Settle();
}

// Leaves the scouting panel open, which the first OpenExploration needs: with no map shown, it
// presses that panel's close button.
void OpenScouting(Game& game) {
  game.SignIn("veteran");
  game.Press("Button_WildDiscovery");
  game.Settle();
}

void OpenMap(benchmark::State& state) {
  const TestEnvironment environment;
  Game game;
  OpenScouting(game);
  const int side = static_cast<int>(state.range(0));
  auto& map = *Engine::Find<LandExploreMapController>();
  for (auto _ : state) {
    state.PauseTiming();
    OpenExploration(game, side);
    // Looked up after OpenExploration in each round, because that call replaces the session on the
    // server and has the list fetched anew.
    const auto session = Engine::Find<LandExploreController>()->SessionList().front();
    state.ResumeTiming();
    benchmark::DoNotOptimize(map.InitializeLandExploreMap(session));
    map.DisplayLandExploreMapPanel();
    game.engine.Frame(Stage::FRAME_SECONDS);
  }
}
BENCHMARK(OpenMap)->Arg(7)->Arg(20)->Unit(benchmark::kMillisecond);

void MoveOnMap(benchmark::State& state) {
  const TestEnvironment environment;
  Game game;
  OpenScouting(game);
  const int side = static_cast<int>(state.range(0));
  // Starting at `side` makes the first round open an exploration before it moves.
  int x = side;
  for (auto _ : state) {
    // The moves run along row 0, one new cell a round. With side 7, rounds 1 to 7 enter Cell_0_0
    // to Cell_6_0, and round 8 first opens a fresh exploration with the clock stopped.
    if (x >= side) {
      state.PauseTiming();
      OpenExploration(game, side);
      game.Press("SessionNode/Button_Continue");
      game.Settle();
      x = 0;
      state.ResumeTiming();
    }
    Node& cell = game.Find("Cell_" + std::to_string(x++) + "_0");
    cell.Get<LandExploreMapNodeController>()->MoveExplore();
    while (game.platform.http.Pending() > 0) game.engine.Frame(Stage::FRAME_SECONDS);
    // Runs once no request is pending, so the time of a move holds at least one frame, even if the
    // loop above ran none.
    game.engine.Frame(Stage::FRAME_SECONDS);
  }
}
BENCHMARK(MoveOnMap)->Arg(7)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wendle
