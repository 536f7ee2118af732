/*
 * Reads the slot out of an accessory's alias, and builds the bone name and asset paths from that
 * slot in lower case.
 */
#include "figure/dressing/accessory_alias.h"

#include <fmt/format.h>

#include "base/text.h"

namespace wendle::AccessoryAlias {
namespace {

// Neck with "neck1a" and "_Material" gives "accessory/neck/neck1a/neck1a_Material".
std::string AssetPath(ZiboAccessoryType type, std::string_view alias, std::string_view ending) {
  return fmt::format("accessory/{0}/{1}/{1}{2}", SlotWord(type), alias, ending);
}

}  // namespace

std::optional<ZiboAccessoryType> TryInferAccessorySlot(std::string_view alias) {
  const std::size_t firstDigit = alias.find_first_of("0123456789");
  if (firstDigit == std::string_view::npos) return std::nullopt;
  const auto type = TryParseEnum<ZiboAccessoryType>(alias.substr(0, firstDigit), LetterCase::Ignore);
  // "neck1a" yields `Neck`, while "none1" names a real enumerator and is turned away here. A
  // failed parse is an empty optional, which does not equal `None` and is returned as it is.
  return type == ZiboAccessoryType::None ? std::nullopt : type;
}

std::string SlotWord(ZiboAccessoryType type) { return ToLower(EnumName(type)); }

std::string BoneName(ZiboAccessoryType type) { return "@body-" + SlotWord(type); }

std::string SkeletonPath(ZiboAccessoryType type, std::string_view alias) {
  return AssetPath(type, alias, "_SkeletonData");
}

std::string MaterialPath(ZiboAccessoryType type, std::string_view alias) { return AssetPath(type, alias, "_Material"); }

}  // namespace wendle::AccessoryAlias
