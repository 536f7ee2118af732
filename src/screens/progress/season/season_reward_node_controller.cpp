#include "screens/progress/season/season_reward_node_controller.h"

#include "data/catalogue/content_records.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "screens/progress/rewards/reward_cell.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/theme/theme.h"

namespace wendle {

void SeasonRewardNodeController::SetQuest(SeasonRewardController& controller, Ref<const QuestBaseObj> quest,
                                          int progress, int claimed, bool locked) {
  controller_ = controller;
  questRef_ = quest;
  // A node has room for one reward: the last that the quest names.
  if (const std::vector<QuestReward> rewards = RewardsOf(*quest); !rewards.empty()) {
    if (!rewards.back().sprite.empty()) rewardImage->SetPath(rewards.back().sprite);
    rewardCount->SetText(rewards.back().amount);
  }

  const bool isClaimed = quest->sequence <= claimed;
  const bool reached = progress >= quest->required;
  lockRoot->SetActive(locked);
  claimedRoot->SetActive(!locked && isClaimed);
  claimButtonRoot->SetActive(!locked && !isClaimed && reached && quest->sequence == std::int64_t{claimed} + 1);
  const bool lit = !locked && (isClaimed || reached);
  canvasGroup->alpha = lit ? 1 : LockedAlpha;
}

void SeasonRewardNodeController::ClaimQuest() {
  PlayClick();
  if (controller_) controller_->ClaimQuest(questRef_, LobbyBusyButtonUtility::Prepare(claimButtonRoot, "..."));
}

}  // namespace wendle
