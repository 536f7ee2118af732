// Trigger skills: the effects of a part that fire by themselves when something happens, once in each turn.
#pragma once

#include <vector>

#include "battle/rules/events/result_event.h"
#include "data/catalogue/bases.h"

namespace wendle {

class ZiboState;

namespace TriggerEvaluateHelper {

inline bool EvaluateTrigger(TriggerEventType eventType, const TriggerSkillEffectBase& triggerSkill) {
  return triggerSkill.triggerEventType == eventType;
}

}  // namespace TriggerEvaluateHelper

// Wakes one side's triggers. Each creature that answers gets one action, the last slot's first.
class TriggerEvent : public BattleEvent {
 public:
  TriggerEvent(Battle& battle, TriggerEventType triggerEventType, PlayerState& sourcePlayerState);

  bool StartEvent() override;
  bool ProgressEvent() override;

  TriggerEventType Type() const { return triggerEventType_; }

 private:
  std::vector<TriggerSkillEffectBase> FireTriggers(const ZiboState& creature) const;

  float delay_;
  TriggerEventType triggerEventType_;
  PlayerState& sourcePlayerState_;
  std::vector<SharedResult> triggerActionResults_;
};

}  // namespace wendle
