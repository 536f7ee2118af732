/*
 * Fills a quest row from its catalogue entry and the player's progress, and passes a press of the
 * claim button on to the quest panel's controller. SetQuest comes first: it stores the controller
 * and the quest that ClaimQuest sends, and without a controller a press only clicks.
 */
#include "screens/progress/quests/quest_node_controller.h"

#include <algorithm>

#include "base/format.h"
#include "data/catalogue/content_records.h"
#include "engine/ui/bar.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "session/resource_helper.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr float CLAIM_BUSY_ALPHA = 0.92f;

}  // namespace

void QuestNodeController::SetQuest(QuestController& controller, QuestRef quest, int progress) {
  questController_ = controller;
  questRef_ = quest;
  questImage->SetPath(ResourceHelper::LoadQuestsSprite(quest->type));
  questTitleText->SetText(quest->title);
  questDescText->SetText(quest->description);

  const std::vector<QuestReward> rewards = RewardsOf(*quest);
  // Each cell is either filled or hidden, so a row that is set again keeps nothing of its former
  // quest. With two rewards and four cells, the first two show and the last two hide.
  for (size_t cell = 0; cell < rewardCells.size(); ++cell) {
    cell < rewards.size() ? rewardCells[cell].Show(rewards[cell].sprite, rewards[cell].amount)
                          : rewardCells[cell].Hide();
  }

  // Progress beyond the goal shows as the goal.
  const bool claimable = progress >= quest->required;
  // With 10 required, a progress of 12 shows as 10 and a progress of 7 as 7.
  const int shown = claimable ? quest->required : progress;
  SetPlate(*rootImage, claimable ? Plate::RowHighlight : Plate::Card);
  // The upper end is at least 1, so a quest that requires 0 still gives the bar a range.
  progressSlider->SetRange(0, static_cast<float>(std::max(quest->required, 1))).SetValue(static_cast<float>(shown));
  progressSlider->SkipGlide();
  progressText->SetText(FormatCountOf(shown, quest->required));
  claimButtonRoot->SetActive(claimable);
}

void QuestNodeController::ClaimQuest() {
  PlayClick();
  if (!questController_) return;
  const Handle<InlineBusyTarget> busy = LobbyBusyButtonUtility::Prepare(claimButtonRoot, "...");
  // Removing first keeps a single subscription, should a second press get the same busy target
  // again.
  busy->busyChanged.Remove(this);
  busy->busyChanged.Add(this, &QuestNodeController::ShowClaimBusy);
  questController_->ClaimQuest(questRef_, busy);
}

// The row fades a little with its button while the claim is on its way.
void QuestNodeController::ShowClaimBusy(bool busy) {
  rootImage->SetColor(rootImage->GetColor().WithAlpha(busy ? CLAIM_BUSY_ALPHA : 1));
}

}  // namespace wendle
