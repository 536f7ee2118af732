/*
 * Saves the team under edit, either as an update of a known team or as a create followed by a
 * second request that makes the new team the default. All of these requests run under
 * TeamSaveRequestKey, so a save is refused while one of them is on its way. The replies are merged
 * into a new record, put into the session's cache, and then read back into the three slots. Where
 * the account was reloaded instead, the Touches callbacks find the team in the reloaded list by
 * its id.
 */
#include <algorithm>

#include "lobby/requests/server_action.h"
#include "screens/team/editor/edit_team_controller.h"
#include "screens/team/editor/saved_team.h"
#include "session/lobby_mutation_helper.h"
#include "session/zibo_session_helper.h"

namespace wendle {
namespace {

using Scope = LobbyUiScope;

// Team, quests, items, forges and the market all show what a team wears.
constexpr Scope SAVED_SCOPES = Scope::Team | Scope::Quests | Scope::Items | Scope::Forge | Scope::Marketplace;

// Builds one busy target for the whole save: the confirm button shows the dots, and the revert and
// back buttons are disabled with it. A root without a Control is skipped, and an empty handle from
// Prepare is passed on as it is.
Handle<InlineBusyTarget> PrepareConfirmBusy(Node& confirmRoot, Node& revertRoot, Node& backRoot) {
  Handle<InlineBusyTarget> busy = LobbyBusyButtonUtility::Prepare(confirmRoot, "...");
  if (!busy) return busy;
  for (Node* root : {&revertRoot, &backRoot}) {
    Handle<Control> control(root->FindInChildren<Control>());
    if (!control) continue;
    // A control that Prepare has already listed is not added twice.
    const bool listed =
        std::ranges::any_of(busy->disableWhileBusy, [&](const auto& known) { return known == control; });
    if (!listed) busy->disableWhileBusy.push_back(control);
  }
  // The idle state is captured after the list is full, so that the two added controls are part of
  // it.
  busy->CaptureCurrentIdleState(true, true, true);
  return busy;
}

}  // namespace

void EditTeamController::SaveCurrentEditTeam() {
  ZiboLobbyController& lobby = *ziboLobbyController;
  if (lobby.IsRequestActive(TeamSaveRequestKey)) return;
  const Handle<InlineBusyTarget> busy = PrepareConfirmBusy(*confirmButtonRoot, *revertButtonRoot, *backButtonRoot);
  // The slots are merged before the team is read, because the requests below are built from its
  // texts.
  MergeZibosIntoCurrentEditTeam();
  const Ref<TeamSetupObj> team = ZiboSessionHelper::GetCurrentEditTeam();
  if (!team) return;
  const std::string accountId = ZiboSessionHelper::GetAccountWalletId();

  // An update sends the team's id along with its texts; a create has no id to send.
  if (!isCreate_) {
    const UpdateTeamRequest request{{accountId, team->id, team->ziboIds, team->primalCoreIds, team->metaIds,
                                     team->manaCoreIds, team->configs, team->skills}};
    ServerAction(lobby, this, TeamSaveRequestKey, &APIHelper::updateTeamResponse)
        .Busy(busy)
        .Call(APIHelper::UpdateTeam, request)
        .Touches(SAVED_SCOPES, [this, id = team->id] { FollowReloadedTeam(id); })
        .Then([this, previousId = team->id](const GenericTeamResponse& reply) {
          CheckUpdateResultAndReload(previousId, reply);
        })
        .Refresh(SAVED_SCOPES)
        .Run();
    return;
  }

  // Once made, the new team becomes the default; the lobby refreshes after that second reply only.
  const auto created = std::make_shared<Ref<TeamSetupObj>>();
  const CreateTeamRequest request{
      {accountId, team->ziboIds, team->primalCoreIds, team->metaIds, team->manaCoreIds, team->configs, team->skills}};
  // The ids listed before the create. If the list is reloaded, the team whose id is not among them
  // is the new one: with a and b known and a, b and c reloaded, it is c.
  std::vector<std::string> knownIds;
  for (const Ref<TeamSetupObj>& held : ZiboSessionHelper::GetTeamList()) knownIds.push_back(held.OrEmpty().id);
  ServerAction(lobby, this, TeamSaveRequestKey, &APIHelper::createTeamResponse)
      .Busy(busy)
      .Call(APIHelper::CreateTeam, request)
      .Touches(SAVED_SCOPES, [this, knownIds] { MakeReloadedTeamDefault(knownIds); })
      .RequireData()
      .Then([this, created](const GenericTeamResponse& reply) {
        *created = BuildSavedTeamSetup(ZiboSessionHelper::GetCurrentEditTeam(), reply.data);
        // The new team enters the cache before the default is changed, so it is listed even if the
        // second request fails.
        LobbyMutationHelper::ApplyTeamUpdated(*created);
        isCreate_ = false;
      })
      .CloseKey()
      .Then([this, created, busy] { MakeCreatedTeamDefault(*created, busy); })
      .Run();
}

// The cache gets the merged team together with the id it was sent under, since the reply's id wins
// in the merge and may differ. The merged record then becomes the edited team before the slots are
// loaded from the session.
void EditTeamController::CheckUpdateResultAndReload(const std::string& previousId, const GenericTeamResponse& reply) {
  const Ref<TeamSetupObj> saved = BuildSavedTeamSetup(ZiboSessionHelper::GetCurrentEditTeam(), reply.data);
  LobbyMutationHelper::ApplyTeamUpdated(saved, previousId);
  ZiboSessionHelper::SetCurrentEditTeam(saved);
  LoadDefaultZibosAsCurrentEditZibos();
}

// The second request of a create. On a failure the new team stays listed, without being the default.
void EditTeamController::MakeCreatedTeamDefault(const Ref<TeamSetupObj>& created, Handle<InlineBusyTarget> busy) {
  if (!created) return;
  // Used on success and on failure alike: the create has already changed the team list, so the
  // screens must be redrawn either way.
  const auto refresh = [this] { ziboLobbyController->RefreshUi(SAVED_SCOPES); };
  ServerAction(*ziboLobbyController, this, TeamSaveRequestKey, &APIHelper::setDefaultTeamResponse)
      .WithoutClick()
      .Busy(std::move(busy))
      .Call(APIHelper::SetDefaultTeam, SetTeamRequest{{ZiboSessionHelper::GetAccountWalletId(), created->id}})
      .Touches(SAVED_SCOPES, [this, id = created->id] { FollowReloadedTeam(id); })
      .Then([this, created] {
        LobbyMutationHelper::ApplyDefaultTeamChanged(created->id);
        ZiboSessionHelper::SetCurrentEditTeam(created);
        LoadDefaultZibosAsCurrentEditZibos();
      })
      .Then(refresh)
      .OnFailure(refresh)
      .Run();
}

// Points the editor at the reloaded record with this id. If the id is not listed, the current edit
// team stays, but the slots and the name are still drawn again.
void EditTeamController::FollowReloadedTeam(const std::string& teamId) {
  if (const Ref<TeamSetupObj> reloaded = ZiboSessionHelper::GetTeamById(teamId)) {
    ZiboSessionHelper::SetCurrentEditTeam(reloaded);
  }
  LoadDefaultZibosAsCurrentEditZibos();
  ShowTeamName();
}

// Finishes a create from the reloaded list instead of from the reply. Absent entries are skipped,
// and if several ids are new, the last one in the list is taken.
void EditTeamController::MakeReloadedTeamDefault(const std::vector<std::string>& knownIds) {
  Ref<TeamSetupObj> created;
  for (const Ref<TeamSetupObj>& team : ZiboSessionHelper::GetTeamList()) {
    if (team && std::ranges::find(knownIds, team->id) == knownIds.end()) created = team;
  }
  // No new id means that the reload shows no created team, so the editor stays in create mode and
  // no default is requested.
  if (!created) return FollowReloadedTeam(ZiboSessionHelper::GetCurrentEditTeam().OrEmpty().id);
  isCreate_ = false;
  MakeCreatedTeamDefault(created, {});
}

}  // namespace wendle
