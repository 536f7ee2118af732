// One Gem Quest: its day, what it asks and pays, and a Claim or a Start, as its state allows.
#pragma once

#include <vector>

#include "base/handle.h"
#include "engine/nodes/component.h"
#include "screens/progress/gem_quests/event_quest_controller.h"
#include "screens/progress/rewards/reward_cell.h"

namespace wendle {

class Button;
class FadeGroup;

class EventQuestNodeController final : public Component {
 public:
  static constexpr int ItemSlots = 3;
  static constexpr float LockedAlpha = 0.45f;

  Label* titleText = nullptr;
  Label* descText = nullptr;
  Label* dayText = nullptr;
  Button* claimButton = nullptr;
  Button* startButton = nullptr;
  Node* claimedRoot = nullptr;
  RewardCell gemReward;
  RewardCell shardReward;
  std::vector<RewardCell> itemRewards;
  FadeGroup* canvasGroup = nullptr;

  void SetQuest(EventQuestController& controller, CampaignQuestRef quest, EventQuestNodeState state);
  void ClaimQuest();
  void StartQuest();

 private:
  void SetRewards(const ProgressionCampaignQuestObj& quest);
  void SetState(EventQuestNodeState state);

  Handle<EventQuestController> controller_;
  CampaignQuestRef questRef_;
};

EventQuestNodeController& BuildEventQuestNode(Node& parent);

}  // namespace wendle
