#include "data/catalogue/content_records.h"
#include "lobby/requests/server_action.h"
#include "screens/progress/season/season_reward_controller.h"
#include "screens/progress/season/season_tracks.h"
#include "session/lobby_mutation_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/popups/obtained_controller.h"

namespace wendle {
namespace {

using Scope = LobbyUiScope;

constexpr Scope REWARDED_SCOPES =
    Scope::Header | Scope::DailyLogin | Scope::Quests | Scope::Items | Scope::Shop | Scope::Forge | Scope::Profile;

void ShowReward(ObtainedController& popup, const Ref<GenericItemResponseData>& data) {
  if (!data) return;
  popup.SetObtainedList(data);
  popup.DisplayObtainedPanel();
}

}  // namespace

void SeasonRewardController::ClaimQuest(const Ref<const QuestBaseObj>& quest, Handle<InlineBusyTarget> busyTarget) {
  if (!quest) return;
  ServerAction(*lobbyController, this, ClaimSeasonQuestRequestKey, &APIHelper::claimQuestResponse)
      .WithoutClick()
      .Busy(busyTarget)
      .Call(APIHelper::ClaimQuest, ZiboSessionHelper::GetAccountWalletId(), quest->id)
      .Then([this, type = quest->type](const GenericItemResponse& reply) {
        LobbyMutationHelper::ApplyGenericItemResponse(reply.data);
        ZiboSessionHelper::UpdateAccountQuestClaim(type);
        RefreshSeasonRewardState();
      })
      .Refresh(REWARDED_SCOPES)
      .CloseKey()
      .Then([this](const GenericItemResponse& reply) { ShowReward(*lobbyController->obtainedController, reply.data); })
      .Run();
}

void SeasonRewardController::ClaimAllSeasonQuests() {
  if (currentClaimableSeasonQuestCount <= 0) return;
  ServerAction(*lobbyController, this, ClaimAllSeasonQuestRequestKey, &APIHelper::claimAllSeasonQuestsResponse)
      .Busy(claimAllBusyTarget_)
      .Call(APIHelper::ClaimAllSeasonQuests, ZiboSessionHelper::GetAccountWalletId())
      .Then([this](const GenericItemResponse& reply) {
        pendingClaimAllSeasonQuestTypes_ = SeasonTracks::Read().ClaimableTypes();
        pendingClaimAllSeasonObtainedData_ = reply.data;
      })
      .ReloadAccount([this] { PatchCacheAfterClaimAll(); })
      .CloseKey()
      .Then([this] { ShowClaimAllRewards(); })
      .Run();
}

// The account could not be loaded again: what the claim-all reply says stands in for it.
void SeasonRewardController::PatchCacheAfterClaimAll() {
  LobbyMutationHelper::ApplyGenericItemResponse(pendingClaimAllSeasonObtainedData_);
  LobbyMutationHelper::ApplyQuestClaims(pendingClaimAllSeasonQuestTypes_);
  RefreshSeasonRewardState();
  lobbyController->RefreshUi(REWARDED_SCOPES);
}

void SeasonRewardController::ShowClaimAllRewards() {
  const Ref<GenericItemResponseData> data = std::exchange(pendingClaimAllSeasonObtainedData_, nullptr);
  pendingClaimAllSeasonQuestTypes_.clear();
  ShowReward(*lobbyController->obtainedController, data);
}

}  // namespace wendle
