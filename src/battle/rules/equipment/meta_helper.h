// The perks of meta crystals, and which crystals suit which creatures.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/records/creature/zibo.h"
#include "data/records/enums/creature_enums.h"

namespace wendle::MetaHelper {

inline constexpr std::string_view CresenceMetaType = "Cresence";
inline constexpr std::string_view FieryMetaType = "Fiery";
inline constexpr std::string_view GlacierMetaType = "Glacier";

// The factor of the crystal's first special of this kind; none without the perk or without a crystal.
std::optional<float> GetPerkFactor(const Ref<MetaObj>& meta, MetaTraitType metaTraitType);

ZiboClass GetZiboClass(const Ref<const Zibo>& zibo);
// Empty for a class, or a creature, that no crystal suits.
std::string GetMetaTypeForZiboClass(ZiboClass ziboClass);
std::string GetMetaTypeForZibo(const Ref<const Zibo>& zibo);

bool IsMetaBaseType(const Ref<const MetaBaseObj>& metaBase, std::string_view targetMetaType);
bool IsMetaBaseCompatibleWithZibo(const Ref<const MetaBaseObj>& metaBase, const Ref<const Zibo>& zibo);
bool IsMetaCompatibleWithZibo(const Ref<const MetaObj>& meta, const Ref<const Zibo>& zibo);

}  // namespace wendle::MetaHelper
