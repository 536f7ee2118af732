/*
 * Looks up crystal perks, and matches crystals to creatures by going from creature to class, from
 * class to crystal type, and from there to a comparison with the crystal's base. Missing data
 * passes down that chain without an error: no creature gives the class None, None gives an empty
 * type, and IsMetaBaseType refuses an empty type.
 */
#include "battle/rules/equipment/meta_helper.h"

#include "base/text.h"
#include "data/catalogue/bases.h"

namespace wendle::MetaHelper {

std::optional<float> GetPerkFactor(const Ref<MetaObj>& meta, MetaTraitType metaTraitType) {
  if (!meta) return std::nullopt;
  for (const MetaTraitObj& special : meta->specials) {
    if (special.GetMetaTraitType() == metaTraitType) return special.factor;
  }
  // Absence is kept apart from a factor of 0, which a special may hold.
  return std::nullopt;
}

ZiboClass GetZiboClass(const Ref<const Zibo>& zibo) {
  if (!zibo) return ZiboClass::None;
  if (zibo->ziboBase) return zibo->ziboBase->ziboClass;
  // Without a base record the class is read from the type text in either letter case, and unknown
  // text becomes None.
  return TryParseEnum<ZiboClass>(zibo->type, LetterCase::Ignore).value_or(ZiboClass::None);
}

std::string GetMetaTypeForZiboClass(ZiboClass ziboClass) {
  using enum ZiboClass;
  if (ziboClass == Plant || ziboClass == Reptile || ziboClass == Dusk) return std::string(CresenceMetaType);
  if (ziboClass == Beast || ziboClass == Bug || ziboClass == Mech) return std::string(FieryMetaType);
  if (ziboClass == Aquatic || ziboClass == Bird || ziboClass == Dawn) return std::string(GlacierMetaType);
  return {};
}

std::string GetMetaTypeForZibo(const Ref<const Zibo>& zibo) { return GetMetaTypeForZiboClass(GetZiboClass(zibo)); }

bool IsMetaBaseType(const Ref<const MetaBaseObj>& metaBase, std::string_view targetMetaType) {
  // Without the test for an empty target, a base with an empty type would match a creature that no
  // crystal suits.
  return metaBase && !targetMetaType.empty() && EqualsIgnoreCase(metaBase->type, targetMetaType);
}

bool IsMetaBaseCompatibleWithZibo(const Ref<const MetaBaseObj>& metaBase, const Ref<const Zibo>& zibo) {
  return IsMetaBaseType(metaBase, GetMetaTypeForZibo(zibo));
}

bool IsMetaCompatibleWithZibo(const Ref<const MetaObj>& meta, const Ref<const Zibo>& zibo) {
  return meta && IsMetaBaseCompatibleWithZibo(meta->metaBaseObj, zibo);
}

}  // namespace wendle::MetaHelper
