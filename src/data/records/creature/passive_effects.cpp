// The modifiers of a single passive effect or crystal trait.
#include "base/numbers.h"
#include "data/catalogue/bases.h"
#include "data/records/equipment/meta_crystal.h"

namespace wendle {
namespace {

using enum PassiveSkillEffectType;

// Pointers to members, so that one table can name both sides of a swap.
constexpr auto HEALTH = &StatModifier::healthModifier;
constexpr auto SPEED = &StatModifier::speedModifier;
constexpr auto SKILL = &StatModifier::skillModifier;
constexpr auto MORALE = &StatModifier::moraleModifier;

// One rule: the effect's `factor` is taken from `from` and given to `to`.
struct Swap {
  PassiveSkillEffectType type;
  int StatModifier::*from;
  int StatModifier::*to;
};

// Holds each ordered pair of the four stats once. An effect type without a row swaps nothing.
constexpr Swap SWAPS[] = {
    {SwapHealthToSpeed, HEALTH, SPEED},   {SwapHealthToSkill, HEALTH, SKILL}, {SwapHealthToMorale, HEALTH, MORALE},
    {SwapSpeedToHealth, SPEED, HEALTH},   {SwapSpeedToSkill, SPEED, SKILL},   {SwapSpeedToMorale, SPEED, MORALE},
    {SwapSkillToHealth, SKILL, HEALTH},   {SwapSkillToSpeed, SKILL, SPEED},   {SwapSkillToMorale, SKILL, MORALE},
    {SwapMoraleToHealth, MORALE, HEALTH}, {SwapMoraleToSpeed, MORALE, SPEED}, {SwapMoraleToSkill, MORALE, SKILL},
};

// A trait does what the passive effect of the same name does; a perk has no such effect.
PassiveSkillEffectBase AsPassiveEffect(const MetaTraitObj& trait) {
  // The two enums are matched by the spelling of their names, so renaming a value in one of them
  // silently ends the trait's effect. A name without a counterpart becomes `None`, for which each
  // getter below returns zeros.
  const auto type = TryParseEnum<PassiveSkillEffectType>(EnumName(trait.GetMetaTraitType()));
  return {.passiveEffectType = type.value_or(None), .factor = trait.factor};
}

}  // namespace

// The four getters each answer for their own family of effect types and return zeros for the rest,
// so a caller can ask all four without checking the type first.
StatModifier PassiveSkillEffectBase::GetPassiveBuffModifiers() const {
  switch (passiveEffectType) {
    // The four basic stats are whole numbers and are rounded, while the powers and rates below
    // keep their fraction: `IncSpeed` with 3 gives 3, and `IncDodgeRate` with 0.05 stays 0.05.
    case IncHealth: return {.healthModifier = RoundToInt(factor)};
    case IncSpeed: return {.speedModifier = RoundToInt(factor)};
    case IncSkill: return {.skillModifier = RoundToInt(factor)};
    case IncMorale: return {.moraleModifier = RoundToInt(factor)};
    case IncMaxHealth: return {.maxHealthModifier = factor};
    case IncDamage: return {.damagePowerModifier = factor};
    case IncHealPower: return {.healingPowerModifier = factor};
    case IncShieldPower: return {.shieldingPowerModifier = factor};
    case IncSkillAffinity: return {.skillAffinityModifier = factor};
    case IncDodgeRate: return {.dodgeFactorModifier = factor};
    case IncAccuracyRate: return {.accuracyFactorModifier = factor};
    case IncCriticalRate: return {.criticalFactorModifier = factor};
    case IncDefenseRate: return {.defenseFactorModifier = factor};
    default: return {};
  }
}

// `SwapHealthToSpeed` with a factor of 2 gives health -2 and speed 2, with the other fields at
// zero.
StatModifier PassiveSkillEffectBase::GetPassiveSelfSwapModifiers() const {
  StatModifier modifier;
  for (const Swap& swap : SWAPS) {
    if (swap.type != passiveEffectType) continue;
    modifier.*swap.from = RoundToInt(-factor);
    modifier.*swap.to = RoundToInt(factor);
  }
  return modifier;
}

// The minus sign is already in the result, so it is meant to be added: `DecSpeed` with a factor of
// 2 gives -2, and merging that lowers the speed.
StatModifier PassiveSkillEffectBase::GetPassiveEnemyDebuffModifiers() const {
  switch (passiveEffectType) {
    case DecHealth: return {.healthModifier = RoundToInt(-factor)};
    case DecSpeed: return {.speedModifier = RoundToInt(-factor)};
    case DecSkill: return {.skillModifier = RoundToInt(-factor)};
    case DecMorale: return {.moraleModifier = RoundToInt(-factor)};
    default: return {};
  }
}

BoardModifier PassiveSkillEffectBase::GetPassiveBoardModifiers() const {
  // Gem counts are whole numbers. The position in the braces below is the colour, in the order
  // moon, star, sun, power, so `IncSun` with 2 gives {0, 0, 2, 0}.
  const int gems = RoundToInt(factor);
  switch (passiveEffectType) {
    case IncMoon: return {gems, 0, 0, 0};
    case IncStar: return {0, gems, 0, 0};
    case IncSun: return {0, 0, gems, 0};
    case IncPower: return {0, 0, 0, gems};
    default: return {};
  }
}

// The trait getters build a temporary effect from the trait's type and factor, so a change to the
// rules above applies to crystals as well.
StatModifier MetaTraitObj::GetPassiveBuffModifiers() const { return AsPassiveEffect(*this).GetPassiveBuffModifiers(); }

StatModifier MetaTraitObj::GetPassiveSelfSwapModifiers() const {
  return AsPassiveEffect(*this).GetPassiveSelfSwapModifiers();
}

StatModifier MetaTraitObj::GetPassiveEnemyDebuffModifiers() const {
  return AsPassiveEffect(*this).GetPassiveEnemyDebuffModifiers();
}

BoardModifier MetaTraitObj::GetPassiveBoardModifiers() const {
  return AsPassiveEffect(*this).GetPassiveBoardModifiers();
}

}  // namespace wendle
