// What skills and equipment do. Members of the same name have different numbers in different enumerations.
#pragma once

#include "base/named_enum.h"

namespace wendle {

NAMED_ENUM(SkillEffectType, None, Active, Passive, Trigger);

// The effect of an active skill, and of a trigger.
NAMED_ENUM(ActiveSkillEffectType, None, Damage, Shield, Heal, BreakShield, StealHealth, GainMoon, GainStar, GainSun,
           GainRandom, StealMoon, StealStar, StealSun, StealRandom, DestroyMoon, DestroyStar, DestroySun, DestroyRandom,
           ConvertMoonToStar, ConvertMoonToSun, ConvertStarToMoon, ConvertStarToSun, ConvertSunToMoon, ConvertSunToStar,
           BreakMoon, BreakStar, BreakSun, BreakPower, BreakRandom);

NAMED_ENUM(PassiveSkillEffectType, None, IncHealth, IncSpeed, IncSkill, IncMorale, DecHealth, DecSpeed, DecSkill,
           DecMorale, SwapHealthToSpeed, SwapHealthToSkill, SwapHealthToMorale, SwapSpeedToHealth, SwapSpeedToSkill,
           SwapSpeedToMorale, SwapSkillToHealth, SwapSkillToSpeed, SwapSkillToMorale, SwapMoraleToHealth,
           SwapMoraleToSpeed, SwapMoraleToSkill, IncMaxHealth, IncDamage, IncHealPower, IncShieldPower,
           IncSkillAffinity, IncDodgeRate, IncAccuracyRate, IncCriticalRate, IncDefenseRate, IncSun, IncMoon, IncStar,
           IncPower);

// A trait of a meta crystal. None is the last member here.
NAMED_ENUM(MetaTraitType, IncHealth, IncSpeed, IncSkill, IncMorale, DecHealth, DecSpeed, DecSkill, DecMorale,
           SwapHealthToSpeed, SwapHealthToSkill, SwapHealthToMorale, SwapSpeedToHealth, SwapSpeedToSkill,
           SwapSpeedToMorale, SwapSkillToHealth, SwapSkillToSpeed, SwapSkillToMorale, SwapMoraleToHealth,
           SwapMoraleToSpeed, SwapMoraleToSkill, IncMaxHealth, IncDamage, IncHealPower, IncShieldPower, IncDodgeRate,
           IncAccuracyRate, IncSkillAffinity, IncCriticalRate, IncDefenseRate, IncSun, IncMoon, IncStar, IncPower,
           MightSurge, HealSurge, ShieldSurge, Berserker, ShieldBash, Piercer, Overheal, Assassin, None);

// What sets off a trigger effect.
NAMED_ENUM(TriggerEventType, None, EndTurn, BreakSun, BreakMoon, BreakStar, BreakPower, Attack, EnemyHeal, EnemyShield,
           ReceiveDamage, ReceiveHeal, ReceiveShield, ReceiveShieldBreak, BreakShield, Dodge, DealCritical,
           ReceiveLifeSteal, LifeSteal);

NAMED_ENUM(PrimalEffectType, None, Damage, Shield, Heal, StealHealth, BreakShield, DestroyMoon, DestroyStar, DestroySun,
           DestroyRandom, GainMoon, GainStar, GainSun, GainRandom, StealMoon, StealStar, StealSun, StealRandom);

// Damage, Heal and Shield act at a charge threshold; the gains act when a battle starts.
NAMED_ENUM(ManaCoreEffectType, None, Damage, Heal, Shield, GainStar, GainSun, GainMoon, GainRandom);

NAMED_ENUM(PrimalEnchantType, BreakMoon, BreakStar, BreakSun, BreakPower, BreakRandom);

}  // namespace wendle
