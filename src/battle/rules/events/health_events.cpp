/*
 * Carries out the events that strike, drain, heal and shield. EffectEvent drives each of them in
 * the same order: ApplyEffect when the event starts, RaiseTriggers once its pause is over, and
 * FillLog when the log entry is made. All three steps read the amounts from the shared result, so
 * the log tells what the action asked for and not what the player states made of it.
 */
#include "battle/rules/events/health_events.h"

#include <algorithm>

#include "base/numbers.h"
#include "battle/rules/state/player_state.h"

namespace wendle {

void BreakShieldEvent::ApplyEffect() {
  ++Source().playerBreakShield;
  Target().ReceiveShieldBreak(Result().breakShieldFactor);
}

// The target's creatures answer first, because its trigger is raised last.
void BreakShieldEvent::RaiseTriggers() {
  Raise(TriggerEventType::BreakShield, Source());
  Raise(TriggerEventType::ReceiveShieldBreak, Target());
}

void BreakShieldEvent::FillLog(EventStateLog& log) const {
  constexpr float PERCENT = 100;
  // The log holds whole numbers, so a factor of 0.25 is written as 25.
  log.resultNegativeTarget = {RoundToInt(Result().breakShieldFactor * PERCENT)};
}

void DamageEvent::ApplyEffect() {
  const BattleActionResult& attack = Result();
  // A dodge outranks a critical, so an attack with both flags set lands as a Miss.
  const HitResult hit = attack.isDodged ? HitResult::Miss : attack.isCritical ? HitResult::Critical : HitResult::Hit;
  const int negated = Target().CalculateDefenseNegation(attack.attackDamage, attack.ignoreDefense);
  Target().ReceiveCalculatedDamage(attack.attackDamage, hit, negated, false);
}

// A dodged critical raises all four, and they run in reverse: Dodge, ReceiveDamage, DealCritical,
// Attack.
void DamageEvent::RaiseTriggers() {
  Raise(TriggerEventType::Attack, Source());
  if (Result().isCritical) Raise(TriggerEventType::DealCritical, Source());
  Raise(TriggerEventType::ReceiveDamage, Target());
  if (Result().isDodged) Raise(TriggerEventType::Dodge, Target());
}

void DamageEvent::FillLog(EventStateLog& log) const {
  // The two flags become 0 or 1, so a critical of 120 that was not dodged gives 120, 0, 1.
  log.resultNegativeTarget = {Result().attackDamage, Result().isDodged, Result().isCritical};
}

void StealHealthEvent::ApplyEffect() {
  const BattleActionResult& drain = Result();
  const int negated = Target().CalculateDefenseNegation(drain.stealHealthDamage, drain.ignoreDefense);
  const int lost = Target().ReceiveCalculatedDamage(drain.stealHealthDamage, HitResult::Hit, negated, true);
  // The heal cannot exceed what the target lost: with a heal of 50 and a loss of 30, the source
  // gets 30, while the log still says 50.
  const int heal = std::min(lost, drain.stealHealthHeal);
  if (heal <= 0) return;
  // It counts towards the total, but never as the highest heal.
  Source().playerHeal = SaturatingAdd(Source().playerHeal, heal);
  Source().ReceiveHeal(heal);
}

void StealHealthEvent::RaiseTriggers() {
  Raise(TriggerEventType::LifeSteal, Source());
  Raise(TriggerEventType::ReceiveLifeSteal, Target());
}

void StealHealthEvent::FillLog(EventStateLog& log) const {
  log.resultPositiveSource = {Result().stealHealthHeal};
  log.resultNegativeTarget = {Result().stealHealthDamage};
}

void HealEvent::ApplyEffect() {
  // Counts the amount in the result, whatever ReceiveHeal makes of it.
  Source().CountHeal(Result().healAmount);
  Source().ReceiveHeal(Result().healAmount);
}

void HealEvent::RaiseTriggers() {
  Raise(TriggerEventType::ReceiveHeal, Source());
  Raise(TriggerEventType::EnemyHeal, Target());
}

void HealEvent::FillLog(EventStateLog& log) const { log.resultPositiveSource = {Result().healAmount}; }

void ShieldEvent::ApplyEffect() {
  Source().CountShield(Result().shieldAmount);
  Source().GainShield(Result().shieldAmount);
}

void ShieldEvent::RaiseTriggers() {
  Raise(TriggerEventType::ReceiveShield, Source());
  Raise(TriggerEventType::EnemyShield, Target());
}

void ShieldEvent::FillLog(EventStateLog& log) const { log.resultPositiveSource = {Result().shieldAmount}; }

}  // namespace wendle
