/*
 * Builds equipment records directly from kinds and numbers, with new objects on each call. Kinds
 * are stored as their EnumName text, while ids and the crystal's name are fixed, so they cannot
 * tell two pieces apart.
 */
#include "support/battle/equipment.h"

namespace wendle {

Ref<PrimalCoreObj> MakePrimalCore(const std::vector<std::pair<PrimalEffectType, float>>& effects) {
  const auto core = MakeRef<PrimalCoreObj>();
  for (const auto& [type, factor] : effects) {
    core->primalEffectBases.push_back(MakeRef<PrimalEffectBaseObj>(
        PrimalEffectBaseObj{.id = "primal", .primalEffectType = EnumName(type), .factor = factor}));
  }
  return core;
}

Ref<const PrimalEnchantBaseObj> MakeEnchant(const std::string& type, float factor) {
  return MakeRef<PrimalEnchantBaseObj>(PrimalEnchantBaseObj{.type = type, .factor = factor});
}

Ref<ManaCoreObj> MakeManaCore(const std::string& manaColor, const std::vector<ManaEffect>& effects) {
  const auto base = MakeRef<ManaCoreBaseObj>();
  base->manaColor = manaColor;
  base->manaCoreEffectBases = MakeRef<ManaCoreEffectBaseObjList>();
  // Emplaced even when there are no effects, so that the list is then empty rather than absent.
  auto& items = base->manaCoreEffectBases->items.emplace();
  for (const auto& [type, threshold, factor] : effects) {
    items.push_back(MakeRef<ManaCoreEffectBaseObj>(
        ManaCoreEffectBaseObj{.id = "mana", .effectType = EnumName(type), .threshold = threshold, .factor = factor}));
  }
  const auto core = MakeRef<ManaCoreObj>();
  core->manaCoreBase = base;
  return core;
}

Ref<MetaObj> MakeCrystal(const std::vector<std::pair<MetaTraitType, float>>& traits) {
  const auto crystal = MakeRef<MetaObj>();
  crystal->metaBaseObj = MakeRef<MetaBaseObj>(MetaBaseObj{.name = "Glacier I", .type = "glacier"});
  for (const auto& [type, factor] : traits) {
    // The split goes by enumerator order, with MightSurge as the first special. The next
    // emplace_back on the same list may invalidate the reference, so it is filled at once.
    MetaTraitObj& trait = (type >= MetaTraitType::MightSurge ? crystal->specials : crystal->traits).emplace_back();
    trait.type = EnumName(type);
    trait.factor = factor;
  }
  return crystal;
}

}  // namespace wendle
