/*
 * Puts starting, speeding up, repeating and cancelling a scouting through the shared fault test.
 * Where a row needs sessions, `prepare` writes them straight into the server's account before the
 * sign in, so the client's first load already has them. The test at the end stands apart from the
 * table because it loses each try of a cancellation, not just the first.
 */
#include "uncertain_outcome.h"

#include "app/game_health.h"

namespace wendle::uncertain {
namespace {

// Not back: the session completes SCOUTING_MS from now, so there is still time left to speed up.
void SendAScout(TestServer& server) { Scout(server, "1", false); }
void SendTwoScouts(TestServer& server) {
  Scout(server, "1", false);
  Scout(server, "2", false);
}
// Back: completion is set to Now() - 1, already past, so both sessions are finished and can be
// sent out again.
void TwoScoutsBack(TestServer& server) {
  Scout(server, "1", true);
  Scout(server, "2", true);
}

const std::vector<Change>& ScoutingChanges() {
  // A row with `true` after its press also gets the case without a record: three such rows give 4
  // cases each and the other three give 3, so 21 in all.
  static const std::vector<Change> changes = {
      {"initiate-scouting", "adventurer", Scope::Header, Nothing,
       [](Game& game) {
         PressAndSettle(game, "Button_WildDiscovery");
         PressAndSettle(game, "SessionNode/Button_Select");
         PressAndSettle(game, "Button_Next");
         PressAndSettle(game, "Button_SelectZibo");
       },
       [](Game& game) { game.Press("SessionNode/Button_Scout"); }, true, ExpectSessionsMatchServer},
      {"initiate-speed-scout",
       "adventurer",
       Scope::Header,
       SendAScout,
       OpenScouting,
       [](Game& game) { PressAndConfirm(game, "SessionNode/Button_SpeedScout"); },
       true,
       ExpectSessionsMatchServer,
       {},
       "LandExplorePanel"},
      // The scout's creature has left the account: the session can only be cancelled.
      {"cancel-session",
       "adventurer",
       Scope::Header,
       [](TestServer& server) { Scout(server, "999", true); },
       OpenScouting,
       [](Game& game) { game.Press("SessionNode/Button_Cancel"); },
       false,
       ExpectSessionsMatchServer,
       {},
       "LandExplorePanel"},
      {"initiate-rescouting",
       "adventurer",
       Scope::Header,
       [](TestServer& server) { Scout(server, "1", true); },
       OpenScouting,
       [](Game& game) { PressAndConfirm(game, "SessionNode/Button_Rescout"); },
       true,
       ExpectSessionsMatchServer,
       {},
       "LandExplorePanel"},
      {"initiate-mass-speed-scout",
       "adventurer",
       Scope::Header,
       SendTwoScouts,
       OpenScouting,
       [](Game& game) { PressAndConfirm(game, "Button_MassSpeedScout"); },
       false,
       ExpectSessionsMatchServer,
       {},
       "LandExplorePanel"},
      {"initiate-mass-rescouting",
       "adventurer",
       Scope::Header,
       TwoScoutsBack,
       OpenScouting,
       [](Game& game) { PressAndConfirm(game, "Button_MassRescout"); },
       false,
       ExpectSessionsMatchServer,
       {},
       "LandExplorePanel"},
  };
  return changes;
}

}  // namespace

WENDLE_UNCERTAIN_OUTCOMES(Scouting, ScoutingChanges);

}  // namespace wendle::uncertain

namespace wendle::uncertain {
namespace {

// Every try of the cancellation is lost before it arrives: the server still holds the session, and so the player is
// told that it failed, with the session listed still.
TEST(UncertainScouting, ACancellationThatNeverArrivedFails) {
  Game game;
  Scout(game.server, "999", true);
  game.SignIn("adventurer");
  OpenScouting(game);
  // No count is given here, where Strike() passes 1, so the retries are lost as well.
  game.server.Disconnect("cancel-session");
  game.Press("SessionNode/Button_Cancel");
  // The retries must run out before Heal(), or a late one could reach the server and cancel the
  // session after all.
  game.Advance(20);
  game.server.Heal();
  game.Settle();

  EXPECT_TRUE(game.IsShown("ErrorPanel"));
  EXPECT_EQ(game.server.Account("adventurer").scoutings.size(), 1U);
  ExpectSessionsMatchServer(game);
}

}  // namespace
}  // namespace wendle::uncertain
