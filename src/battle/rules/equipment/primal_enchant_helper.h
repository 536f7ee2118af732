// What a primal enchant costs and which gems it breaks.
#pragma once

#include "data/records/enums/battle_enums.h"
#include "data/records/enums/effect_enums.h"

namespace wendle::PrimalEnchantHelper {

// The prime crystals that one enchant consumes.
inline constexpr int ENCHANT_CRYSTAL_REQUIRED = 3;

constexpr ZiboGemType GetZiboGemTypeByEnchantType(PrimalEnchantType primalEnchantType) {
  switch (primalEnchantType) {
    case PrimalEnchantType::BreakMoon: return ZiboGemType::Moon;
    case PrimalEnchantType::BreakStar: return ZiboGemType::Star;
    case PrimalEnchantType::BreakSun: return ZiboGemType::Sun;
    case PrimalEnchantType::BreakPower: return ZiboGemType::Power;
    case PrimalEnchantType::BreakRandom: break;
  }
  return ZiboGemType::Random;
}

}  // namespace wendle::PrimalEnchantHelper
