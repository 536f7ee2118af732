// One reward of a season track: what it pays, and whether it is locked, ahead, claimable or claimed.
#pragma once

#include "base/handle.h"
#include "base/ref.h"
#include "engine/nodes/component.h"
#include "engine/nodes/node.h"
#include "screens/progress/season/season_reward_controller.h"

namespace wendle {

class FadeGroup;
class Label;
class Picture;

class SeasonRewardNodeController final : public Component {
 public:
  static constexpr float LockedAlpha = 0.5f;

  Picture* rewardImage = nullptr;
  Label* rewardCount = nullptr;
  Node* claimButtonRoot = nullptr;
  Node* lockRoot = nullptr;
  Node* claimedRoot = nullptr;
  FadeGroup* canvasGroup = nullptr;

  void SetQuest(SeasonRewardController& controller, Ref<const QuestBaseObj> quest, int progress, int claimed,
                bool locked);
  void ClaimQuest();
  bool IsClaimShown() const { return claimButtonRoot->IsActiveSelf(); }
  const Ref<const QuestBaseObj>& Quest() const { return questRef_; }

 private:
  void ShowClaimBusy(bool busy);

  Handle<SeasonRewardController> controller_;
  float idleAlpha_ = 1;
  Ref<const QuestBaseObj> questRef_;
};

SeasonRewardNodeController& BuildSeasonRewardNode(Node& parent, std::string name);
// A level's number between the two tracks.
Label& BuildSeasonLevelMarker(Node& parent, int level);

}  // namespace wendle
