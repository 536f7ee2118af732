#include "uncertain_outcome.h"

#include "app/game_health.h"
#include "devserver/rules/expeditions.h"

namespace wendle::uncertain {
namespace {

// The adventurer's creature 1 sets out to scout, and is still away.
void SendAScout(TestServer& server) {
  auto& scouting = *server.Account("adventurer").scoutings.emplace_back(MakeRef<devserver::Scouting>());
  scouting.id = server.Realm().NewId("scout");
  scouting.scoutZiboId = "1";
  scouting.completeDate = server.Realm().Now() + devserver::SCOUTING_MS;
  scouting.foundLand = "Meadow";
}

void OpenScouting(Game& game) { PressAndSettle(game, "Button_WildDiscovery"); }

const std::vector<Change>& ScoutingChanges() {
  static const std::vector<Change> changes = {
      {"initiate-scouting", "adventurer", Scope::Header, Nothing,
       [](Game& game) {
         PressAndSettle(game, "Button_WildDiscovery");
         PressAndSettle(game, "SessionNode/Button_Select");
         PressAndSettle(game, "Button_Next");
         PressAndSettle(game, "Button_SelectZibo");
       },
       [](Game& game) { game.Press("SessionNode/Button_Scout"); }, false, ExpectSessionsMatchServer},
      {"initiate-speed-scout", "adventurer", Scope::Header, SendAScout, OpenScouting,
       [](Game& game) { PressAndConfirm(game, "SessionNode/Button_SpeedScout"); }, false, ExpectSessionsMatchServer},
  };
  return changes;
}

}  // namespace

WENDLE_UNCERTAIN_OUTCOMES(Scouting, ScoutingChanges);

}  // namespace wendle::uncertain
