#include "uncertain_outcome.h"

#include "app/game_health.h"
#include "screens/explore/map/land_explore_map_controller.h"

namespace wendle::uncertain {
namespace {

using Cell = ExploreMapNodeObj;

constexpr Cell SHARDS{.dropType = "Item", .itemName = "Shard", .itemQuantity = 25};

// The adventurer explores a plain three by three land, with `corner` (shards unless said) in the corner that a first
// step may take; `health` 0 calls for a rest.
std::function<void(TestServer&)> AnExploration(int health, Cell corner = SHARDS) {
  return [health, corner](TestServer& server) {
    auto map = MakeRef<ExploreMapObj>();
    map->xCount = map->yCount = 3;
    map->stamina = map->totalStamina = 6;
    map->totalHealth = 8;
    map->health = health;
    map->turn = health == 0 ? 1 : 0;
    for (int i = 0; i < 9; ++i) {
      map->mapData.push_back(
          MakeRef<ExploreMapNodeObj>(ExploreMapNodeObj{.xPos = i % 3, .yPos = i / 3, .dropType = "None"}));
    }
    *map->mapData[0] = corner;
    server.StartExploration("adventurer", "1", map);
  };
}

void OpenTheExploration(Game& game) {
  PressAndSettle(game, "Button_WildDiscovery");
  PressAndSettle(game, "SessionNode/Button_Continue");
}

// The map shows the walker's strength and which cells are found as the server holds them.
void ExpectMapMatchesServer(Game& game) {
  const auto& shown = Engine::Find<LandExploreMapController>()->ExploreMap();
  const auto& held = game.server.Account("adventurer").scoutings.back()->exploreSession->cachedData;
  ASSERT_TRUE(shown && held);
  const auto found = [](const ExploreMapObj& map) {
    std::string cells = std::to_string(map.stamina) + "/" + std::to_string(map.health) + " ";
    for (const auto& cell : map.mapData) cells += cell->IsUnexplored() ? '?' : 'x';
    return cells;
  };
  EXPECT_EQ(found(*shown), found(*held));
}

// A step onto the corner, made of another kind: what the walker says, the cell's mark and the loot are told by the
// map after a reload as by the reply.
Change StepOnto(const char* variant, Cell corner) {
  Change step{"move-explore",
              "adventurer",
              Scope::Header | Scope::Quests,
              AnExploration(8, corner),
              OpenTheExploration,
              [](Game& game) { game.Press("Cell_0_0"); },
              true,
              ExpectMapMatchesServer};
  step.panel = "LandExploreMapPanel/Side";
  step.leftAsAnswered = {"LandExploreMapPanel", "LandExplorePanel"};
  step.variant = variant;
  return step;
}

const std::vector<Change>& ExploreChanges() {
  static const std::vector<Change> changes = {
      {"move-explore",
       "adventurer",
       Scope::Header | Scope::Quests,
       AnExploration(8),
       OpenTheExploration,
       [](Game& game) { game.Press("Cell_0_0"); },
       true,
       ExpectMapMatchesServer,
       {},
       // The walker tells of what it found, which a fresh opening does not: the rest of the map is drawn afresh.
       "LandExploreMapPanel/Side",
       nullptr,
       // What the walker says of the step, the cell's mark and the loot, and the session's row beneath the map.
       {"LandExploreMapPanel", "LandExplorePanel"}},
      {"camp-explore",
       "adventurer",
       Scope::Header | Scope::Quests,
       AnExploration(0),
       OpenTheExploration,
       [](Game& game) { PressAndConfirm(game, "Button_Camp"); },
       true,
       ExpectMapMatchesServer,
       {},
       "LandExploreMapPanel",
       nullptr,
       {"LandExploreMapPanel", "LandExplorePanel"}},
      StepOnto("Trap", {.dropType = "Trap"}),
      StepOnto("Monster", {.status = Cell::NODE_BLOCKED, .dropType = "Chimera"}),
      StepOnto("Boss", {.status = Cell::NODE_BLOCKED, .dropType = "BossChimera"}),
      // A rest at full strength changes no tally of the account: only the map tells that it was taken.
      StepOnto("Shrine", {.status = Cell::NODE_PENDING, .dropType = "Shrine"}),
      // Once the server has started the exploration, its map is open.
      {"initiate-explore", "adventurer", Scope::Header | Scope::Items | Scope::Quests,
       [](TestServer& server) { Scout(server, "1", true); }, OpenScouting,
       [](Game& game) { game.Press("SessionNode/Button_Explore"); }, true,
       [](Game& game) {
         ExpectSessionsMatchServer(game);
         if (!game.server.Account("adventurer").scoutings.back()->exploreSession) return;
         EXPECT_TRUE(Engine::Find<LandExploreMapController>()->IsShown());
         ExpectMapMatchesServer(game);
       }},
  };
  return changes;
}

}  // namespace

WENDLE_UNCERTAIN_OUTCOMES(Explore, ExploreChanges);
WENDLE_SETTLED_AS_ANSWERED(Explore, ExploreChanges);

}  // namespace wendle::uncertain
