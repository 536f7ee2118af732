// The game's own HTTP client against the development server on a port of its own, which keeps connections open from
// request to request as a server on the internet does.
#include <gmock/gmock.h>

#include "app/game_health.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/team/editor/edit_team_controller.h"
#include "support/game/game.h"

namespace wendle {
namespace {

// The change goes on a connection that earlier calls left open. When it closes after the server has made the change
// and before a byte of the reply, nothing sends the change again: the server holds it once, and so does the screen.
TEST(KeptConnection, ClosedAfterTheServerActedLeavesOneChangeAndShowsIt) {
  Game game({.overSockets = true});
  game.SignIn("adventurer");
  const std::size_t teams = game.server.Account("adventurer").accountTeams.size();
  game.Press("Button_Team");
  game.Advance(EditTeamController::INPUT_LOCK_SECONDS);
  game.Press("Button_ChangeTeam");
  game.Settle();
  game.Press("Button_CreateTeam");
  game.Settle();
  for (int i = 0; i < 3; ++i) game.Press("RosterCard");
  game.Settle();

  game.server.DropReply("create-team", 1);
  game.Press("Button_Confirm");
  ASSERT_TRUE(game.RunUntil([] { return !Engine::Find<ZiboLobbyController>()->HasPendingInlineRequests(); }));
  game.Settle();

  EXPECT_EQ(game.server.Calls("create-team"), 1);
  EXPECT_EQ(game.server.Account("adventurer").accountTeams.size(), teams + 1);
  EXPECT_FALSE(game.IsShown("ErrorPanel")) << game.TextOf("ErrorPanel/Error_Message");
  ExpectCacheMatchesServer(game, LobbyUiScope::Team);
  EXPECT_TRUE(game.ShowsText("Team " + std::to_string(teams + 1)));
}

}  // namespace
}  // namespace wendle
