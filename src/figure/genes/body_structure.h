// What a creature's genes say: its class, body, colours and six parts.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/named_enum.h"
#include "base/ordered_map.h"

namespace wendle {

// The member names are the words of the figure data. The numbers are neither ZiboClass's nor the genes' class codes.
NAMED_ENUM(CharacterClass, beast, bug, bird, plant, aquatic, reptile, mech, dawn, dusk, none);

NAMED_ENUM(ZiboPartType, eyes, mouth, ears, horn, back, tail);

// In the order of their blocks in the genes.
inline constexpr std::array ZIBO_PART_TYPES = {ZiboPartType::eyes, ZiboPartType::mouth, ZiboPartType::ears,
                                               ZiboPartType::horn, ZiboPartType::back,  ZiboPartType::tail};

struct ZiboPartGroupStructure {
  CharacterClass characterClass = CharacterClass::beast;
  int value = 0;

  bool operator==(const ZiboPartGroupStructure&) const = default;
};

struct ZiboPartStructure {
  int stageCap = 2;
  int stage = 0;
  int reservation = 0;
  bool skinInheritAbility = false;
  int skin = 0;
  std::array<ZiboPartGroupStructure, 3> groups{};  // Only the first shows.

  bool operator==(const ZiboPartStructure&) const = default;
};

struct ZiboBodyStructure {
  CharacterClass characterClass = CharacterClass::beast;
  std::array<int, 3> body{};  // Only the first shows, as with the primary colours.
  int bodySkin = 0;
  int contribution = 0;
  std::array<int, 3> primaryColors{};
  std::array<int, 3> secondaryColors{};
  OrderedMap<ZiboPartType, ZiboPartStructure> parts;
};

// Names one figure: the samples of its body and parts, its class and id, and the caller's options.
// A part without a sample has its key with an empty value.
using AdultCombo = OrderedMap<std::string, std::string>;

// Empty for a key that the combo lacks.
inline std::string ComboValue(const AdultCombo& combo, std::string_view key) {
  const std::string* value = combo.Find(key);
  return value ? *value : "";
}

}  // namespace wendle
