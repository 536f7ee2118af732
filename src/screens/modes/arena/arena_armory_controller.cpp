#include "screens/modes/arena/arena_armory_controller.h"

#include <algorithm>

#include "api/api_helper.h"
#include "base/format.h"
#include "engine/ui/label.h"
#include "figure/zibo_mixer_controller.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/modes/button_group.h"
#include "session/lobby_mutation_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/cards/team_stats.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

bool IsValid(const Ref<TeamSetupObj>& team) { return team && team->isValid; }

}  // namespace

std::vector<Ref<TeamSetupObj>> TeamsInListOrder() {
  std::vector<Ref<TeamSetupObj>> teams = ZiboSessionHelper::GetTeamList();
  std::erase(teams, nullptr);
  std::ranges::stable_sort(teams, [](const auto& a, const auto& b) {
    return a->active != b->active ? a->active < b->active : a->id < b->id;
  });
  return teams;
}

void ArenaArmoryController::DisplayArenaArmory() {
  PlayClick();
  InitializeArenaArmory();
  LobbyUiTransitionUtility::Show(arenaArmoryRoot);
}

void ArenaArmoryController::HideArenaArmory() {
  PlayClick();
  LobbyUiTransitionUtility::Hide(arenaArmoryRoot);
}

void ArenaArmoryController::InitializeArenaArmory() {
  ziboList_ = ZiboSessionHelper::GetArenaDefTeamZibos();
  for (std::size_t slot = 0; slot < TEAM_SIZE; ++slot) {
    const bool filled = slot < ziboList_.size() && ziboList_[slot];
    ziboMixers[slot]->GetNode().SetActive(filled);
    if (filled) ziboMixers[slot]->Show(ziboList_[slot]);
  }
  const Ref<TeamSetupObj> defence = ZiboSessionHelper::GetArenaDefTeam();
  teamName->SetLiteralText(defence ? defence->teamName.value_or("Team " + FormatNumber(defence->active))
                                   : "No defence team");
  changeTeamButton->SetActive(static_cast<bool>(ziboLobbyController->hooks.openTeamList));
  RefreshTeam();
  RefreshSparButton();
}

void ArenaArmoryController::RefreshTeam() { teamDetailsController->PopulateTeamDetails(ziboList_); }

void ArenaArmoryController::RefreshSparButton() {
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
  if (!chosen) return;
  if (!ziboLobbyController->TryBeginInlineRequest(ArenaArmoryDefTeamRequestKey, nullptr)) return;
  const std::string teamId = chosen->id;
  APIHelper::SetArenaDefTeam({{.accountWalletId = ZiboSessionHelper::GetAccountWalletId(), .teamSetupId = teamId}},
                             {this, [this, teamId] { CheckSetArenaDefTeamAndSetArenaDefTeam(teamId); }});
}

void ArenaArmoryController::CheckSetArenaDefTeamAndSetArenaDefTeam(const std::string& teamId) {
  const Ref<GenericResponse> reply = APIHelper::Instance().setArenaDefTeamResponse;
  const bool success = reply && reply->IsSuccess();
  if (success) {
    const Ref<AccountWalletObj> wallet = ZiboSessionHelper::GetAccountWallet();
    if (wallet && wallet->ArenaProfile) wallet->ArenaProfile->arenaProfileDefTeamId = teamId;
    ziboLobbyController->RefreshUi(LobbyUiScope::Team);
  }
  ziboLobbyController->EndRequest(ArenaArmoryDefTeamRequestKey, success);
  if (!success) ziboLobbyController->DisplayErrorPanel(reply ? reply->resultMessage : "");
}

// The new name reaches the cache with the server's yes only, on a copy of the team as it stands then.
void ArenaArmoryController::HandleSetTeamName(int teamIndex, const std::string& name) {
  const std::vector<Ref<TeamSetupObj>> teams = TeamsInListOrder();
  if (teamIndex < 0 || teamIndex >= static_cast<int>(teams.size())) return;
  const std::string teamId = teams[static_cast<std::size_t>(teamIndex)]->id;
  if (!ziboLobbyController->TryBeginInlineRequest(ArenaArmoryTeamNameRequestKey, nullptr)) return;
  APIHelper::SetTeamName(
      {{.accountWalletId = ZiboSessionHelper::GetAccountWalletId(), .teamSetupId = teamId, .teamName = name}},
      {this, [this, teamId, name] { CheckSetTeamNameAndReload(teamId, name); }});
}

void ArenaArmoryController::CheckSetTeamNameAndReload(const std::string& teamId, const std::string& name) {
  const Ref<GenericResponse> reply = APIHelper::Instance().setTeamNameResponse;
  const bool success = reply && reply->IsSuccess();
  if (success) {
    if (const Ref<TeamSetupObj> cached = ZiboSessionHelper::GetTeamById(teamId)) {
      auto renamed = MakeRef<TeamSetupObj>(*cached);
      renamed->teamName = name;
      ZiboSessionHelper::SetUpdatedTeam(renamed);
      LobbyMutationHelper::ApplyTeamUpdated(renamed);
    }
    ChangeTeam();
    ziboLobbyController->RefreshUi(LobbyUiScope::Team);
  }
  ziboLobbyController->EndRequest(ArenaArmoryTeamNameRequestKey, success);
  if (!success) ziboLobbyController->DisplayErrorPanel(reply ? reply->resultMessage : "");
}

}  // namespace wendle
