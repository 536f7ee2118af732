#include "widgets/items/kind_caption.h"

#include <array>
#include <cctype>
#include <utility>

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
    const auto letter = static_cast<unsigned char>(kind[i]);
    if (i > 0 && std::isupper(letter) && std::islower(static_cast<unsigned char>(kind[i - 1]))) words += ' ';
    words += kind[i];
  }
  return words;
}

}  // namespace wendle
