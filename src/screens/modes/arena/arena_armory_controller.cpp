/*
 * Draws the arena's defence team from the session and sends a change of team or of a team's name
 * to the server. InitializeArenaArmory reads the team's zibos into ziboList_, from which both the
 * figures and the team details are drawn. ChangeTeam opens the lobby's team list with two
 * callbacks, each of which sends a ServerAction that updates the cached records in its Then step
 * and refreshes the Team scope. The list reports a renamed team by row, so it has to show its
 * teams in the order of TeamsInListOrder.
 */
#include "screens/modes/arena/arena_armory_controller.h"

#include <algorithm>

#include "api/api_helper.h"
#include "base/format.h"
#include "engine/ui/label.h"
#include "figure/zibo_mixer_controller.h"
#include "lobby/requests/server_action.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/modes/button_group.h"
#include "session/lobby_mutation_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/cards/team_stats.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

// A missing team counts as invalid, so callers need no null test of their own.
bool IsValid(const Ref<TeamSetupObj>& team) { return team && team->isValid; }

}  // namespace

std::vector<Ref<TeamSetupObj>> TeamsInListOrder() {
  std::vector<Ref<TeamSetupObj>> teams = ZiboSessionHelper::GetTeamList();
  // Null entries go first, because the comparison below reads both of its teams unchecked.
  std::erase(teams, nullptr);
  std::ranges::stable_sort(teams, [](const auto& a, const auto& b) {
    // The id breaks ties between equal positions: (2, "b"), (1, "c"), (2, "a") come out as c, a,
    // b.
    return a->active != b->active ? a->active < b->active : a->id < b->id;
  });
  return teams;
}

void ArenaArmoryController::DisplayArenaArmory() {
  PlayClick();
  closeReturn.Opening(*arenaArmoryRoot);
  InitializeArenaArmory();
  LobbyUiTransitionUtility::Show(arenaArmoryRoot);
}

// The window's close button ends here and reports to closeReturn. Hide() calls
// closeReturn.Forget() and then HideArenaArmory directly, so it does not pass through Closed().
void ArenaArmoryController::CloseArenaArmory() {
  HideArenaArmory();
  closeReturn.Closed();
}

void ArenaArmoryController::HideArenaArmory() {
  PlayClick();
  LobbyUiTransitionUtility::Hide(arenaArmoryRoot);
}

void ArenaArmoryController::InitializeArenaArmory() {
  ziboList_ = ZiboSessionHelper::GetArenaDefTeamZibos();
  for (std::size_t slot = 0; slot < TEAM_SIZE; ++slot) {
    // A slot past the end of the list or with a null entry is switched off, so no figure of an
    // earlier team stays behind: with two zibos, slots 0 and 1 show and slot 2 does not.
    const bool filled = slot < ziboList_.size() && ziboList_[slot];
    ziboMixers[slot]->GetNode().SetActive(filled);
    if (filled) ziboMixers[slot]->Show(ziboList_[slot]);
  }
  const Ref<TeamSetupObj> defence = ZiboSessionHelper::GetArenaDefTeam();
  // Only an absent name is replaced, by the team's position, such as "Team 2" for an `active` of
  // 2. A name that is set but empty is shown as it is.
  teamName->SetLiteralText(defence ? defence->teamName.value_or("Team " + FormatNumber(defence->active))
                                   : "No defence team");
  // ChangeTeam calls this hook unchecked, so the button shows only while the hook is set.
  changeTeamButton->SetActive(static_cast<bool>(ziboLobbyController->hooks.openTeamList));
  RefreshTeam();
  RefreshSparButton();
}

void ArenaArmoryController::Refresh() {
  InitializeArenaArmory();
  ziboLobbyController->hooks.refreshTeamList();
}

void ArenaArmoryController::RefreshTeam() { teamDetailsController->PopulateTeamDetails(ziboList_); }

void ArenaArmoryController::RefreshSparButton() {
  // Practice needs both sides: the button is enabled only when the default team and the defence
  // team are both valid.
  SetButtonGroupEnabled(*sparButtonGroup,
                        IsValid(ZiboSessionHelper::GetDefaultTeam()) && IsValid(ZiboSessionHelper::GetArenaDefTeam()));
}

void ArenaArmoryController::ChangeTeam() {
  const Ref<TeamSetupObj> defence = ZiboSessionHelper::GetArenaDefTeam();
  ziboLobbyController->hooks.openTeamList(
      {.select = {this, [this] { HandleChangeTeamSelected(); }},
       .rename = {this, [this](int row, const std::string& name) { HandleSetTeamName(row, name); }},
       .currentTeamId = defence ? defence->id : "",
       .disableInvalid = true});
}

// The chosen team is named when the request is sent, so that a second pick cannot change what the reply sets.
void ArenaArmoryController::HandleChangeTeamSelected() {
  const Ref<TeamSetupObj> chosen = ZiboSessionHelper::GetSelectedTeam();
  // With nothing selected in the session, no request is sent.
  if (!chosen) return;
  const std::string teamId = chosen->id;
  ServerAction(*ziboLobbyController, this, ArenaArmoryDefTeamRequestKey, &APIHelper::setArenaDefTeamResponse)
      .WithoutClick()
      .Call(APIHelper::SetArenaDefTeam,
            SetTeamRequest{{.accountWalletId = ZiboSessionHelper::GetAccountWalletId(), .teamSetupId = teamId}})
      // The defence team is named in the account's arena profile.
      .Touches(LobbyUiScope::Team)
      .Then([teamId] {
        // The wallet is fetched when the reply is handled, not captured with the request, so the
        // id lands in the record cached by then. Without a wallet or an arena profile nothing is
        // set.
        const Ref<AccountWalletObj> wallet = ZiboSessionHelper::GetAccountWallet();
        if (wallet && wallet->ArenaProfile) wallet->ArenaProfile->arenaProfileDefTeamId = teamId;
      })
      .Refresh(LobbyUiScope::Team)
      .Run();
}

// The new name reaches the cache with the server's yes only, on a copy of the team as it stands then.
void ArenaArmoryController::HandleSetTeamName(int teamIndex, const std::string& name) {
  const std::vector<Ref<TeamSetupObj>> teams = TeamsInListOrder();
  if (teamIndex < 0 || teamIndex >= static_cast<int>(teams.size())) return;
  // The row becomes an id before the request goes out, so a later change in the order of the teams
  // cannot turn the rename on another one.
  const std::string teamId = teams[static_cast<std::size_t>(teamIndex)]->id;
  ServerAction(*ziboLobbyController, this, ArenaArmoryTeamNameRequestKey, &APIHelper::setTeamNameResponse)
      .WithoutClick()
      .Call(APIHelper::SetTeamName,
            SetTeamNameRequest{
                {.accountWalletId = ZiboSessionHelper::GetAccountWalletId(), .teamSetupId = teamId, .teamName = name}})
      .Touches(LobbyUiScope::Team)
      .Then([teamId, name] {
        if (const Ref<TeamSetupObj> cached = ZiboSessionHelper::GetTeamById(teamId)) {
          // Anyone still holding the old Ref keeps an unchanged record, since only the copy gets
          // the new name.
          auto renamed = MakeRef<TeamSetupObj>(*cached);
          renamed->teamName = name;
          ZiboSessionHelper::SetUpdatedTeam(renamed);
          LobbyMutationHelper::ApplyTeamUpdated(renamed);
        }
      })
      .Show([this] { ChangeTeam(); })
      .Refresh(LobbyUiScope::Team)
      .Run();
}

}  // namespace wendle
