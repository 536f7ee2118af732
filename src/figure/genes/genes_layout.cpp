/*
 * Holds the bit layout once and runs it in both directions. Decoding fills each visited field from
 * a BitExtractor, and encoding shifts each one in at the low end. The order and widths of the
 * visits are therefore the format itself, and a change to them affects reading and writing alike.
 */
#include "figure/genes/genes_layout.h"

#include <algorithm>
#include <type_traits>

namespace wendle {
namespace {

// By CharacterClass. The last, for `none`, stands for every code that is not listed.
constexpr std::array CLASS_CODES = {0, 1, 2, 3, 4, 5, 16, 17, 18, 31};

// Calls `field(value, width)` for every field, the most significant first.
template <typename Field>
void VisitLayout(ZiboBodyStructure& structure, Field field) {
  // Receives the reserved bits when decoding, where they are dropped, and stays 0 when encoding.
  int reserved = 0;
  field(structure.characterClass, 5);
  field(reserved, 45);
  field(structure.contribution, 5);
  field(reserved, 1);
  field(structure.bodySkin, 9);
  for (int& value : structure.body) field(value, 9);
  for (int& value : structure.primaryColors) field(value, 6);
  for (int& value : structure.secondaryColors) field(value, 6);
  // The fields above take 128 bits and each part takes 25 + 3 * 13 = 64, so the six parts fill the
  // 512 exactly.
  for (const ZiboPartType type : ZIBO_PART_TYPES) {
    // Indexing adds a missing part with its defaults, so a decoded structure has all six.
    ZiboPartStructure& part = structure.parts[type];
    field(part.reservation, 12);
    field(part.stage, 3);
    field(part.skinInheritAbility, 1);
    field(part.skin, 9);
    for (ZiboPartGroupStructure& group : part.groups) {
      field(group.characterClass, 5);
      field(group.value, 8);
    }
  }
}

}  // namespace

CharacterClass CharacterClassFromValue(int code) {
  const auto found = std::ranges::find(CLASS_CODES, code);
  // Code 16 is at index 6 and gives `mech`. Code 7 is not listed and gives `none`, which is
  // encoded as 31.
  return found == CLASS_CODES.end() ? CharacterClass::none : static_cast<CharacterClass>(found - CLASS_CODES.begin());
}

int CharacterClassToValue(CharacterClass characterClass) {
  return CLASS_CODES.at(static_cast<std::size_t>(characterClass));
}

ZiboBodyStructure DecodeGenes(const GenesValue& genes) {
  ZiboBodyStructure structure;
  BitExtractor reader(genes, GENES_BITS);
  VisitLayout(structure, [&]<typename Value>(Value& value, int width) {
    if constexpr (std::is_same_v<Value, CharacterClass>) {
      value = CharacterClassFromValue(reader.extract(width));
    } else {
      value = static_cast<Value>(reader.extract(width));
    }
  });
  return structure;
}

// Works on a copy, because the visit may add parts.
GenesValue EncodeGenes(ZiboBodyStructure structure) {
  GenesValue genes;
  VisitLayout(structure, [&]<typename Value>(const Value& value, int width) {
    auto bits = static_cast<unsigned long long>(value);
    if constexpr (std::is_same_v<Value, CharacterClass>) bits = CharacterClassToValue(value);
    // The mask keeps a value that is too wide or negative out of the fields beside it: 300 in 8
    // bits becomes 44.
    genes = genes << width | GenesValue(bits & ((1ULL << width) - 1));
  });
  return genes;
}

}  // namespace wendle
