/*
 * Turns one quest and the standing of its track into the look of a card, and passes a press of its
 * button on to the season controller. SetQuest has to run before a claim, as it stores the
 * controller, the quest and the resting alpha that the busy fade returns to.
 */
#include "screens/progress/season/season_reward_node_controller.h"

#include <algorithm>

#include "data/catalogue/content_records.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "screens/progress/rewards/reward_cell.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/theme/theme.h"

namespace wendle {
namespace {

constexpr float CLAIM_BUSY_ALPHA = 0.92f;

}  // namespace

void SeasonRewardNodeController::SetQuest(SeasonRewardController& controller, Ref<const QuestBaseObj> quest,
                                          int progress, int claimed, bool locked) {
  controller_ = controller;
  questRef_ = quest;
  // A node has room for one reward: the last that the quest names.
  if (const std::vector<QuestReward> rewards = RewardsOf(*quest); !rewards.empty()) {
    // A reward without a sprite leaves the picture as it was.
    if (!rewards.back().sprite.empty()) rewardImage->SetPath(rewards.back().sprite);
    rewardCount->SetText(rewards.back().amount);
  }

  const bool isClaimed = quest->sequence <= claimed;
  const bool reached = progress >= quest->required;
  lockRoot->SetActive(locked);
  claimedRoot->SetActive(!locked && isClaimed);
  // Only the next reward in turn gets the button. With 3 claimed, a reached 4 can be claimed,
  // while a reached 5 is lit but has no button. The sum is done in 64 bits, so it cannot overflow.
  claimButtonRoot->SetActive(!locked && !isClaimed && reached && quest->sequence == std::int64_t{claimed} + 1);
  const bool lit = !locked && (isClaimed || reached);
  idleAlpha_ = lit ? 1 : LockedAlpha;
  canvasGroup->alpha = idleAlpha_;
}

void SeasonRewardNodeController::ClaimQuest() {
  PlayClick();
  if (!controller_) return;
  const Handle<InlineBusyTarget> busy = LobbyBusyButtonUtility::Prepare(claimButtonRoot, "...");
  // Removing first keeps a single subscription if the same target comes back on a later press.
  busy->busyChanged.Remove(this);
  busy->busyChanged.Add(this, &SeasonRewardNodeController::ShowClaimBusy);
  controller_->ClaimQuest(questRef_, busy);
}

// The node fades a little with its button while the claim is on its way.
void SeasonRewardNodeController::ShowClaimBusy(bool busy) {
  canvasGroup->alpha = busy ? std::min(idleAlpha_, CLAIM_BUSY_ALPHA) : idleAlpha_;
}

}  // namespace wendle
