// What a creature's cores and crystal add to its actions.
#include <algorithm>
#include <numeric>

#include "base/format.h"
#include "base/numbers.h"
#include "battle/rules/equipment/meta_helper.h"
#include "battle/rules/state/player_state.h"

namespace wendle {
namespace {

// A surge adds its factor once for this many resources in stock.
constexpr float RESOURCES_PER_SURGE = 20;
// A berserker adds its factor once for this share of missing health.
constexpr float BERSERKER_HEALTH_STEP = 0.1f;

}  // namespace

// Sums the stock of the colours that the core can charge from. It is worked out anew on each call,
// so the charge moves with the side's resources. Without a creature, a core or a side it is zero.
int ZiboState::GetManaCoreCharge() const {
  if (!zibo || !zibo->manaCore || !playerState) return 0;
  int charge = 0;
  for (int color = 0; color < GemColor::RESOURCE_COUNT; ++color) {
    if (!zibo->manaCore->CanChargeFromGem(GemColor::TypeOf(color))) continue;
    // A negative stock counts as zero, so it cannot eat into the charge from another colour: 12
    // and -5 give 12.
    charge = SaturatingAdd(charge, std::max(playerState->resources[color], 0));
  }
  return charge;
}

std::vector<Ref<const ManaCoreEffectBaseObj>> ZiboState::GetManaCoreActiveEffects() const {
  if (!zibo || !zibo->manaCore) return {};
  return zibo->manaCore->GetActiveEffects(GetManaCoreCharge());
}

// Null when there is no creature or core; GetManaCoreIncrease takes a null as no bonus.
Ref<const ManaCoreEffectBaseObj> ZiboState::GetManaCoreActiveEffect(ManaCoreEffectType effectType) const {
  return zibo && zibo->manaCore ? zibo->manaCore->GetActiveEffect(effectType, GetManaCoreCharge()) : nullptr;
}

std::vector<Ref<const PrimalEffectBaseObj>> ZiboState::GetPrimalEffectBases() const {
  const auto core = zibo ? zibo->GetPrimalCoreObj() : nullptr;
  if (!core) return {};
  return core->GetPrimalEffectBases();
}

Ref<const PrimalEnchantBaseObj> ZiboState::GetPrimalEnchantBase() const {
  const auto core = zibo ? zibo->GetPrimalCoreObj() : nullptr;
  return core ? core->primalEnchantBase : nullptr;
}

// Needs a creature. The callers here take an empty result as a perk that adds nothing.
std::optional<float> ZiboState::GetPerkFactor(MetaTraitType perk) const {
  return MetaHelper::GetPerkFactor(zibo->GetMetaObj(), perk);
}

float ZiboState::GetDamageIncrease() const {
  float total = GetSurgeIncrease(MetaTraitType::MightSurge, "MIGHT SURGE {0:0%}");
  if (const auto berserker = GetPerkFactor(MetaTraitType::Berserker)) {
    const int health = playerState->currentHealth;
    // Health is held between 1 and the maximum, so overfull health cannot turn the bonus negative.
    const float left = health >= 1 ? std::min(health, playerState->maxHealth) : 1;
    // Steps count in fractions too: at 50 of 200 health the missing share is 0.75, which makes 7.5
    // steps, and a factor of 0.02 then adds 0.15.
    total += (1 - left / playerState->maxHealth) / BERSERKER_HEALTH_STEP * *berserker;
    playerState->DisplayAction(Format("BERSERKER {0:0%}", total));
  }
  return total + GetManaCoreIncrease(ManaCoreEffectType::Damage);
}

float ZiboState::GetHealIncrease() const {
  const float surge = GetSurgeIncrease(MetaTraitType::HealSurge, "HEAL SURGE {0:0%}");
  return surge + GetManaCoreIncrease(ManaCoreEffectType::Heal);
}

float ZiboState::GetShieldIncrease() const {
  const float surge = GetSurgeIncrease(MetaTraitType::ShieldSurge, "SHIELD SURGE {0:0%}");
  return surge + GetManaCoreIncrease(ManaCoreEffectType::Shield);
}

// Without the perk it returns before any text is shown.
float ZiboState::GetSurgeIncrease(MetaTraitType perk, const char* text) const {
  const auto factor = GetPerkFactor(perk);
  if (!factor) return 0;
  const Resources& resources = playerState->resources;
  // The saturating sum keeps a huge stock from overflowing.
  const int stock = std::accumulate(resources.begin(), resources.end(), 0, SaturatingAdd);
  // The divisor is a float, so part of a surge counts: a stock of 50 is 2.5 surges, and a factor
  // of 0.1 gives 0.25.
  const float increase = *factor * (stock / RESOURCES_PER_SURGE);
  playerState->DisplayAction(Format(text, increase));
  return increase;
}

float ZiboState::GetManaCoreIncrease(ManaCoreEffectType effectType) const {
  const auto effect = GetManaCoreActiveEffect(effectType);
  if (!effect) return 0;
  playerState->DisplayAction(Format("MANA RUNE {0:0%}", effect->factor));
  return effect->factor;
}

}  // namespace wendle
