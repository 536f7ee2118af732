#include "data/catalogue/content_records.h"
#include "lobby/requests/server_action.h"
#include "screens/progress/quests/quest_controller.h"
#include "session/lobby_mutation_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/popups/obtained_controller.h"

namespace wendle {
namespace {

using Scope = LobbyUiScope;

constexpr Scope REWARDED_SCOPES =
    Scope::Header | Scope::DailyLogin | Scope::Items | Scope::Shop | Scope::Forge | Scope::Profile | Scope::Season;

void ShowReward(ObtainedController& popup, const Ref<GenericItemResponseData>& data) {
  if (!data) return;
  popup.SetObtainedList(data);
  popup.DisplayObtainedPanel();
}

}  // namespace

void QuestController::ClaimQuest(const QuestRef& quest, Handle<InlineBusyTarget> busyTarget) {
  if (!quest) return;
  ServerAction(*lobbyController, this, ClaimQuestRequestKey, &APIHelper::claimQuestResponse)
      .WithoutClick()
      .Busy(busyTarget)
      .Call(APIHelper::ClaimQuest, ZiboSessionHelper::GetAccountWalletId(), quest->id)
      .Then([this, type = quest->type](const GenericItemResponse& reply) {
        LobbyMutationHelper::ApplyGenericItemResponse(reply.data);
        ZiboSessionHelper::UpdateAccountQuestClaim(type);
        RefreshQuestStateAfterMutation();
      })
      .Refresh(REWARDED_SCOPES)
      .CloseKey()
      .Then([this](const GenericItemResponse& reply) { ShowReward(*lobbyController->obtainedController, reply.data); })
      .Run();
}

void QuestController::ClaimAllQuests() {
  if (currentClaimableQuestCount <= 0) return;
  ServerAction(*lobbyController, this, ClaimAllQuestsRequestKey, &APIHelper::claimAllQuestsResponse)
      .Busy(claimAllBusyTarget_)
      .Call(APIHelper::ClaimAllQuests, ZiboSessionHelper::GetAccountWalletId())
      .Then([this](const GenericItemResponse& reply) {
        pendingClaimAllQuestTypes_ = GetClaimableQuestTypes();
        pendingClaimAllObtainedData_ = reply.data;
      })
      .ReloadAccount([this] { PatchCacheAfterClaimAll(); })
      .CloseKey()
      .Then([this] { ShowClaimAllRewards(); })
      .Run();
}

// The account could not be loaded again: what the claim-all reply says stands in for it.
void QuestController::PatchCacheAfterClaimAll() {
  LobbyMutationHelper::ApplyGenericItemResponse(pendingClaimAllObtainedData_);
  LobbyMutationHelper::ApplyQuestClaims(pendingClaimAllQuestTypes_);
  RefreshQuestStateAfterMutation();
  lobbyController->RefreshUi(REWARDED_SCOPES);
}

void QuestController::ShowClaimAllRewards() {
  const Ref<GenericItemResponseData> data = std::exchange(pendingClaimAllObtainedData_, nullptr);
  pendingClaimAllQuestTypes_.clear();
  ShowReward(*lobbyController->obtainedController, data);
}

}  // namespace wendle
