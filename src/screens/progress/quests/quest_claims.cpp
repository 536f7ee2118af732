/*
 * Starts the quest claims, for one quest or for all claimable ones, by describing each to a shared
 * claim round. Both rounds use the same reward scopes and redraw through
 * RefreshQuestStateAfterMutation.
 */
#include "data/catalogue/content_records.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/progress/quests/quest_controller.h"
#include "screens/progress/rewards/claim_rounds.h"

namespace wendle {
void QuestController::ClaimQuest(const QuestRef& quest, Handle<InlineBusyTarget> busyTarget) {
  if (!quest) return;
  ClaimOneRound{.lobby = *lobbyController,
                .owner = this,
                .key = ClaimQuestRequestKey,
                .busyTarget = busyTarget,
                .refreshScreen = [this] { RefreshQuestStateAfterMutation(); },
                .scopes = QUEST_REWARD_SCOPES}
      .Run(*quest);
}

void QuestController::ClaimAllQuests() {
  // Tests the total stored by the last RefreshClaimableCount; nothing is counted again here.
  if (currentClaimableQuestCount <= 0) return;
  // GetClaimableQuests is passed as a function, not as a finished list, so the round can ask for
  // the quests itself.
  ClaimAllRound{.lobby = *lobbyController,
                .owner = this,
                .key = ClaimAllQuestsRequestKey,
                .reply = &APIHelper::claimAllQuestsResponse,
                .call = APIHelper::ClaimAllQuests,
                .busyTarget = claimAllBusyTarget_,
                .claimable = GetClaimableQuests,
                .refreshScreen = [this] { RefreshQuestStateAfterMutation(); },
                .scopes = QUEST_REWARD_SCOPES}
      .Run();
}

}  // namespace wendle
