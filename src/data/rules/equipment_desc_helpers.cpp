/*
 * Turns equipment effects into display text. Traits and primal effects are looked up in constant
 * tables, whose rows pair a name with a format; the caller fills that format in. Mana core effects
 * go further: given an effect, the helper produces the finished text itself. The tier texts are
 * put together from the threshold and factor texts, so a change to either of those shows up in the
 * tier lines too. Nothing here keeps state, so the calls can come in any order.
 */
#include "data/rules/equipment_desc_helpers.h"

#include "base/format.h"
#include "base/numbers.h"
#include "data/catalogue/equipment_records.h"
#include "data/rules/text_table.h"

namespace wendle {
namespace {

// A trait's factor is a float as rolled: the flat and spawn-rate rows show it whole, as the percentage rows do.
constexpr TextRow<MetaTraitType> META_TRAITS[] = {
    {MetaTraitType::IncHealth, "Increase Health", "{0:0} [{1:0}-{2:0}]"},
    {MetaTraitType::IncSpeed, "Increase Speed", "{0:0} [{1:0}-{2:0}]"},
    {MetaTraitType::IncSkill, "Increase Skill", "{0:0} [{1:0}-{2:0}]"},
    {MetaTraitType::IncMorale, "Increase Morale", "{0:0} [{1:0}-{2:0}]"},
    {MetaTraitType::DecHealth, "Decrease enemy Health", "{0:0} [{1:0}-{2:0}]"},
    {MetaTraitType::DecSpeed, "Decrease enemy Speed", "{0:0} [{1:0}-{2:0}]"},
    {MetaTraitType::DecSkill, "Decrease enemy Skill", "{0:0} [{1:0}-{2:0}]"},
    {MetaTraitType::DecMorale, "Decrease enemy Morale", "{0:0} [{1:0}-{2:0}]"},
    {MetaTraitType::SwapHealthToSpeed, "Swap Health to Speed", "{0:0} [{1:0}-{2:0}]"},
    {MetaTraitType::SwapHealthToSkill, "Swap Health to Skill", "{0:0} [{1:0}-{2:0}]"},
    {MetaTraitType::SwapHealthToMorale, "Swap Health to Morale", "{0:0} [{1:0}-{2:0}]"},
    {MetaTraitType::SwapSpeedToHealth, "Swap Speed to Health", "{0:0} [{1:0}-{2:0}]"},
    {MetaTraitType::SwapSpeedToSkill, "Swap Speed to Skill", "{0:0} [{1:0}-{2:0}]"},
    {MetaTraitType::SwapSpeedToMorale, "Swap Speed to Morale", "{0:0} [{1:0}-{2:0}]"},
    {MetaTraitType::SwapSkillToHealth, "Swap Skill to Health", "{0:0} [{1:0}-{2:0}]"},
    {MetaTraitType::SwapSkillToSpeed, "Swap Skill to Speed", "{0:0} [{1:0}-{2:0}]"},
    {MetaTraitType::SwapSkillToMorale, "Swap Skill to Morale", "{0:0} [{1:0}-{2:0}]"},
    {MetaTraitType::SwapMoraleToHealth, "Swap Morale to Health", "{0:0} [{1:0}-{2:0}]"},
    {MetaTraitType::SwapMoraleToSpeed, "Swap Morale to Speed", "{0:0} [{1:0}-{2:0}]"},
    {MetaTraitType::SwapMoraleToSkill, "Swap Morale to Skill", "{0:0} [{1:0}-{2:0}]"},
    {MetaTraitType::IncMaxHealth, "Increase Max Health", "{0:0%} [{1:0%}-{2:0%}]"},
    {MetaTraitType::IncDamage, "Increase Damage Power", "{0:0%} [{1:0%}-{2:0%}]"},
    {MetaTraitType::IncHealPower, "Increase Healing Power", "{0:0%} [{1:0%}-{2:0%}]"},
    {MetaTraitType::IncShieldPower, "Increase Shielding Power", "{0:0%} [{1:0%}-{2:0%}]"},
    {MetaTraitType::IncDodgeRate, "Increase Dodge Rate", "{0:0%} [{1:0%}-{2:0%}]"},
    {MetaTraitType::IncAccuracyRate, "Increase Accuracy Rate", "{0:0%} [{1:0%}-{2:0%}]"},
    {MetaTraitType::IncSkillAffinity, "Increase Skill Affinity", "{0:0%} [{1:0%}-{2:0%}]"},
    {MetaTraitType::IncCriticalRate, "Increase Critical Rate", "{0:0%} [{1:0%}-{2:0%}]"},
    {MetaTraitType::IncDefenseRate, "Increase Defense Rate", "{0:0%} [{1:0%}-{2:0%}]"},
    {MetaTraitType::IncSun, "Increased Sun Spawn Rate", "{0:0}% [{1:0}%-{2:0}%]"},
    {MetaTraitType::IncMoon, "Increased Moon Spawn Rate", "{0:0}% [{1:0}%-{2:0}%]"},
    {MetaTraitType::IncStar, "Increased Star Spawn Rate", "{0:0}% [{1:0}%-{2:0}%]"},
    {MetaTraitType::IncPower, "Increased Power Spawn Rate", "{0:0}% [{1:0}%-{2:0}%]"},
    {MetaTraitType::MightSurge, "Might Surge", "Increase {0:0%} [{1:0%}-{2:0%}] Damage every 20 mana"},
    {MetaTraitType::HealSurge, "Heal Surge", "Increase {0:0%} [{1:0%}-{2:0%}] Healing every 20 mana"},
    {MetaTraitType::ShieldSurge, "Shield Surge", "Increase {0:0%} [{1:0%}-{2:0%}] Shielding every 20 mana"},
    {MetaTraitType::Berserker, "Berserker", "Increase {0:0%} [{1:0%}-{2:0%}] Damage every 10% lost health"},
    {MetaTraitType::ShieldBash, "Shield Bash", "Attacks deal {0:0%} [{1:0%}-{2:0%}] Damage from Shield"},
    {MetaTraitType::Piercer, "Piercer", "{0:0%} excessive Shieldbreak turns into Damage on enemy"},
    {MetaTraitType::Overheal, "Overheal", "{0:0%} [{1:0%}-{2:0%}] Heal beyond Max Health becomes Shield"},
    {MetaTraitType::Assassin, "Assassin", "Attacks ignore {0:0%} [{1:0%}-{2:0%}] of Defense Rate"},
};

// Unlike the trait table, this one has a row for None, so None yields the name "None" and a format
// that prints the bare factor. The "x" of the resource rows stands outside the braces and is plain
// text, whereas the "%" of the other rows is part of the number format.
constexpr TextRow<PrimalEffectType> PRIMAL_EFFECTS[] = {
    {PrimalEffectType::None, "None", "{0}"},
    {PrimalEffectType::Damage, "Damage", "{0:0%}"},
    {PrimalEffectType::Shield, "Shield", "{0:0%}"},
    {PrimalEffectType::Heal, "Heal", "{0:0%}"},
    {PrimalEffectType::StealHealth, "Lifesteal", "{0:0%}"},
    {PrimalEffectType::BreakShield, "Shieldbreak", "{0:0%}"},
    {PrimalEffectType::DestroyMoon, "Destroy Moon", "{0:0.00}x"},
    {PrimalEffectType::DestroyStar, "Destroy Star", "{0:0.00}x"},
    {PrimalEffectType::DestroySun, "Destroy Sun", "{0:0.00}x"},
    {PrimalEffectType::DestroyRandom, "Destroy Random", "{0:0.00}x"},
    {PrimalEffectType::GainMoon, "Gain Moon", "{0:0.00}x"},
    {PrimalEffectType::GainStar, "Gain Star", "{0:0.00}x"},
    {PrimalEffectType::GainSun, "Gain Sun", "{0:0.00}x"},
    {PrimalEffectType::GainRandom, "Gain Random", "{0:0.00}x"},
    {PrimalEffectType::StealMoon, "Steal Moon", "{0:0.00}x"},
    {PrimalEffectType::StealStar, "Steal Star", "{0:0.00}x"},
    {PrimalEffectType::StealSun, "Steal Sun", "{0:0.00}x"},
    {PrimalEffectType::StealRandom, "Steal Random", "{0:0.00}x"},
};

// Two wordings of the same factor: `full` puts the number before the label, `compact` puts the
// label first. Both point at string literals, so the struct can be returned and copied freely.
struct ManaFormats {
  const char* full;
  const char* compact;
};

// Types without a case get the bare percentage in both forms. FormatManaFactor handles the gain
// effects before it asks for a format, so they come here only through GetManaEffectFactorFormat.
ManaFormats ManaFormatsOf(ManaCoreEffectType type) {
  switch (type) {
    case ManaCoreEffectType::Damage: return {"+{0:0%} Damage", "Damage +{0:0%}"};
    case ManaCoreEffectType::Heal: return {"+{0:0%} Heal", "Heal +{0:0%}"};
    case ManaCoreEffectType::Shield: return {"+{0:0%} Shield", "Shield +{0:0%}"};
    default: return {"{0:0%}", "{0:0%}"};
  }
}

// Shared by FormatFactor and FormatCompactFactor, which differ only in the member they select
// through `form`. Gain effects ignore `form`, so their two texts are identical.
std::string FormatManaFactor(const Ref<const ManaCoreEffectBaseObj>& effect, const char* ManaFormats::*form) {
  if (!effect) return {};
  const ManaCoreEffectType type = effect->GetEffectType();
  if (!ManaCoreEffectBaseObj::IsGainEffect(type)) return Format(ManaFormatsOf(type).*form, effect->factor);
  // A gain is shown as a count of a resource and not as a percentage. The factor is rounded for
  // display only: 1.8 reads "x2", while the effect keeps 1.8.
  return Format("Gain {0} x{1}", ManaCoreEffectBaseObj::GetGainResourceLabel(type), RoundToInt(effect->factor));
}

}  // namespace

std::string MetaDescHelper::GetMetaTraitName(MetaTraitType metaTraitType) {
  return RowOf(META_TRAITS, metaTraitType).text;
}

// The result still has to be filled in: a factor of 12 out of a range from 10 to 15 turns the
// IncHealth format into "12 [10-15]". The Piercer row leaves out the range, but callers can pass
// the same three values to it as to the other rows.
std::string MetaDescHelper::GetMetaTraitDesc(MetaTraitType metaTraitType) {
  return RowOf(META_TRAITS, metaTraitType).format;
}

std::string PrimalCoreDescHelper::GetPrimalCoreDesc(PrimalEffectType primalEffectType) {
  return RowOf(PRIMAL_EFFECTS, primalEffectType).text;
}

// With a factor of 1.5 the DestroySun format gives "1.50x".
std::string PrimalCoreDescHelper::GetPrimalEffectFactorFormat(PrimalEffectType primalEffectType) {
  return RowOf(PRIMAL_EFFECTS, primalEffectType).format;
}

// Returns the unfilled format of the full form. For a gain effect this is not the wording that
// FormatFactor produces, because the resource label and the count are added only there.
std::string ManaCoreDescHelper::GetManaEffectFactorFormat(ManaCoreEffectType effectType) {
  return ManaFormatsOf(effectType).full;
}

// A threshold of 0 reads "Start" instead of "0 Charge"; a threshold of 3 reads "3 Charge".
std::string ManaCoreDescHelper::FormatThreshold(const Ref<const ManaCoreEffectBaseObj>& effectBase) {
  if (!effectBase) return {};
  return effectBase->threshold == 0 ? "Start" : Format("{0} Charge", effectBase->threshold);
}

std::string ManaCoreDescHelper::FormatFactor(const Ref<const ManaCoreEffectBaseObj>& effectBase) {
  return FormatManaFactor(effectBase, &ManaFormats::full);
}

std::string ManaCoreDescHelper::FormatCompactFactor(const Ref<const ManaCoreEffectBaseObj>& effectBase) {
  return FormatManaFactor(effectBase, &ManaFormats::compact);
}

// The check for an absent effect is needed even though both parts would be empty by themselves:
// the two separating spaces would remain, and the result would not be an empty text.
std::string ManaCoreDescHelper::FormatTier(const Ref<const ManaCoreEffectBaseObj>& effectBase) {
  if (!effectBase) return {};
  return Format("{0}  {1}", FormatThreshold(effectBase), FormatFactor(effectBase));
}

// Prints `tierIndex` exactly as given, so the caller decides whether the count starts at 0 or 1.
// Index 2 with a threshold of 3 begins "2    3 Charge". Without the check, an absent effect would
// still show its number.
std::string ManaCoreDescHelper::FormatTierRow(int tierIndex, const Ref<const ManaCoreEffectBaseObj>& effectBase) {
  if (!effectBase) return {};
  return Format("{0}    {1}    {2}", tierIndex, FormatThreshold(effectBase), FormatFactor(effectBase));
}

}  // namespace wendle
