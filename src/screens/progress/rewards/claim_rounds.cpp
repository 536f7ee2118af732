/*
 * Sends the claim of one quest or of all due quests, and carries the reply into the cached
 * account, the screens and the reward popup. Both Run methods set up a chain of steps on a
 * ServerAction, whose order decides what the later steps find in the cache. The single claim
 * patches the cache straight from its reply; the claim-all reloads the account and keeps its reply
 * for the patch and the popup.
 */
#include "screens/progress/rewards/claim_rounds.h"

#include <memory>

#include "data/catalogue/content_records.h"
#include "lobby/requests/server_action.h"
#include "session/lobby_mutation_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/popups/obtained_controller.h"

namespace wendle {

void ShowClaimReward(ObtainedController& popup, const Ref<GenericItemResponseData>& data) {
  if (!data || !data->HoldsAnything()) return;
  popup.SetObtainedList(data);
  popup.DisplayObtainedPanel();
}

Yield YieldOf(const QuestBaseObj& quest) {
  Yield yield{.gems = quest.rewardGem,
              .shards = quest.rewardShard,
              .valor = quest.rewardValor,
              .seasonPoints = quest.rewardSeasonPoint};
  // An empty id or name means that the quest has no such reward, so no entry is added for it.
  if (!quest.rewardProfileIconId.empty()) yield.profileIcons.push_back(quest.rewardProfileIconId);
  if (!quest.rewardItemName.empty()) yield.items.push_back({quest.rewardItemName, quest.rewardItemQuantity});
  return yield;
}

void ClaimOneRound::Run(const QuestBaseObj& quest) const {
  // Copies the type and the callback instead of capturing `this`: a caller may build the round as
  // a temporary, which is gone when the reply comes.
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
  // The patch stands before the refresh because the screens redraw from the cache that it changes.
  action.Busy(busyTarget)
      .Call(APIHelper::ClaimQuest, ZiboSessionHelper::GetAccountWalletId(), quest.id)
      .RequireData()
      // The screens on show redraw as the reload is applied.
      .Touches(scopes | LobbyUiScope::Quests,
               [&hub = lobby](const auto& gained) { ShowClaimReward(*hub.obtainedController, gained); })
      .Gives(YieldOf(quest))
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
  // Shared by the steps: `keep` fills it when the reply comes, and `patch` and `show` read it
  // later. Separate copies would leave those two with an empty one.
  const auto pending = std::make_shared<Pending>();
  const auto keep = [pending, claimable = claimable](const GenericItemResponse& claimed) {
    // Read before the cache changes, since quests already counted as claimed would no longer be
    // answered. Types are not merged: three due quests of one type give three entries.
    for (const auto& quest : claimable()) pending->types.push_back(quest->type);
    pending->data = claimed.data;
  };
  const auto gives = [claimable = claimable] {
    Yield yield;
    for (const auto& quest : claimable()) yield += YieldOf(*quest);
    return yield;
  };
  // Refreshes the lobby itself, as this chain has no refresh step of its own.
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
      .Gives(gives)
      .Then(keep)
      .ReloadAccount(patch)
      .CloseKey()
      .Then(show)
      .Run();
}

}  // namespace wendle
