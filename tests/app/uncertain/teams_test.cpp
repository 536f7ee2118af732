/*
 * Puts making, deleting, choosing, renaming and reordering a team through the shared fault test,
 * comparing the team part of the account. The presses pick rows by position, counted from 0, so
 * they depend on how many teams the server holds at the sign in: two, or three after AddATeam.
 */
#include "uncertain_outcome.h"

#include "base/text.h"
#include "screens/team/editor/edit_team_controller.h"
#include "session/zibo_session_helper.h"

namespace wendle::uncertain {
namespace {

// A third team, which may be deleted.
void AddATeam(TestServer& server) {
  devserver::Account& account = server.Account("adventurer");
  // A new object copied from the last team: the fields not set below keep valid values, and the
  // team it came from stays unchanged.
  auto team = MakeRef<TeamSetupObj>(*account.accountTeams.back());
  team->id = "adventurer-team-3";
  team->ziboIds = "4,5,100";
  // Counted before the push, so with two teams the new one gets number 2 + 1 = 3.
  team->active = static_cast<int>(account.accountTeams.size()) + 1;
  account.accountTeams.push_back(team);
}

void OpenTeamList(Game& game) {
  PressAndSettle(game, "Button_Team");
  // Lets the editor's input lock run out, so that the next press is taken.
  game.Advance(EditTeamController::INPUT_LOCK_SECONDS);
  PressAndSettle(game, "Button_ChangeTeam");
}

// A new team is made once, is known by the server's number, and is on show by its name once made.
void ExpectOneNewTeam(Game& game) {
  // Two teams mean that no try was applied, three that one was; a fourth would mean that a retry
  // made the team again.
  const std::size_t teams = game.server.Account("adventurer").accountTeams.size();
  EXPECT_LE(teams, 3U);
  // This walks the client's own list, so a team still held with number 0 fails even when the
  // server's count is right.
  for (const Ref<TeamSetupObj>& team : ZiboSessionHelper::GetTeamList()) EXPECT_NE(team->active, 0) << team->id;
  if (teams == 3) {
    EXPECT_TRUE(game.ShowsText("Team 3")) << Join(game.ShownTexts(), " | ");
  }
}

const std::vector<Change>& TeamChanges() {
  static const std::vector<Change> changes = {
      {"create-team", "adventurer", Scope::Team, Nothing,
       [](Game& game) {
         PressAndSettle(game, "Button_Team");
         game.Advance(EditTeamController::INPUT_LOCK_SECONDS);
         PressAndSettle(game, "Button_ChangeTeam");
         PressAndSettle(game, "Button_CreateTeam");
         for (int i = 0; i < 3; ++i) game.Press("RosterCard");
         game.Settle();
       },
       [](Game& game) { game.Press("Button_Confirm"); }, true, ExpectOneNewTeam},
      {"delete-team",
       "adventurer",
       Scope::Team,
       AddATeam,
       OpenTeamList,
       [](Game& game) {
         // Row 2 is the team that AddATeam put last. The button is found through its row, since
         // each row has one of the same name.
         game.Press(*game.FindAll("TeamRow").at(2)->FindDescendant("Button_Delete"));
         game.Settle();
         game.Press("ConfirmationPopup/Button_Yes");
       },
       false,
       {},
       {},
       "TeamSelectPopup"},
      {"set-default-team",
       "adventurer",
       Scope::Team,
       Nothing,
       OpenTeamList,
       [](Game& game) { game.Press(*game.FindAll("TeamRow").at(1)->FindDescendant("Button_Select")); },
       false,
       {},
       {},
       "EditTeamPanel"},
      {"set-team-name",
       "adventurer",
       Scope::Team,
       Nothing,
       OpenTeamList,
       [](Game& game) {
         game.Press(*game.FindAll("TeamRow").at(1)->FindDescendant("Button_Rename"));
         game.Settle();
         game.Type("InputTextPopup/Input_Text", "Night Shift");
         game.Press("InputTextPopup/Button_Ok");
       },
       false,
       {},
       {},
       "TeamSelectPopup"},
      {"reorder-team",
       "adventurer",
       Scope::Team,
       AddATeam,
       OpenTeamList,
       [](Game& game) {
         // Moves the added third team up past the second.
         game.Press(*game.FindAll("TeamRow").at(2)->FindDescendant("Button_MoveUp"));
         game.Settle();
         game.Press("ConfirmationPopup/Button_Yes");
       },
       false,
       {},
       {},
       "TeamSelectPopup"},
  };
  return changes;
}

}  // namespace

WENDLE_UNCERTAIN_OUTCOMES(Teams, TeamChanges);

}  // namespace wendle::uncertain
