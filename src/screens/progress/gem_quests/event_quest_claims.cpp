/*
 * The claim half of EventQuestController: it checks that a quest can be claimed, sends the request
 * and folds the reply into the claims and status that the controller holds. ClaimsShown describes
 * how to reload the claims and compare them with those held, and ShowReloadedClaims draws a
 * reloaded status. Both ways end in a fresh entry state and a redrawn list.
 */
#include "api/api_helper.h"
#include "base/numbers.h"
#include "base/text.h"
#include "lobby/requests/server_action.h"
#include "screens/progress/gem_quests/event_quest_controller.h"
#include "screens/progress/rewards/claim_rounds.h"
#include "session/lobby_mutation_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/popups/error_popup.h"
#include "widgets/popups/obtained_controller.h"

namespace wendle {
namespace {

// The claimed quests, in an order of their own.
std::string ClaimsState(const std::map<std::string, bool>& claimed) {
  // The map runs in key order and unclaimed entries are left out, so equal claims give equal text:
  // {a: true, b: false} and {a: true} both become "a" and a line break.
  std::string state;
  for (const auto& [id, isClaimed] : claimed) {
    if (isClaimed) state += id + "\n";
  }
  return state;
}

// What the quest's bundle gives: its items, and of its currencies the shards and the gems.
Yield YieldOf(const ProgressionCampaignQuestObj& quest) {
  Yield yield;
  for (const ProgressionRewardBundleObj& reward : quest.GetRewardBundle()) {
    if (reward.IsItem()) {
      yield.items.push_back({reward.key, reward.quantity});
    } else if (reward.IsCurrency() && EqualsIgnoreCase(reward.key, "Shard")) {
      // Several rewards of one currency add up, 50 and 70 to 120, and the sum stops at the type's
      // limit instead of overflowing. Currencies other than these two add nothing to the yield.
      yield.shards = SaturatingAdd(yield.shards, reward.quantity);
    } else if (reward.IsCurrency() && EqualsIgnoreCase(reward.key, "RainbowGem")) {
      yield.gems = SaturatingAdd(yield.gems, reward.quantity);
    }
  }
  return yield;
}

}  // namespace

void EventQuestController::ClaimQuest(const CampaignQuestRef& quest, Handle<InlineBusyTarget> busyTarget) {
  if (!quest) return;
  // Worked out again at the moment of the claim, since the window or the claims may have changed
  // after the cell was drawn.
  const EventQuestNodeState state = GetNodeState(*quest, GetQuestList());
  if (state == EventQuestNodeState::SequenceLocked) {
    return lobbyController->DisplayErrorPanel("Complete and claim the previous Gem Quest first.");
  }
  if (state != EventQuestNodeState::Claimable) {
    return lobbyController->DisplayErrorPanel("This Gem Quest is not ready to claim yet.");
  }
  // The reply arrives after this call has returned, so the callbacks hold their own copies of the
  // id and the bundle rather than the quest reference.
  ServerAction(*lobbyController, this, ClaimQuestRequestKey, &APIHelper::progressionClaimResponse)
      .WithoutClick()
      .Busy(busyTarget)
      .ShowFailure(false)
      .OnFailure([this] {
        const auto reply = APIHelper::Instance().progressionClaimResponse;
        lobbyController->DisplayErrorPanel(FailureMessage(reply, "Unable to claim Gem Quest."));
      })
      .Call(APIHelper::ClaimProgressionQuest, ZiboSessionHelper::GetAccountWalletId(), quest->id)
      .RequireData()
      .Touches(QUEST_REWARD_SCOPES, [this] { ShowReloadedClaims(); })
      .Gives(YieldOf(*quest))
      .TouchesList(ClaimsShown())
      .Then([this, id = quest->id](const ProgressionClaimResponse& reply) { ApplyClaim(reply, id); })
      .CloseKey()
      .Refresh(QUEST_REWARD_SCOPES)
      // The quest's bundle, which is what its claim pays, as the server tells in its reply.
      .Success([this, bundle = quest->GetRewardBundle()] {
        lobbyController->obtainedController->SetProgressionRewardList(bundle);
        lobbyController->obtainedController->DisplayObtainedPanel();
      })
      .Run();
}

ActionPlan::ShownList EventQuestController::ClaimsShown() const {
  // What is held and what is loaded both pass through ClaimsState, so the two can be compared as
  // plain text.
  return {.name = "gem quest claims",
          .held = [this] { return ClaimsState(claimedQuestMap_); },
          .load =
              [](const Callback& done) {
                APIHelper::GetProgressionStatus(ZiboSessionHelper::GetAccountWalletId(), std::string(CampaignId), done);
              },
          .loaded = []() -> std::optional<std::string> {
            const auto& reply = APIHelper::Instance().progressionQuestStatusResponse;
            // No value means that the claims are unknown, unlike an empty text, which means that
            // none are claimed.
            if (!reply || !reply->IsSuccess() || !reply->data) return std::nullopt;
            return ClaimsState(ClaimsOf(reply->data->quests));
          }};
}

void EventQuestController::ShowReloadedClaims() {
  // Without the flag the status would be taken in but the list not redrawn. The reply read next is
  // the one that the load in ClaimsShown fetched.
  renderAfterStatus_ = true;
  CheckProgressionStatusResponse();
}

// A reply that lists no claims would otherwise forget the earlier ones: the claimed quest is then marked alone.
void EventQuestController::ApplyClaim(const ProgressionClaimResponse& reply, const std::string& questId) {
  LobbyMutationHelper::ApplyGenericItemResponse(reply.data);
  if (reply.quests.empty()) {
    claimedQuestMap_[questId] = true;
  } else {
    RebuildClaimedQuestMap(reply.quests);
  }
  if (statusData_) {
    if (reply.serverTime > 0) statusData_->serverTime = reply.serverTime;
    // The days only move forward: at day 5 a reply with day 0 changes nothing, while one with day
    // 6 raises both.
    statusData_->currentDay = std::max(statusData_->currentDay, reply.day);
    statusData_->unlockedDay = std::max(statusData_->unlockedDay, reply.day);
  }
  // Comes after the claims and days are updated, because the node states are derived from them.
  // The claimed quest now leaves the list, and the next one of its day may turn from
  // SequenceLocked to Claimable.
  RefreshProgressionQuestEntryState(GetQuestList());
  InitializeEventQuestList();
}

}  // namespace wendle
