/*
 * Fills one quest row and passes its button presses to EventQuestController. SetQuest keeps the
 * controller and the quest, writes the texts and rewards, and then lets the state decide which
 * action shows. The controller is held by a Handle and tested before use, so without one the row
 * offers no Start and a press does nothing beyond its click.
 */
#include "screens/progress/gem_quests/event_quest_node_controller.h"

#include "base/format.h"
#include "data/catalogue/zibo_database_helper.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "session/resource_helper.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/theme/controls.h"
#include "widgets/theme/theme.h"

namespace wendle {
namespace {

// The catalogue's picture of the item, else one named after the reward.
std::string SpriteOf(const ProgressionRewardBundleObj& reward) {
  const auto item = ZiboDatabaseHelper::GetItemBaseByName(reward.key);
  const std::string key = item && !item->imageUrl.empty() ? item->imageUrl : reward.GetSpriteKey();
  return key.empty() ? "" : ResourceHelper::LoadItemSprite(key);
}

}  // namespace

void EventQuestNodeController::SetQuest(EventQuestController& controller, CampaignQuestRef quest,
                                        EventQuestNodeState state) {
  // Both members are set before SetState, which asks the controller whether this very quest can be
  // started.
  controller_ = controller;
  questRef_ = quest;
  titleText->SetText(quest->title);
  descText->SetText(quest->description);
  dayText->SetText(FormatNumber(quest->day));
  SetRewards(*quest);
  SetState(state);
}

void EventQuestNodeController::SetRewards(const ProgressionCampaignQuestObj& quest) {
  // A row may be filled again, so the cells of an earlier quest are hidden first; those the new
  // bundle does not use then stay hidden.
  gemReward.Hide();
  shardReward.Hide();
  for (const RewardCell& cell : itemRewards) cell.Hide();
  size_t nextItem = 0;
  for (const ProgressionRewardBundleObj& reward : quest.GetRewardBundle()) {
    if (reward.quantity <= 0) continue;
    const std::string amount = FormatCount(reward.quantity);
    if (reward.IsCurrency() && reward.key == "RainbowGem") {
      gemReward.Show(ResourceHelper::LoadItemSprite("Gem"), amount);
    } else if (reward.IsCurrency() && reward.key == "Shard") {
      shardReward.Show(ResourceHelper::LoadItemSprite("Shard"), amount);
    } else if (nextItem < itemRewards.size()) {
      // Takes whatever is not one of the two currencies above, in bundle order. With three cells,
      // a fourth such reward is not shown.
      itemRewards[nextItem++].Show(SpriteOf(reward), amount);
    }
  }
}

void EventQuestNodeController::SetState(EventQuestNodeState state) {
  const bool claimable = state == EventQuestNodeState::Claimable;
  // InProgress alone is not enough for Start: when CanStartQuest refuses, the row shows no action.
  const bool canStart =
      state == EventQuestNodeState::InProgress && controller_ && controller_->CanStartQuest(*questRef_);
  claimButton->GetNode().SetActive(claimable);
  startButton->GetNode().SetActive(canStart);
  claimedRoot->SetActive(state == EventQuestNodeState::Claimed);
  claimButton->SetInteractable(claimable);
  startButton->SetInteractable(canStart);
  // SequenceLocked stays at full opacity; only Locked dims the row.
  canvasGroup->alpha = state == EventQuestNodeState::Locked ? LockedAlpha : 1;
}

void EventQuestNodeController::ClaimQuest() {
  PlayClick();
  if (controller_) {
    controller_->ClaimQuest(questRef_, LobbyBusyButtonUtility::Prepare(claimButton->GetNode(), "Claiming..."));
  }
}

void EventQuestNodeController::StartQuest() {
  PlayClick();
  if (controller_) controller_->StartQuest(questRef_);
}

}  // namespace wendle
