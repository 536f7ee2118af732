#include "screens/progress/rewards/claim_rounds.h"

#include <memory>

#include "data/catalogue/content_records.h"
#include "lobby/requests/server_action.h"
#include "session/lobby_mutation_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/popups/obtained_controller.h"

namespace wendle {

void ShowClaimReward(ObtainedController& popup, const Ref<GenericItemResponseData>& data) {
  if (!data) return;
  popup.SetObtainedList(data);
  popup.DisplayObtainedPanel();
}

void ClaimOneRound::Run(const QuestBaseObj& quest) const {
  const auto patch = [type = quest.type, refresh = refreshScreen](const GenericItemResponse& claimed) {
    LobbyMutationHelper::ApplyGenericItemResponse(claimed.data);
    ZiboSessionHelper::UpdateAccountQuestClaim(type);
    if (refresh) refresh();
  };
  const auto show = [&hub = lobby](const GenericItemResponse& claimed) {
    ShowClaimReward(*hub.obtainedController, claimed.data);
  };
  auto action = ServerAction(lobby, owner, key, &APIHelper::claimQuestResponse);
  if (!clicks) static_cast<void>(action.WithoutClick());
  action.Busy(busyTarget)
      .Call(APIHelper::ClaimQuest, ZiboSessionHelper::GetAccountWalletId(), quest.id)
      .RequireData()
      // The screens on show redraw as the reload is applied.
      .Touches(scopes | LobbyUiScope::Quests,
               [&hub = lobby](const auto& gained) { ShowClaimReward(*hub.obtainedController, gained); })
      .Then(patch)
      .Refresh(scopes)
      .CloseKey()
      .Then(show)
      .Run();
}

void ClaimAllRound::Run() const {
  struct Pending {
    Ref<GenericItemResponseData> data;
    std::vector<std::string> types;
  };
  const auto pending = std::make_shared<Pending>();
  const auto keep = [pending, types = claimedTypes](const GenericItemResponse& claimed) {
    pending->types = types();
    pending->data = claimed.data;
  };
  const auto patch = [pending, refresh = refreshScreen, &hub = lobby, refreshed = scopes] {
    LobbyMutationHelper::ApplyGenericItemResponse(pending->data);
    LobbyMutationHelper::ApplyQuestClaims(pending->types);
    if (refresh) refresh();
    hub.RefreshUi(refreshed);
  };
  const auto show = [pending, &hub = lobby] { ShowClaimReward(*hub.obtainedController, pending->data); };
  ServerAction(lobby, owner, key, reply)
      .Busy(busyTarget)
      .Call(call, ZiboSessionHelper::GetAccountWalletId())
      .RequireData()
      .Touches(scopes | LobbyUiScope::Quests,
               [&hub = lobby](const auto& gained) { ShowClaimReward(*hub.obtainedController, gained); })
      .Then(keep)
      .ReloadAccount(patch)
      .CloseKey()
      .Then(show)
      .Run();
}

}  // namespace wendle
