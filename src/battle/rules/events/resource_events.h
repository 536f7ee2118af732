// The events that give or take resources in one step.
#pragma once

#include "battle/rules/events/result_event.h"

namespace wendle {

// Gives the acting side the resources in the result.
class GainResourcesEvent : public EffectEvent {
 public:
  GainResourcesEvent(Battle& battle, SharedResult actionResult, bool shouldMultiply = true)
      : EffectEvent(battle, {"GainResourcesEvent", BattleEventType::GainResources, "GAIN"}, std::move(actionResult)),
        shouldMultiply_(shouldMultiply) {}

 private:
  bool HasEffect() const override { return Result().gainResources.HasValues(); }
  void ApplyEffect() override;
  void FillLog(EventStateLog& log) const override;

  // Handed on unchanged as the second argument of GainResources; true unless the creator says
  // otherwise.
  bool shouldMultiply_;
};

// Takes resources from the target, and the acting side does not receive them. StealResourcesEvent
// is the one that moves them across.
class DestroyResourcesEvent : public EffectEvent {
 public:
  DestroyResourcesEvent(Battle& battle, SharedResult actionResult)
      : EffectEvent(battle, {"DestroyResourcesEvent", BattleEventType::DestroyResources, "DESTROY"},
                    std::move(actionResult)) {}

 private:
  bool HasEffect() const override { return Result().destroyResources.HasValues(); }
  void ApplyEffect() override;
  void FillLog(EventStateLog& log) const override;
};

// Pays for a skill, at the cost it had when it was cast.
class ConsumeResourcesEvent : public EffectEvent {
 public:
  ConsumeResourcesEvent(Battle& battle, PlayerState& payer, const BoardModifier& resources);

 private:
  // Even a cost of all zeros shows its text, waits and gets a log entry.
  bool HasEffect() const override { return true; }
  void ApplyEffect() override;
  void FillLog(EventStateLog& log) const override;

  // A copy, so a later change to the caller's modifier does not reach a payment that is still in
  // the queue.
  BoardModifier resources_;
};

}  // namespace wendle
