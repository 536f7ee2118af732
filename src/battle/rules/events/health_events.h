// The events that change health and shield.
#pragma once

#include "battle/rules/events/result_event.h"

namespace wendle {

// Deals the target a shield break whose size is a fraction, not a number of points.
class BreakShieldEvent : public EffectEvent {
 public:
  BreakShieldEvent(Battle& battle, SharedResult actionResult)
      : EffectEvent(battle, {"BreakShieldEvent", BattleEventType::BreakShield, "SHIELDBREAK"},
                    std::move(actionResult)) {}

 private:
  // With a factor of 0 the event completes as it starts: no text, no count, no triggers and no log
  // entry.
  bool HasEffect() const override { return Result().breakShieldFactor > 0; }
  void ApplyEffect() override;
  void RaiseTriggers() override;
  void FillLog(EventStateLog& log) const override;
};

// The only event here with the short pause; the others name none and so get the medium one.
class DamageEvent : public EffectEvent {
 public:
  DamageEvent(Battle& battle, SharedResult actionResult)
      : EffectEvent(battle, {"DamageEvent", BattleEventType::Damage, "ATTACK", Pause::Short}, std::move(actionResult)) {
  }

 private:
  // Only the damage decides. An attack of 0 is skipped even when its dodge or critical flag is
  // set, so it wakes no triggers either.
  bool HasEffect() const override { return Result().attackDamage > 0; }
  void ApplyEffect() override;
  void RaiseTriggers() override;
  void FillLog(EventStateLog& log) const override;
};

// Damages the target and heals the acting side from the health that was lost.
class StealHealthEvent : public EffectEvent {
 public:
  StealHealthEvent(Battle& battle, SharedResult actionResult)
      : EffectEvent(battle, {"StealHealthEvent", BattleEventType::StealHealth, "LIFESTEAL"}, std::move(actionResult)) {}

 private:
  // Either amount is enough. With a damage of 40 and a heal of 0 the target is still hit, nothing
  // is healed, and both life steal triggers are raised.
  bool HasEffect() const override { return Result().stealHealthDamage > 0 || Result().stealHealthHeal > 0; }
  void ApplyEffect() override;
  void RaiseTriggers() override;
  void FillLog(EventStateLog& log) const override;
};

// Heals the acting side. The target gets nothing but the EnemyHeal trigger.
class HealEvent : public EffectEvent {
 public:
  HealEvent(Battle& battle, SharedResult actionResult)
      : EffectEvent(battle, {"HealEvent", BattleEventType::Heal, "HEAL UP"}, std::move(actionResult)) {}

 private:
  bool HasEffect() const override { return Result().healAmount > 0; }
  void ApplyEffect() override;
  void RaiseTriggers() override;
  void FillLog(EventStateLog& log) const override;
};

// Built like HealEvent, but for shield: the acting side gains it and the target can only answer
// it.
class ShieldEvent : public EffectEvent {
 public:
  ShieldEvent(Battle& battle, SharedResult actionResult)
      : EffectEvent(battle, {"ShieldEvent", BattleEventType::Shield, "SHIELD UP"}, std::move(actionResult)) {}

 private:
  bool HasEffect() const override { return Result().shieldAmount > 0; }
  void ApplyEffect() override;
  void RaiseTriggers() override;
  void FillLog(EventStateLog& log) const override;
};

}  // namespace wendle
