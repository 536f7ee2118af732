// What an accessory's alias, such as "neck1a", says: its slot, its bone and where its assets lie.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/named_enum.h"

namespace wendle {

// In drawing order, from back to front.
NAMED_ENUM(ZiboAccessoryType, None, Cheek, Hip, Neck, Air, Ground);

namespace AccessoryAlias {

// The slot named by the text before the first digit, in any letter case; never `None`.
std::optional<ZiboAccessoryType> TryInferAccessorySlot(std::string_view alias);

std::string SlotWord(ZiboAccessoryType type);
std::string BoneName(ZiboAccessoryType type);
std::string SkeletonPath(ZiboAccessoryType type, std::string_view alias);
std::string MaterialPath(ZiboAccessoryType type, std::string_view alias);

}  // namespace AccessoryAlias

}  // namespace wendle
