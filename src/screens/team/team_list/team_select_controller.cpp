/*
 * Runs the team list popup: it sorts the session's teams, builds a row for each and carries out
 * what the rows ask for. Rows refer to teams by their index in teamList_, which every rebuild
 * replaces along with the rows. Picking, creating and renaming go to the callbacks in opening_,
 * while moving and deleting are sent to the server from here. A successful reply is first applied
 * to the session through LobbyMutationHelper, and then the lobby's team UI is refreshed. The
 * Can... rules serve both to set the buttons and to check a request again before it is carried
 * out.
 */
#include "screens/team/team_list/team_select_controller.h"

#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "lobby/requests/server_action.h"
#include "screens/team/team_list/team_select_node_controller.h"
#include "session/lobby_mutation_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/popups/error_popup.h"
#include "widgets/popups/input_text_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr int SMALLEST_MOVE_LIMIT = 4;
constexpr int DEFAULT_MOVE_LIMIT = 3;

// The account's plain limit, used for the title and for the New Team button. Moves use
// ResolveTeamLimit, which has a lower bound.
int TeamLimit() { return ZiboSessionHelper::GetAccountWallet().OrEmpty().teamLimit; }

}  // namespace

// Two absent teams compare as equal (false both ways), which the strict ordering needed by the
// sort requires. With position 1 for "b" and position 2 for "a", "b" comes first; the id counts
// only when positions are equal.
bool TeamSelectController::CompareTeamOrder(const Ref<TeamSetupObj>& a, const Ref<TeamSetupObj>& b) {
  if (!a || !b) return a && !b;
  if (a->active != b->active) return a->active < b->active;
  return a->id < b->id;
}

std::vector<Ref<TeamSetupObj>> TeamSelectController::SortedTeams(std::vector<Ref<TeamSetupObj>> teams) {
  std::ranges::stable_sort(teams, &TeamSelectController::CompareTeamOrder);
  return teams;
}

int TeamSelectController::ResolveTeamLimit() {
  const Ref<AccountWalletObj> account = ZiboSessionHelper::GetAccountWallet();
  // A limit of 2 gives 3, a limit of 4 stays 4.
  if (!account || account->teamLimit < SMALLEST_MOVE_LIMIT) return DEFAULT_MOVE_LIMIT;
  return account->teamLimit;
}

std::string TeamSelectController::DisplayName(const TeamSetupObj& team) {
  // Only an absent name is replaced here; an empty one is returned as it is. The rename and delete
  // dialogs replace both.
  return team.teamName ? *team.teamName : "Team " + FormatNumber(team.active);
}

// Building.

void TeamSelectController::DisplayTeamSelectionPopup(TeamListOpening opening) {
  // Must be stored before Rebuild, which reads the current team, the invalid rule and the create
  // callback from it. It stays set afterwards, so a later Refresh rebuilds with the same options.
  opening_ = std::move(opening);
  Rebuild();
  DisplayTeamSelect();
  scrollView->ScrollToStart();
}

// rows_ holds plain pointers to nodes destroyed here, so the two must be emptied together.
void TeamSelectController::RemoveAllNodes() {
  scrollView->Content().DestroyChildren();
  rows_.clear();
}

void TeamSelectController::Rebuild() {
  RemoveAllNodes();
  teamList_ = SortedTeams(ZiboSessionHelper::GetTeamList());
  teamSelectTitle->SetText(Format("YOUR TEAMS ({0}/{1})", teamList_.size(), TeamLimit()));
  Node& content = scrollView->Content();
  for (std::size_t i = 0; i < teamList_.size(); ++i) {
    const Ref<TeamSetupObj>& team = teamList_[i];
    // An absent team gets no row but keeps its place in teamList_. The row is therefore given i
    // and not its position in rows_, so that its index still finds the right team.
    if (!team) continue;
    TeamSelectNodeController& row = content.Spawn(BuildTeamSelectNode);
    // With no current team id, no row is marked, not even a team whose own id is empty.
    row.SetTeam(*this, team, static_cast<int>(i), !opening_.currentTeamId.empty() && team->id == opening_.currentTeamId,
                opening_.disableInvalid);
    rows_.push_back(&row);
  }
  // The button needs both an opener that can create teams and free room: with a limit of 5 it
  // shows at 4 teams and is gone at 5.
  if (opening_.create && static_cast<int>(teamList_.size()) < TeamLimit()) {
    AddTextButton(content, "Button_CreateTeam", "New Team", Tone::Main, HANDLER(*this, CreateTeam), "Icons/Plus")
        .Width(420);
  }
}

void TeamSelectController::Refresh() {
  // A hidden popup can skip this, because opening it rebuilds the list anyway.
  if (teamSelectRoot->IsActiveInHierarchy()) Rebuild();
}

void TeamSelectController::DisplayTeamSelect() {
  PlayClick();
  teamSelectRoot->SetActive(true);
}

void TeamSelectController::HideTeamSelect() { teamSelectRoot->SetActive(false); }

void TeamSelectController::CloseTeamSelect() {
  PlayClick();
  HideTeamSelect();
}

// Rules.

Ref<TeamSetupObj> TeamSelectController::GetAdjacentTeam(const Ref<TeamSetupObj>& team, int direction) const {
  // Looks for the team whose position number is exactly `direction` away, not for the next row.
  // With teams at 1 and 3, moving 3 up looks for 2, finds none and returns null. Moving 1 up gives
  // target 0 and is refused as well.
  if (!team || direction == 0 || team->active <= 0) return nullptr;
  // Saturating, so a position at the edge of the int range cannot overflow.
  const int target = SaturatingAdd(team->active, direction);
  if (target <= 0 || target > ResolveTeamLimit()) return nullptr;
  for (const Ref<TeamSetupObj>& other : teamList_) {
    if (other && other->active == target && other->id != team->id) return other;
  }
  return nullptr;
}

bool TeamSelectController::CanReorderTeam(int row, int direction) const {
  if (row < 0 || row >= static_cast<int>(teamList_.size())) return false;
  return GetAdjacentTeam(teamList_[static_cast<std::size_t>(row)], direction) != nullptr;
}

// The last remaining team, the account's default team and the arena's two teams cannot be deleted.
// Without an account these roles cannot be checked, so the answer is no.
bool TeamSelectController::CanDeleteTeam(int row) const {
  if (teamList_.size() <= 1 || row < 0 || row >= static_cast<int>(teamList_.size())) return false;
  const Ref<TeamSetupObj>& team = teamList_[static_cast<std::size_t>(row)];
  const Ref<AccountWalletObj> account = ZiboSessionHelper::GetAccountWallet();
  if (!team || team->id.empty() || team->active <= 0 || !account) return false;
  if (team->id == account->accountWalletDefaultTeamId) return false;
  if (const Ref<ArenaProfileObj>& arena = account->ArenaProfile) {
    if (team->id == arena->arenaProfileOffTeamId || team->id == arena->arenaProfileDefTeamId) return false;
  }
  return true;
}

// What the rows ask for.

void TeamSelectController::SelectTeam(int row) {
  if (row < 0 || row >= static_cast<int>(teamList_.size())) return;
  PlayClick();
  // The session's selection is set before the opener is called, so its callback already finds the
  // new team there.
  ZiboSessionHelper::SetSelectedTeam(teamList_[static_cast<std::size_t>(row)]);
  HideTeamSelect();
  opening_.select();
}

void TeamSelectController::CreateTeam() {
  PlayClick();
  // A null selection stands for a new team and replaces whatever was selected before the opener's
  // create runs.
  ZiboSessionHelper::SetSelectedTeam(nullptr);
  HideTeamSelect();
  opening_.create();
}

void TeamSelectController::UpdateTeamName(int row) {
  if (row < 0 || row >= static_cast<int>(teamList_.size()) || !teamList_[static_cast<std::size_t>(row)]) return;
  PlayClick();
  const TeamSetupObj& team = *teamList_[static_cast<std::size_t>(row)];
  const std::string shown = team.teamName.value_or("").empty() ? "Team " + FormatNumber(team.active) : *team.teamName;
  // The callback gets its own copy of rename, so it does not depend on opening_ while the input is
  // open.
  const auto rename = opening_.rename;
  lobby->inputTextController->GetInputText(shown,
                                           {this, [rename, row](const std::string& name) { rename(row, name); }});
}

void TeamSelectController::ReorderTeam(int row, int direction) {
  // This check also guarantees that GetAdjacentTeam below returns a team, whose id
  // SubmitReorderTeam reads without a null check.
  if (!CanReorderTeam(row, direction)) return;
  const Ref<TeamSetupObj> team = teamList_[static_cast<std::size_t>(row)];
  SubmitReorderTeam(team, GetAdjacentTeam(team, direction));
}

void TeamSelectController::SubmitReorderTeam(Ref<TeamSetupObj> team, Ref<TeamSetupObj> swapTeam) {
  const ReorderTeamRequest request{{ZiboSessionHelper::GetAccountWalletId(), team->id, swapTeam->id}};
  ServerAction(*lobby, this, TeamReorderRequestKey, &APIHelper::reorderTeamResponse)
      .Confirm("Reorder team?")
      .Call(APIHelper::ReorderTeam, request)
      .Touches(LobbyUiScope::Team)
      .CloseKey()
      .Then([this](const ReorderTeamResponse& reply) {
        const ReorderTeamResponseData& data = reply.data.OrEmpty();
        // The reply must carry both teams, since a swap changes two positions and applying one
        // alone would leave two teams on the same number.
        if (!data.teamSetup || !data.swapTeamSetup) {
          return DisplayTeamError(FailureMessage(reply, "Reorder team failed"));
        }
        LobbyMutationHelper::ApplyTeamReordered(data.teamSetup, data.swapTeamSetup);
        lobby->RefreshUi(LobbyUiScope::Team);
      })
      .Run();
}

void TeamSelectController::DeleteTeam(int row) {
  if (!CanDeleteTeam(row)) return;
  // Holds the team itself rather than the row, because the list may be rebuilt before the player
  // confirms and the index could then mean another team.
  const Ref<TeamSetupObj> team = teamList_[static_cast<std::size_t>(row)];
  const std::string name =
      team->teamName.value_or("").empty() ? "Team #" + FormatNumber(team->active) : *team->teamName;
  // The name is the player's own text, so it is not read as a format.
  lobby->confirmationController->GetConfirmation("Delete " + name + "?\nZibos and equipment remain in your inventory.",
                                                 {this, [this, team] { SubmitDeleteTeam(team); }});
}

void TeamSelectController::SubmitDeleteTeam(Ref<TeamSetupObj> team) {
  // The account is checked again because it may have gone while the confirmation was open.
  if (!ZiboSessionHelper::GetAccountWallet()) return DisplayTeamError("Invalid account");
  const DeleteTeamRequest request{{ZiboSessionHelper::GetAccountWalletId(), team->id}};
  ServerAction(*lobby, this, TeamDeleteRequestKey, &APIHelper::deleteTeamResponse)
      .WithoutClick()
      .Call(APIHelper::DeleteTeam, request)
      .Touches(LobbyUiScope::Team)
      .CloseKey()
      .Then([this, teamId = team->id](const DeleteTeamResponse& reply) {
        if (!LobbyMutationHelper::TryApplyTeamDeleted(APIHelper::Instance().deleteTeamResponse, teamId)) {
          return DisplayTeamError(FailureMessage(reply, "Delete team failed"));
        }
        lobby->RefreshUi(LobbyUiScope::Team);
      })
      .Run();
}

void TeamSelectController::DisplayTeamError(std::string_view message) const { lobby->DisplayErrorPanel(message); }

}  // namespace wendle
