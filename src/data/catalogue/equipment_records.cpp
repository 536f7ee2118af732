/*
 * Interprets the equipment records: effect kinds that arrive as text become enum values, effects
 * are picked out of their lists, and single effects are copied into headers for the battle record.
 * A primal kind is parsed once and kept in its record, while a mana kind is parsed again at each
 * request. Lists are read through EntriesOf, so a missing one behaves as empty.
 */
#include "data/catalogue/equipment_records.h"

#include <algorithm>
#include <tuple>

#include "base/format.h"
#include "base/text.h"
#include "data/catalogue/table_entry.h"

namespace wendle {

// None doubles as "not read yet". The first call writes the cache even though the method is const,
// and later changes to the text go unnoticed.
PrimalEffectType PrimalEffectBaseObj::GetEffectType() const {
  if (effectType == PrimalEffectType::None) effectType = ParseEnum<PrimalEffectType>(primalEffectType);
  return effectType;
}

PrimalCoreStateHeader PrimalEffectBaseObj::ConvertToStateData() const {
  return {.id = id,
          .grade = grade,
          .primalEffectType = primalEffectType,
          .factor = factor,
          .primalCoreName = primalCoreName};
}

Ref<const PrimalEffectBaseObj> PrimalCoreBaseObj::RetrievePrimalEffectByGrade(int grade) const {
  const auto effects = EntriesOf(primalEffectBases);
  return HasEntry(effects, grade) ? TableEntry(effects, grade) : nullptr;
}

std::string PrimalEnchantUniqueKey(const std::string& type, float factor) { return Format("{0}_{1}", type, factor); }

// The first non-empty field wins, and trimming follows the choice, so a field of blanks still
// hides the later ones.
std::string ManaCoreEffectBaseObj::GetRawEffectType() const {
  return Trim(!effectType.empty() ? effectType : !effectTypeName.empty() ? effectTypeName : manaCoreEffectType);
}

// An unknown kind becomes None here, where the primal reading throws.
ManaCoreEffectType ManaCoreEffectBaseObj::GetEffectType() const {
  return TryParseEnum<ManaCoreEffectType>(GetRawEffectType(), LetterCase::Ignore).value_or(ManaCoreEffectType::None);
}

bool ManaCoreEffectBaseObj::IsStartGainEffect() const { return threshold == 0 && IsGainEffect(GetEffectType()); }

ManaCoreStateHeader ManaCoreEffectBaseObj::ConvertToStateData(int charge) const {
  return {.id = id,
          .grade = grade,
          .manaCoreName = manaCoreName,
          .manaCoreEffectType = EnumName(GetEffectType()),
          .threshold = threshold,
          .factor = factor,
          .charge = charge};
}

// The labels define what counts as a gain, so a kind added to that switch becomes one here too.
bool ManaCoreEffectBaseObj::IsGainEffect(ManaCoreEffectType type) { return !GetGainResourceLabel(type).empty(); }

std::string ManaCoreEffectBaseObj::GetGainResourceLabel(ManaCoreEffectType type) {
  switch (type) {
    case ManaCoreEffectType::GainStar: return "Star";
    case ManaCoreEffectType::GainSun: return "Sun";
    case ManaCoreEffectType::GainMoon: return "Moon";
    case ManaCoreEffectType::GainRandom: return "Random";
    default: return {};
  }
}

Entries<ManaCoreEffectBaseObj> ManaCoreBaseObj::RetrieveManaEffectByGrade(int grade) const {
  auto effects = EntriesOf(manaCoreEffectBases);
  std::erase_if(effects, [grade](const auto& effect) { return effect->grade != grade; });
  std::ranges::stable_sort(effects, {}, [](const auto& effect) {
    // The view avoids copying the id; the records held in effects keep it valid during the sort.
    return std::tuple(effect->threshold, effect->GetEffectType(), std::string_view(effect->id));
  });
  return effects;
}

Ref<const MetaTraitBaseObj> MetaBaseObj::FindMetaTraitBase(MetaTraitType traitType) const {
  const std::string wanted = EnumName(traitType);
  for (const auto& trait : EntriesOf(metaTraitBases)) {
    if (trait->type == wanted) return trait;
  }
  return nullptr;
}

}  // namespace wendle
