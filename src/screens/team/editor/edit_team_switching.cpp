/*
 * Moves the editor from one team to another: reverting the edits, opening the team popup, and
 * handling its choices to select, create or rename a team. Selecting makes the picked team the
 * default on the server before the editor shows it, while creating is local until a save. The
 * replies work with ids or records captured at the click, so a later click cannot redirect them.
 */
#include "lobby/requests/server_action.h"
#include "screens/team/editor/edit_team_controller.h"
#include "screens/team/team_list/team_select_controller.h"
#include "session/lobby_mutation_helper.h"
#include "session/zibo_session_helper.h"

namespace wendle {

// The revert team must become the current one first, because the slots are then loaded from the
// current edit team.
void EditTeamController::LoadRevertZibosAsCurrentEditZibos() {
  ZiboSessionHelper::SetCurrentEditTeam(ZiboSessionHelper::GetRevertEditTeam());
  LoadCurrentEditTeamZibos();
}

// A clean team goes straight to the popup; a dirty one asks first, and the edits are dropped when
// the player agrees.
void EditTeamController::InitiateChangeTeamPanel() {
  if (!ZiboSessionHelper::IsCurrentEditTeamDirty()) return ChangeTeam();
  AskToDiscard({this, [this] { DiscardChangesAndChangeTeam(); }});
}

void EditTeamController::DiscardChangesAndChangeTeam() {
  LoadRevertZibosAsCurrentEditZibos();
  ChangeTeam();
}

// The popup is told the id of the default team, which can differ from the team under edit, for
// example while a new one is being made.
void EditTeamController::ChangeTeam() {
  teamSelectController->DisplayTeamSelectionPopup({
      .select = {this, &EditTeamController::HandleChangeTeamSelected},
      .create = {this, &EditTeamController::HandleCreateTeamSelected},
      .rename = {this, &EditTeamController::HandleSetTeamName},
      .currentTeamId = ZiboSessionHelper::GetDefaultTeam().OrEmpty().id,
      .disableInvalid = false,
  });
}

// The reply acts on the team that was picked, whatever is picked while it is on its way.
void EditTeamController::HandleChangeTeamSelected() {
  const Ref<TeamSetupObj> team = ZiboSessionHelper::GetSelectedTeam();
  ZiboLobbyController& lobby = *ziboLobbyController;
  if (!team || lobby.IsRequestActive(TeamDefaultRequestKey)) return;
  // Leaves create mode, so that the next save updates the picked team.
  isCreate_ = false;
  ServerAction(lobby, this, TeamDefaultRequestKey, &APIHelper::setDefaultTeamResponse)
      .Call(APIHelper::SetDefaultTeam, SetTeamRequest{{ZiboSessionHelper::GetAccountWalletId(), team->id}})
      .Touches(LobbyUiScope::Team, [this, id = team->id] { FollowReloadedTeam(id); })
      .Then([this, team] {
        LobbyMutationHelper::ApplyDefaultTeamChanged(team->id);
        const Ref<TeamSetupObj> cached = ZiboSessionHelper::GetTeamById(team->id);
        // The cached record is preferred after the default has changed; the picked one serves if
        // its id is no longer listed.
        ZiboSessionHelper::SetCurrentEditTeam(cached ? cached : team);
        ziboLobbyController->RefreshUi(LobbyUiScope::Team);
        LoadDefaultZibosAsCurrentEditZibos();
      })
      .Run();
}

// Starts a blank team without any request. Each of the six texts holds three comma-separated
// entries, one for each slot, and "null" stands for an empty slot. The flag makes the next save a
// create.
void EditTeamController::HandleCreateTeamSelected() {
  isCreate_ = true;
  auto team = MakeRef<TeamSetupObj>();
  for (auto text : {&TeamSetupObj::ziboIds, &TeamSetupObj::primalCoreIds, &TeamSetupObj::metaIds,
                    &TeamSetupObj::manaCoreIds, &TeamSetupObj::configs, &TeamSetupObj::skills}) {
    (*team).*text = "null,null,null";
  }
  ZiboSessionHelper::SetCurrentEditTeam(team);
  LoadCurrentEditTeamZibos();
}

// The new name reaches the cache with the server's yes only.
void EditTeamController::HandleSetTeamName(int row, const std::string& name) {
  // The row counts in the sorted order, so the list must be sorted here in the same way before it
  // is indexed.
  const auto teams = TeamSelectController::SortedTeams(ZiboSessionHelper::GetTeamList());
  if (row < 0 || row >= static_cast<int>(teams.size()) || !teams[static_cast<std::size_t>(row)]) return;
  // The id is kept instead of the row, which may mean another team once the reply arrives.
  const std::string teamId = teams[static_cast<std::size_t>(row)]->id;
  ZiboLobbyController& lobby = *ziboLobbyController;
  if (lobby.IsRequestActive(TeamNameRequestKey)) return;
  ServerAction(lobby, this, TeamNameRequestKey, &APIHelper::setTeamNameResponse)
      .WithoutClick()
      .Call(APIHelper::SetTeamName, SetTeamNameRequest{{ZiboSessionHelper::GetAccountWalletId(), teamId, name}})
      .Touches(LobbyUiScope::Team, [this, teamId] { FollowReloadedTeam(teamId); })
      .Then([this, teamId, name] {
        // The record is looked up again at the reply; if the team is gone by then, nothing is
        // renamed.
        const Ref<TeamSetupObj> cached = ZiboSessionHelper::GetTeamById(teamId);
        if (!cached) return;
        // The name is set on a copy, so that holders of the old record do not see it change under
        // them.
        auto renamed = MakeRef<TeamSetupObj>(*cached);
        renamed->teamName = name;
        ZiboSessionHelper::SetUpdatedTeam(renamed);
        LobbyMutationHelper::ApplyTeamUpdated(renamed);
        if (ZiboSessionHelper::GetCurrentEditTeam().OrEmpty().id == teamId) {
          ZiboSessionHelper::SetCurrentEditTeam(renamed);
          ShowTeamName();
        }
        // Opens the popup again, now with the renamed team in the list.
        ChangeTeam();
      })
      .Refresh(LobbyUiScope::Team)
      .Run();
}

}  // namespace wendle
