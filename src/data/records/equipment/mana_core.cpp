/*
 * Turns an account item into a mana core by joining it with the catalogue, then answers which
 * effects apply. Conversion sets the grade and the catalogue base, from which the effect list is
 * built, and the queries for a charge or a battle start read that list through a getter that
 * rebuilds it when the grade has changed. The tier comes from the catalogue name alone and is
 * independent of the grade.
 */
#include "data/records/equipment/mana_core.h"

#include "base/numbers.h"
#include "base/random.h"
#include "base/text.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/equipment/core_tier.h"

namespace wendle {
namespace {

constexpr int HIGHEST_TIER = 15;

// The item's own base, unless the server sent only a stub of it and the catalogue has the whole.
Ref<const ItemBaseObj> CompleteBaseOf(const AccountItemObj& item) {
  if (item.ItemBase && !item.ItemBase->type.empty() && !item.ItemBase->name.empty()) return item.ItemBase;
  const auto known = ZiboDatabaseHelper::GetItemBaseById(item.GetItemBaseId());
  return known ? known : item.ItemBase;
}

int GradeOf(const AccountItemObj& item) {
  const auto entry = item.FindMetadata("Grade");
  if (!entry) return 0;
  const int grade = RoundToInt(entry->factor);
  // The number wins when it rounds to more than 0; otherwise the text is tried, so factor 0 with
  // value "3" gives grade 3.
  return grade > 0 ? grade : ParseInt(entry->value).value_or(grade);
}

std::size_t GainedGem(ManaCoreEffectType gain) {
  switch (gain) {
    case ManaCoreEffectType::GainMoon: return BoardModifier::MOON;
    case ManaCoreEffectType::GainStar: return BoardModifier::STAR;
    case ManaCoreEffectType::GainSun: return BoardModifier::SUN;
    // GainRandom lands here; the draw relies on moon, star and sun having adjacent indices in that
    // order.
    default: return Chance::Game().Int(BoardModifier::MOON, BoardModifier::SUN + 1);
  }
}

}  // namespace

void ManaCoreObj::ConvertFromAccountItem(const Ref<AccountItemObj>& item) {
  if (!item) return;
  const auto itemBase = CompleteBaseOf(*item);
  if (!itemBase || itemBase->name.empty()) return;
  // An empty type passes, since the catalogue lookup by name below still decides whether this is a
  // mana core.
  if (!itemBase->type.empty() && itemBase->type != "ManaCore") return;
  const auto core = ZiboDatabaseHelper::GetManaCoreBase(itemBase->name);
  if (!core) return;

  // Nothing is written before this point, so each early return keeps the old core whole. This line
  // also changes the caller's item, which shares the completed base from here on.
  item->ItemBase = itemBase;
  accountItemObj = item;
  grade = GradeOf(*item);
  manaCoreBase = core;
  // Called directly because the getter compares only grades and would keep the old effects when
  // another core of the same grade is loaded.
  RefreshManaCoreEffectBases();
}

std::vector<Ref<const ManaCoreEffectBaseObj>> ManaCoreObj::GetManaCoreEffectBases() {
  if (effectsGrade_ != grade) RefreshManaCoreEffectBases();
  return manaCoreEffectBases;
}

void ManaCoreObj::RefreshManaCoreEffectBases() {
  manaCoreEffectBases = manaCoreBase.OrEmpty().RetrieveManaEffectByGrade(grade);
  effectsGrade_ = grade;
}

std::vector<Ref<const ManaCoreEffectBaseObj>> ManaCoreObj::GetActiveEffects(int charge) {
  std::vector<Ref<const ManaCoreEffectBaseObj>> active;
  for (const auto type : {ManaCoreEffectType::Damage, ManaCoreEffectType::Heal, ManaCoreEffectType::Shield}) {
    if (const auto effect = GetActiveEffect(type, charge)) active.push_back(effect);
  }
  return active;
}

Ref<const ManaCoreEffectBaseObj> ManaCoreObj::GetActiveEffect(ManaCoreEffectType effectType, int charge) {
  if (effectType == ManaCoreEffectType::None || ManaCoreEffectBaseObj::IsGainEffect(effectType)) return nullptr;
  Ref<const ManaCoreEffectBaseObj> best;
  for (const auto& effect : GetManaCoreEffectBases()) {
    // With thresholds 10, 20 and 30 and a charge of 25, the effect at 20 wins. Of two equal
    // thresholds the earlier one stays.
    const bool isBetter = effect->threshold <= charge && (!best || effect->threshold > best->threshold);
    if (isBetter && effect->GetEffectType() == effectType) best = effect;
  }
  return best;
}

BoardModifier ManaCoreObj::GetStartResourceGain() {
  BoardModifier gain;
  for (const auto& effect : GetManaCoreEffectBases()) {
    const int amount = RoundToInt(effect->factor);
    if (!effect->IsStartGainEffect() || amount <= 0) continue;
    int& count = gain.gemModifiers.at(GainedGem(effect->GetEffectType()));
    // Several effects can feed the same colour, so their amounts add up.
    count = SaturatingAdd(count, amount);
  }
  return gain;
}

bool ManaCoreObj::CanChargeFromGem(ZiboGemType gemType) const {
  if (gemType != ZiboGemType::Moon && gemType != ZiboGemType::Star && gemType != ZiboGemType::Sun) return false;
  const std::string& color = manaCoreBase.OrEmpty().manaColor;
  return EqualsIgnoreCase(color, "All") || EqualsIgnoreCase(color, EnumName(gemType));
}

std::string ManaCoreObj::GetTier() const { return CoreTier::Numeral(GetTierInt()); }

int ManaCoreObj::GetTierInt() const { return CoreTier::FromName(manaCoreBase.OrEmpty().name, HIGHEST_TIER); }

}  // namespace wendle
