// One day of the login streak: its reward, and whether it is claimed, claimable now or still ahead.
#pragma once

#include "base/handle.h"
#include "base/ref.h"
#include "engine/nodes/component.h"
#include "screens/progress/daily_login/daily_login_controller.h"

namespace wendle {

class Button;
class Label;
class Picture;

class DailyLoginNodeController final : public Component {
 public:
  Picture* itemImage = nullptr;
  Label* dailyLoginText = nullptr;
  Label* rewardQuantity = nullptr;
  Node* focusRoot = nullptr;
  Node* claimedRoot = nullptr;
  Button* rootButton = nullptr;

  void SetQuest(DailyLoginController& controller, Ref<const QuestBaseObj> quest, int sequenceClaimed,
                int dailyLoginStreak);
  void ClaimQuest();

 private:
  Handle<DailyLoginController> dailyLoginController_;
  Ref<const QuestBaseObj> questRef_;
};

DailyLoginNodeController& BuildDailyLoginNode(Node& parent);

}  // namespace wendle
