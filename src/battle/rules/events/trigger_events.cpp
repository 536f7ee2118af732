/*
 * Lets one side's creatures answer something that happened. StartEvent collects a result for each
 * creature with a matching effect, and after a short pause ProgressEvent queues an action for each
 * result. If no creature answers, the event completes at once, without text or pause.
 */
#include "battle/rules/events/trigger_events.h"

#include "battle/rules/events/action_events.h"
#include "battle/rules/events/battle_event_helper.h"

namespace wendle {

TriggerEvent::TriggerEvent(Battle& battle, TriggerEventType triggerEventType, PlayerState& sourcePlayerState)
    : BattleEvent(battle, "TriggerEvent"),
      delay_(battle.host.GetEventDurations().shortEvent),
      triggerEventType_(triggerEventType),
      sourcePlayerState_(sourcePlayerState) {}

bool TriggerEvent::StartEvent() {
  if (battle_.IsEnded()) return Complete();
  for (const ZiboState& creature : sourcePlayerState_.Creatures()) {
    // This puts parts on cooldown at once, before the pause, so another trigger event cannot fire
    // the same part meanwhile.
    const auto eligible = FireTriggers(creature);
    if (eligible.empty()) continue;
    // The result is worked out now, with the damage modifier of this moment, and not when the
    // action runs.
    triggerActionResults_.push_back(MakeRef<BattleActionResult>(creature.CalculateTriggerEventResult(
        eligible, sourcePlayerState_.Opponent(), battle_.battleState.damageModifier)));
  }
  if (triggerActionResults_.empty()) return Complete();
  sourcePlayerState_.DisplayAction("TRIGGER");
  return WaitFor(delay_);
}

bool TriggerEvent::ProgressEvent() {
  if (IsWaiting()) return Wait();
  if (battle_.IsEnded()) return Complete();
  for (const SharedResult& result : triggerActionResults_) {
    BattleEventHelper::EnqueueImmediateEvent<TriggerActionEvent>(battle_, result, sourcePlayerState_);
  }
  return Complete();
}

// Returns the effects that answer, and puts their parts on cooldown, so that triggers cannot wake each other for ever.
std::vector<TriggerSkillEffectBase> TriggerEvent::FireTriggers(const ZiboState& creature) const {
  std::vector<TriggerSkillEffectBase> eligible;
  for (const Ref<Part>& part : creature.zibo->parts) {
    const auto skill = part->GetZiboSkillBase(creature.zibo->isMonster);
    // The cooldown is looked at only where a skill was found.
    if (!skill || part->ziboSkill->onCooldown) continue;
    for (const TriggerSkillEffectBase& effect : skill->triggerEffects) {
      if (!TriggerEvaluateHelper::EvaluateTrigger(triggerEventType_, effect)) continue;
      // The cooldown is tested once for each part, before this loop, so a part with two matching
      // effects fires both.
      part->ziboSkill->onCooldown = true;
      battle_.presenter.Animate(creature, CreatureAnimation::Attack);
      eligible.push_back(effect);
    }
  }
  return eligible;
}

}  // namespace wendle
