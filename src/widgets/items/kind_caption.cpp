/*
 * Turns type names into captions, first from a short fixed table and otherwise by splitting the
 * name at its capitals; ItemTypeName asks the catalogue before falling back on that.
 */
#include "widgets/items/kind_caption.h"

#include <array>
#include <cctype>
#include <utility>

#include "base/named_enum.h"
#include "data/catalogue/zibo_database_helper.h"

namespace wendle {

std::string KindCaption(std::string_view kind) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> SHORT_NAMES{{
      {"PrimalCore", "Cores"},
      {"ManaCore", "Runes"},
      {"MetaCrystal", "Crystals"},
      {"MorphScroll", "Scrolls"},
      {"SummonStone", "Stones"},
  }};
  for (const auto& [name, caption] : SHORT_NAMES) {
    if (name == kind) return std::string(caption);
  }
  std::string words;
  for (std::size_t i = 0; i < kind.size(); ++i) {
    // std::isupper and std::islower are undefined for negative values, which a plain char can
    // hold.
    const auto letter = static_cast<unsigned char>(kind[i]);
    // A space goes in only where a capital follows a lowercase letter, so a run of capitals stays
    // together: "HPStone" comes out unchanged.
    if (i > 0 && std::isupper(letter) && std::islower(static_cast<unsigned char>(kind[i - 1]))) words += ' ';
    words += kind[i];
  }
  return words;
}

std::string ItemTypeName(ItemBaseType type) {
  const auto kind = ZiboDatabaseHelper::GetItemBaseByType(EnumName(type));
  return kind && !kind->name.empty() ? kind->name : KindCaption(EnumName(type));
}

}  // namespace wendle
