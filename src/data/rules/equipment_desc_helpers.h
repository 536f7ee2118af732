// The texts that describe meta crystal traits, primal core effects and mana core effects.
#pragma once

#include <string>

#include "base/ref.h"
#include "data/records/enums/effect_enums.h"

namespace wendle {

struct ManaCoreEffectBaseObj;

// Both texts are empty for MetaTraitType::None.
struct MetaDescHelper {
  static std::string GetMetaTraitName(MetaTraitType metaTraitType);
  // A format that takes the trait's factor, then its lowest and its highest possible factor.
  static std::string GetMetaTraitDesc(MetaTraitType metaTraitType);
};

struct PrimalCoreDescHelper {
  static std::string GetPrimalCoreDesc(PrimalEffectType primalEffectType);
  // A format that takes the effect's factor.
  static std::string GetPrimalEffectFactorFormat(PrimalEffectType primalEffectType);
};

// Every text of an absent effect is empty.
struct ManaCoreDescHelper {
  static std::string GetManaEffectFactorFormat(ManaCoreEffectType effectType);
  static std::string FormatThreshold(const Ref<const ManaCoreEffectBaseObj>& effectBase);
  static std::string FormatFactor(const Ref<const ManaCoreEffectBaseObj>& effectBase);
  static std::string FormatCompactFactor(const Ref<const ManaCoreEffectBaseObj>& effectBase);
  static std::string FormatTier(const Ref<const ManaCoreEffectBaseObj>& effectBase);
  static std::string FormatTierRow(int tierIndex, const Ref<const ManaCoreEffectBaseObj>& effectBase);
};

}  // namespace wendle
