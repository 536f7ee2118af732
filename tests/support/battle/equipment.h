// Equipment made to measure, without a catalogue.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/records/creature/zibo.h"

namespace wendle {

struct ManaEffect {
  ManaCoreEffectType type;
  int threshold;
  float factor;
};

Ref<PrimalCoreObj> MakePrimalCore(const std::vector<std::pair<PrimalEffectType, float>>& effects);
Ref<const PrimalEnchantBaseObj> MakeEnchant(const std::string& type, float factor);
Ref<ManaCoreObj> MakeManaCore(const std::string& manaColor, const std::vector<ManaEffect>& effects);
// The perks among the kinds become the crystal's specials, and the rest its traits.
Ref<MetaObj> MakeCrystal(const std::vector<std::pair<MetaTraitType, float>>& traits);

}  // namespace wendle
