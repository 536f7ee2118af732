/*
 * Builds the display texts for skill effects, triggers and enchants from constant tables, and
 * handles the evolution suffix of part ids. Each description method finds the row of its kind and,
 * where the text shows a number, passes the row's pattern and the factor to Format. A kind without
 * a row yields an empty text instead of an error. The two part id methods use no table and work on
 * the end of the id alone.
 */
#include "data/rules/skill_desc_helper.h"

#include "base/format.h"
#include "base/text.h"
#include "data/rules/text_table.h"

namespace wendle {
namespace {

// Rows are found by kind and not by position, so their order is free, but a new effect shows a
// blank description until it has a row. By the .NET convention for such placeholders, {0:0%} takes
// a fraction, so 0.25 reads as 25%, while {0} shows the factor itself, as a count of resources or
// blocks.
constexpr TextRow<ActiveSkillEffectType> ACTIVE_EFFECTS[] = {
    {ActiveSkillEffectType::None, "None"},
    {ActiveSkillEffectType::Damage, "Deals {0:0%} damage"},
    {ActiveSkillEffectType::Shield, "Shields {0:0%} shielding power"},
    {ActiveSkillEffectType::Heal, "Heals {0:0%} healing power"},
    {ActiveSkillEffectType::BreakShield, "Shieldbreak {0:0%} to enemy"},
    {ActiveSkillEffectType::StealHealth, "Lifesteal {0:0%} damage from enemy"},
    {ActiveSkillEffectType::GainMoon, "Gain {0} Moon"},
    {ActiveSkillEffectType::GainStar, "Gain {0} Star"},
    {ActiveSkillEffectType::GainSun, "Gain {0} Sun"},
    {ActiveSkillEffectType::GainRandom, "Gain {0} Random resources"},
    {ActiveSkillEffectType::StealMoon, "Steals {0} enemy's Moon"},
    {ActiveSkillEffectType::StealStar, "Steals {0} enemy's Star"},
    {ActiveSkillEffectType::StealSun, "Steals {0} enemy's Sun"},
    {ActiveSkillEffectType::StealRandom, "Steals {0} enemy's Random resources"},
    {ActiveSkillEffectType::DestroyMoon, "Destroys {0} enemy's Moon"},
    {ActiveSkillEffectType::DestroyStar, "Destroys {0} enemy's Star"},
    {ActiveSkillEffectType::DestroySun, "Destroys {0} enemy's Sun"},
    {ActiveSkillEffectType::DestroyRandom, "Destroys {0} enemy's Random resources"},
    {ActiveSkillEffectType::ConvertMoonToStar, "Converts {0} Moon to Star"},
    {ActiveSkillEffectType::ConvertMoonToSun, "Converts {0} Moon to Sun"},
    {ActiveSkillEffectType::ConvertStarToMoon, "Converts {0} Star to Moon"},
    {ActiveSkillEffectType::ConvertStarToSun, "Converts {0} Star to Sun"},
    {ActiveSkillEffectType::ConvertSunToMoon, "Converts {0} Sun to Moon"},
    {ActiveSkillEffectType::ConvertSunToStar, "Converts {0} Sun to Star"},
    {ActiveSkillEffectType::BreakMoon, "Crushes {0} Moon blocks"},
    {ActiveSkillEffectType::BreakStar, "Crushes {0} Star blocks"},
    {ActiveSkillEffectType::BreakSun, "Crushes {0} Sun blocks"},
    {ActiveSkillEffectType::BreakPower, "Crushes {0} Power blocks"},
    {ActiveSkillEffectType::BreakRandom, "Crushes {0} Random blocks"},
};

// The factor has three scales here. Plain {0} rows show a flat amount, {0:0%} rows take a
// fraction, and the block chance rows at the end print {0} before a literal percent sign, so they
// need 5 and not 0.05 to read 5%. The direction is in the wording: a decrease expects a positive
// factor, as a minus sign would be printed after "by".
constexpr TextRow<PassiveSkillEffectType> PASSIVE_EFFECTS[] = {
    {PassiveSkillEffectType::None, "None"},
    {PassiveSkillEffectType::IncHealth, "Increase Health by {0}"},
    {PassiveSkillEffectType::IncSpeed, "Increase Speed by {0}"},
    {PassiveSkillEffectType::IncSkill, "Increase Skill by {0}"},
    {PassiveSkillEffectType::IncMorale, "Increase Morale by {0}"},
    {PassiveSkillEffectType::DecHealth, "Decrease enemy's Health by {0}"},
    {PassiveSkillEffectType::DecSpeed, "Decrease enemy's Speed by {0}"},
    {PassiveSkillEffectType::DecSkill, "Decrease enemy's Skill by {0}"},
    {PassiveSkillEffectType::DecMorale, "Decrease enemy's Morale by {0}"},
    {PassiveSkillEffectType::SwapHealthToSpeed, "Swap {0} Health to Speed"},
    {PassiveSkillEffectType::SwapHealthToSkill, "Swap {0} Health to Skill"},
    {PassiveSkillEffectType::SwapHealthToMorale, "Swap {0} Health to Morale"},
    {PassiveSkillEffectType::SwapSpeedToHealth, "Swap {0} Speed to Health"},
    {PassiveSkillEffectType::SwapSpeedToSkill, "Swap {0} Speed to Skill"},
    {PassiveSkillEffectType::SwapSpeedToMorale, "Swap {0} Speed to Morale"},
    {PassiveSkillEffectType::SwapSkillToHealth, "Swap {0} Skill to Health"},
    {PassiveSkillEffectType::SwapSkillToSpeed, "Swap {0} Skill to Speed"},
    {PassiveSkillEffectType::SwapSkillToMorale, "Swap {0} Skill to Morale"},
    {PassiveSkillEffectType::SwapMoraleToHealth, "Swap {0} Morale to Health"},
    {PassiveSkillEffectType::SwapMoraleToSpeed, "Swap {0} Morale to Speed"},
    {PassiveSkillEffectType::SwapMoraleToSkill, "Swap {0} Morale to Skill"},
    {PassiveSkillEffectType::IncMaxHealth, "Increase Max HP by {0:0%}"},
    {PassiveSkillEffectType::IncDamage, "Increase Damage Power by {0:0%}"},
    {PassiveSkillEffectType::IncHealPower, "Increase Healing Power by {0:0%}"},
    {PassiveSkillEffectType::IncShieldPower, "Increase Shielding Power by {0:0%}"},
    {PassiveSkillEffectType::IncSkillAffinity, "Increase Skill Affinity by {0:0%}"},
    {PassiveSkillEffectType::IncDodgeRate, "Increase Dodge Rate by {0:0%}"},
    {PassiveSkillEffectType::IncAccuracyRate, "Increase Accuracy Rate by {0:0%}"},
    {PassiveSkillEffectType::IncCriticalRate, "Increase Critical Rate by {0:0%}"},
    {PassiveSkillEffectType::IncDefenseRate, "Increase Defense Rate by {0:0%}"},
    {PassiveSkillEffectType::IncSun, "Increase chance of Sun blocks by {0}%"},
    {PassiveSkillEffectType::IncMoon, "Increase chance of Moon blocks by {0}%"},
    {PassiveSkillEffectType::IncStar, "Increase chance of Star blocks by {0}%"},
    {PassiveSkillEffectType::IncPower, "Increase chance of Power blocks by {0}%"},
};

// These texts hold no placeholder and are returned as they stand, square brackets included. A
// placeholder added here would reach the player unfilled, because GetTriggerSkillDesc does not
// call Format.
constexpr TextRow<TriggerEventType> TRIGGER_EVENTS[] = {
    {TriggerEventType::None, "None"},
    {TriggerEventType::EndTurn, "[At end of your turn]"},
    {TriggerEventType::BreakSun, "[On matching Sun blocks]"},
    {TriggerEventType::BreakMoon, "[On matching Moon blocks]"},
    {TriggerEventType::BreakStar, "[On matching Star blocks]"},
    {TriggerEventType::BreakPower, "[On matching Power blocks]"},
    {TriggerEventType::Attack, "[On damaging enemy]"},
    {TriggerEventType::EnemyHeal, "[On enemy healing]"},
    {TriggerEventType::EnemyShield, "[On enemy shielding]"},
    {TriggerEventType::ReceiveDamage, "[On receiving damage]"},
    {TriggerEventType::ReceiveHeal, "[On receiving healing]"},
    {TriggerEventType::ReceiveShield, "[On receiving shielding]"},
    {TriggerEventType::ReceiveShieldBreak, "[On receiving Shieldbreak]"},
    {TriggerEventType::BreakShield, "[On Shieldbreak to enemy]"},
    {TriggerEventType::Dodge, "[On dodging an attack]"},
    {TriggerEventType::DealCritical, "[On landing critical hit]"},
    {TriggerEventType::ReceiveLifeSteal, "[On receiving Lifesteal]"},
    {TriggerEventType::LifeSteal, "[On Lifesteal to enemy]"},
};

// This table alone fills the third column: the second is the short name and the third the pattern
// for the value. In the other tables the pattern sits in the second column and the third stays
// empty.
constexpr TextRow<PrimalEnchantType> ENCHANTS[] = {
    {PrimalEnchantType::BreakMoon, "Crush Moon", "Crushes {0} Moon blocks"},
    {PrimalEnchantType::BreakStar, "Crush Star", "Crushes {0} Star blocks"},
    {PrimalEnchantType::BreakSun, "Crush Sun", "Crushes {0} Sun blocks"},
    {PrimalEnchantType::BreakPower, "Crush Power", "Crushes {0} Power blocks"},
    {PrimalEnchantType::BreakRandom, "Crush Random", "Crushes {0} Random blocks"},
};

// Unlike the trigger texts above, this one has no brackets, so a caller that shows both side by
// side gets two styles.
constexpr const char* ENCHANT_TRIGGER = "On Matching Blocks";

}  // namespace

// The row is returned by value, but its text points at a string literal, so it outlives the
// temporary row.
std::string SkillDescHelper::GetActiveSkillDesc(ActiveSkillEffectType activeEffectType, float factor) {
  return Format(RowOf(ACTIVE_EFFECTS, activeEffectType).text, factor);
}

std::string SkillDescHelper::GetPassiveSkillDesc(PassiveSkillEffectType passiveEffectType, float factor) {
  return Format(RowOf(PASSIVE_EFFECTS, passiveEffectType).text, factor);
}

// The conversion to std::string needs a pointer that is not null, which holds for a missing row
// too, since its text defaults to "".
std::string SkillDescHelper::GetTriggerSkillDesc(TriggerEventType triggerEventType) {
  return RowOf(TRIGGER_EVENTS, triggerEventType).text;
}

std::string SkillDescHelper::GetEnchantTypeName(PrimalEnchantType primalEnchantType) {
  return RowOf(ENCHANTS, primalEnchantType).text;
}

// Every enchant so far is set off by the same thing, whatever its strength.
std::string SkillDescHelper::GetEnchantTypeTrigger(PrimalEnchantType, float) { return ENCHANT_TRIGGER; }

// Reads the format column; the text column would give only the name, "Crush Moon" instead of
// "Crushes 3 Moon blocks".
std::string SkillDescHelper::GetEnchantTypeDesc(PrimalEnchantType primalEnchantType, float factor) {
  return Format(RowOf(ENCHANTS, primalEnchantType).format, factor);
}

// Takes the id by value because it edits its own copy. The old suffix has to go before the new one
// is added: "horn-2" asked for level 3 becomes "horn" and then "horn-3", where plain appending
// would give "horn-2-3". Level 1 yields the bare id, which lets TrainingHelper compare two parts
// regardless of their evolution.
std::string SkillDescHelper::GetPartId(std::string partId, int evoLevel) {
  for (const std::string_view suffix : {"-2", "-3"}) {
    if (partId.ends_with(suffix)) partId = ReplaceAll(partId, suffix, "");
  }
  // Levels below 2, zero and negative ones included, give the bare id. There is no upper limit
  // here, so callers should stay within 1 to 3, the levels that GetEvoLevel can read back.
  return evoLevel < 2 ? partId : partId + '-' + std::to_string(evoLevel);
}

// An id without a known suffix counts as the first evolution, and so does an empty one.
int SkillDescHelper::GetEvoLevel(const std::string& partId) {
  if (partId.ends_with("-2")) return 2;
  return partId.ends_with("-3") ? 3 : 1;
}

}  // namespace wendle
