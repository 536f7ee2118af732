/*
 * Shows one reward of the login streak and passes its claim to the DailyLoginController. SetQuest
 * must run first, as it stores the controller and the quest that ClaimQuest uses.
 */
#include "screens/progress/daily_login/daily_login_node_controller.h"

#include "base/format.h"
#include "data/catalogue/content_records.h"
#include "data/catalogue/zibo_database_helper.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "session/resource_helper.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/theme/theme.h"

namespace wendle {

// The quest must not be null, which InitializeDailyLogin checks before it spawns the cell.
void DailyLoginNodeController::SetQuest(DailyLoginController& controller, Ref<const QuestBaseObj> quest,
                                        int sequenceClaimed, int dailyLoginStreak) {
  dailyLoginController_ = controller;
  questRef_ = quest;
  dailyLoginText->SetText("Day " + FormatNumber(quest->required));

  // Shards, when there are any, stand for the whole reward.
  if (quest->rewardShard > 0) {
    itemImage->SetPath(ResourceHelper::LoadItemSprite("Shard"));
    rewardQuantity->SetText(FormatCount(quest->rewardShard));
  } else if (const auto item = quest->rewardItemName.empty()
                                   ? nullptr
                                   : ZiboDatabaseHelper::GetItemBaseByName(quest->rewardItemName)) {
    itemImage->SetPath(ResourceHelper::LoadItemSprite(item));
    rewardQuantity->SetText(FormatCount(quest->rewardItemQuantity));
  }

  // Only the next day in turn can be claimed, though the streak may cover later ones too.
  const bool claimed = sequenceClaimed >= quest->sequence;
  // With 2 claimed and a streak of 5, day 3 is claimable, day 4 fails the last test (4 is not 2 +
  // 1), and day 2 is already claimed.
  const bool claimable = !claimed && dailyLoginStreak >= quest->required && quest->sequence == sequenceClaimed + 1;
  claimedRoot->SetActive(claimed);
  focusRoot->SetActive(claimable);
  rootButton->SetInteractable(claimable);
}

void DailyLoginNodeController::ClaimQuest() {
  PlayClick();
  // The handle is empty before SetQuest, and then a press gives the click alone. The busy state is
  // prepared only once there is a controller to pass it to.
  if (!dailyLoginController_) return;
  dailyLoginController_->ClaimQuest(questRef_, LobbyBusyButtonUtility::Prepare(rootButton->GetNode(), "Claiming..."));
}

}  // namespace wendle
