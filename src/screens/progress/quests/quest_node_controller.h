// One quest of the quest panel: what it asks, what it pays, how far the player is, and its claim button.
#pragma once

#include <vector>

#include "base/handle.h"
#include "engine/nodes/component.h"
#include "screens/progress/quests/quest_controller.h"
#include "screens/progress/rewards/reward_cell.h"

namespace wendle {

class Bar;
class Label;
class Picture;

class QuestNodeController final : public Component {
 public:
  Picture* rootImage = nullptr;
  Picture* questImage = nullptr;
  Label* questTitleText = nullptr;
  Label* questDescText = nullptr;
  std::vector<RewardCell> rewardCells;
  Bar* progressSlider = nullptr;
  Label* progressText = nullptr;
  Node* claimButtonRoot = nullptr;

  void SetQuest(QuestController& controller, QuestRef quest, int progress);
  void ClaimQuest();
  const QuestRef& Quest() const { return questRef_; }

 private:
  void ShowClaimBusy(bool busy);

  Handle<QuestController> questController_;
  QuestRef questRef_;
};

QuestNodeController& BuildQuestNode(Node& parent);

}  // namespace wendle
