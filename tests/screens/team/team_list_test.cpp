/*
 * Covers the list of a player's teams: its order and rules, and picking, renaming, moving,
 * deleting and creating a team. Tests prepare the server's account through Player() and AddTeam
 * before the sign-in, then reach the list through the editor, whose change button opens it; the
 * arena test uses the lobby's hook instead. What a press did is read back from the rows, the
 * session's cache and the server's account.
 */
#include "devserver/core/account.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/team/editor/edit_team_controller.h"
#include "screens/team/team_list/team_select_controller.h"
#include "session/zibo_session_helper.h"
#include "support/game/game_test.h"

namespace wendle {
namespace {

// The adventurer keeps "First Friends" (1, 2, 3; the default and the arena's teams) and "New Faces" (100, 101, 102).
class TeamList : public GameTest {
 protected:
  devserver::Account& Player() { return game.server.Account("adventurer"); }

  // A third team, of creatures 4, 5 and 100.
  Ref<TeamSetupObj> AddTeam(std::optional<std::string> name) {
    // Starts as a copy of the last team and gets an id of its own. The position is worked out
    // before the team is added, so with two teams it is 2 + 1 = 3. The account keeps the very
    // object that is returned, so a caller can still change its fields before signing in.
    auto team = MakeRef<TeamSetupObj>(*Player().accountTeams.back());
    team->id = "adventurer-team-3";
    team->teamName = std::move(name);
    team->ziboIds = "4,5,100";
    team->active = static_cast<int>(Player().accountTeams.size()) + 1;
    Player().accountTeams.push_back(team);
    return team;
  }

  void Open() {
    game.SignIn("adventurer");
    PressAndSettle("Button_Team");
    game.Advance(EditTeamController::INPUT_LOCK_SECONDS);
    PressAndSettle("Button_ChangeTeam");
  }
  void PressAndSettle(std::string_view path) {
    game.Press(path);
    game.Settle();
  }
  // Looks the rows up afresh at each call, so after a move an index means the new order; an index
  // past the end throws.
  Node& Row(int index) { return *game.FindAll("TeamRow").at(static_cast<std::size_t>(index)); }
  void PressInRow(int index, std::string_view button) {
    game.Press(*Row(index).FindDescendant(button));
    game.Settle();
  }
  static bool IsEnabled(Node& row, std::string_view button) {
    return row.FindDescendant(button)->Get<Button>()->IsInteractable();
  }
  static std::string NameIn(Node& row) { return row.FindDescendant("Text_TeamName")->Get<Label>()->Text(); }
};

TEST_F(TeamList, ListsTheTeamsInOrderWithTheirRules) {
  AddTeam("");
  // The positions are now 2, 2 and 3, and adventurer-team-1 comes before adventurer-team-2.
  Player().accountTeams.front()->active = 2;  // two teams at position 2: the ids decide
  Open();
  EXPECT_EQ(game.TextOf("TeamSelectPopup/Text_Title"), "YOUR TEAMS (3/6)");
  ASSERT_EQ(game.FindAll("TeamRow").size(), 3U);
  EXPECT_EQ(NameIn(Row(0)), "First Friends");
  EXPECT_EQ(NameIn(Row(1)), "New Faces");
  EXPECT_EQ(NameIn(Row(2)), "");  // an empty name stays empty
  EXPECT_TRUE(game.IsShown("Button_CreateTeam"));

  // The default team is in use and cannot go; the others can.
  EXPECT_FALSE(Row(0).FindDescendant("Button_Select", Search::ActiveOnly));
  EXPECT_FALSE(Row(0).FindDescendant("Button_Delete", Search::ActiveOnly));
  EXPECT_TRUE(Row(1).FindDescendant("Button_Delete", Search::ActiveOnly));
  // The last row has nowhere to go down to; its button is kept but faded and disabled, unlike
  // Select and Delete, which are hidden.
  EXPECT_FALSE(IsEnabled(Row(2), "Button_MoveDown"));
  EXPECT_EQ(Row(2).FindDescendant("Button_MoveDown")->Get<FadeGroup>()->alpha,
            TeamSelectController::DISABLED_MOVE_ALPHA);
  game.Screenshot("team-list");
  game.Screenshot("team-list-large", {1920, 1080});
}

TEST_F(TeamList, OpenedForTheArenaOffersNoNewTeamAndNoInvalidOne) {
  AddTeam("Half a team")->ziboIds = "4,null,null";
  game.SignIn("adventurer");
  ZiboLobbyController& lobby = *Engine::Find<ZiboLobbyController>();
  int picked = 0;
  // The caller names the current team, and that team loses its Select button: team 2 is passed, so
  // the default team in row 0 can be picked while row 1 cannot.
  lobby.hooks.openTeamList({.select = {&lobby, [&picked] { ++picked; }},
                            .rename = {&lobby, [](int, const std::string&) {}},
                            .currentTeamId = "adventurer-team-2",
                            .disableInvalid = true});
  game.Settle();
  ASSERT_EQ(game.FindAll("TeamRow").size(), 3U);
  EXPECT_FALSE(game.IsShown("Button_CreateTeam"));
  EXPECT_TRUE(Row(0).FindDescendant("Button_Select", Search::ActiveOnly));
  EXPECT_FALSE(Row(1).FindDescendant("Button_Select", Search::ActiveOnly));  // the current one
  EXPECT_FALSE(Row(2).FindDescendant("Button_Select", Search::ActiveOnly));  // not valid
  PressInRow(0, "Button_Select");
  EXPECT_EQ(picked, 1);
  EXPECT_EQ(ZiboSessionHelper::GetSelectedTeam()->id, "adventurer-team-1");
}

TEST_F(TeamList, AFullListOffersNoNewTeam) {
  Player().teamLimit = 2;
  Open();
  EXPECT_EQ(game.TextOf("TeamSelectPopup/Text_Title"), "YOUR TEAMS (2/2)");
  EXPECT_FALSE(game.IsShown("Button_CreateTeam"));
}

TEST_F(TeamList, PicksAnotherTeamAsTheDefaultThoughAnotherIsPickedMeanwhile) {
  AddTeam("Third");
  Open();
  game.server.HoldReplies();
  PressInRow(1, "Button_Select");
  // Picking a team leads back to the editor, so the list has to be opened again.
  PressAndSettle("Button_ChangeTeam");
  PressInRow(2, "Button_Select");  // refused while the first is on its way, but it is the session's pick now
  EXPECT_EQ(ZiboSessionHelper::GetSelectedTeam()->id, "adventurer-team-3");
  game.server.Release();
  game.Settle();
  // The second pick moved the session's selection but sent nothing, so the released reply settles
  // the default on the first pick, team 2, and the editor shows that team's creatures.
  EXPECT_EQ(game.server.Calls("set-default-team"), 1);
  EXPECT_EQ(ZiboSessionHelper::GetAccountWallet()->accountWalletDefaultTeamId, "adventurer-team-2");
  EXPECT_EQ(Player().accountWalletDefaultTeamId, "adventurer-team-2");
  EXPECT_EQ(ZiboSessionHelper::GetCurrentEditTeam()->ziboIds, "100,101,102");
  EXPECT_EQ(game.TextOf("EditTeamPanel/Text_TeamName"), "New Faces");
}

// An unfinished team can be picked, and is then completed and saved in the editor.
TEST_F(TeamList, PicksAnUnfinishedTeamToCompleteIt) {
  AddTeam("Third")->ziboIds = "4,null,5";
  Open();
  PressInRow(2, "Button_Select");
  EXPECT_EQ(Player().accountWalletDefaultTeamId, "adventurer-team-3");
  EXPECT_EQ(game.TextOf("EditTeamPanel/Text_TeamName"), "Third");
  // The editor closes the gap on loading, 4,null,5 becoming 4,5,null, so the single roster press
  // below fills the last slot and makes the team savable.
  EXPECT_EQ(ZiboSessionHelper::GetCurrentEditTeam()->ziboIds, "4,5,null");
  PressAndSettle("RosterCard");
  PressAndSettle("Button_Confirm");
  EXPECT_EQ(game.server.Calls("update-team"), 1);
  EXPECT_TRUE(Player().CanFight(Player().accountTeams.back()));
}

TEST_F(TeamList, ARenameReachesTheCacheOnlyWithTheServersYes) {
  Open();
  game.server.Refuse("set-team-name", "Names are closed today.");
  PressInRow(1, "Button_Rename");
  game.Type("InputTextPopup/Input_Text", "Night Shift");
  PressAndSettle("InputTextPopup/Button_Ok");
  EXPECT_TRUE(game.ShowsText("Names are closed today."));
  // The cache is written after the server agrees, so a refusal leaves the old name with nothing to
  // undo.
  EXPECT_EQ(ZiboSessionHelper::GetTeamById("adventurer-team-2")->teamName, "New Faces");
  PressAndSettle("ErrorPanel/Button_Ok");

  game.server.Heal();
  PressInRow(1, "Button_Rename");
  game.Type("InputTextPopup/Input_Text", "Night Shift");
  PressAndSettle("InputTextPopup/Button_Ok");
  EXPECT_EQ(ZiboSessionHelper::GetTeamById("adventurer-team-2")->teamName, "Night Shift");
  EXPECT_EQ(NameIn(Row(1)), "Night Shift");
}

TEST_F(TeamList, MovesATeamAndDeletesAnother) {
  // A team without a name is called by its place in the list, whereas an empty name is shown as it
  // is.
  AddTeam(std::nullopt);
  Open();
  EXPECT_EQ(NameIn(Row(2)), "Team 3");
  PressInRow(2, "Button_MoveUp");
  EXPECT_TRUE(game.ShowsText("Reorder team?"));
  PressAndSettle("ConfirmationPopup/Button_Yes");
  EXPECT_EQ(NameIn(Row(1)), "Team 2");  // numbered by its new place
  EXPECT_EQ(NameIn(Row(2)), "New Faces");

  // Row 1 is the nameless team since the move; deleting it must shrink the rows, the cache and the
  // server's account alike, from 3 to 2.
  PressInRow(1, "Button_Delete");
  EXPECT_TRUE(game.ShowsText("Delete Team #2?\nZibos and equipment remain in your inventory."));
  game.Screenshot("team-list-delete");
  game.Screenshot("team-list-delete-large", {1920, 1080});
  PressAndSettle("ConfirmationPopup/Button_Yes");
  EXPECT_EQ(game.FindAll("TeamRow").size(), 2U);
  EXPECT_EQ(ZiboSessionHelper::GetTeamList().size(), 2U);
  EXPECT_EQ(Player().accountTeams.size(), 2U);
  EXPECT_EQ(game.TextOf("TeamSelectPopup/Text_Title"), "YOUR TEAMS (2/6)");
}

TEST_F(TeamList, CreatesANewTeamUnderOneKey) {
  Open();
  PressAndSettle("Button_CreateTeam");
  EXPECT_TRUE(Engine::Find<EditTeamController>()->IsCreate());
  EXPECT_TRUE(game.IsShown("Button_Cancel"));
  EXPECT_FALSE(game.IsShown("Button_ChangeTeam"));
  for (int i = 0; i < 3; ++i) game.Press("RosterCard");
  game.Settle();
  // Saving a new team takes two requests, create-team and then set-default-team. Delaying the
  // second shows that the one request key stays taken until both are done, not merely until the
  // team exists.
  game.server.Delay("set-default-team", 1);
  PressAndSettle("Button_Confirm");
  EXPECT_TRUE(Engine::Find<ZiboLobbyController>()->IsRequestActive(EditTeamController::TeamSaveRequestKey));
  game.Advance(1);
  EXPECT_EQ(game.server.Calls("create-team"), 1);
  EXPECT_EQ(game.server.Calls("set-default-team"), 1);
  const Ref<TeamSetupObj> created = ZiboSessionHelper::GetDefaultTeam();
  ASSERT_TRUE(created);
  EXPECT_NE(created->id, "adventurer-team-1");
  EXPECT_EQ(created->ziboIds, ZiboSessionHelper::GetCurrentEditTeam()->ziboIds);
  EXPECT_FALSE(Engine::Find<EditTeamController>()->IsCreate());
  EXPECT_EQ(Player().accountTeams.size(), 3U);
}

}  // namespace
}  // namespace wendle
