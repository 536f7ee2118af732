/*
 * Converts between a tier number and its Roman numeral through one table, in which the index is
 * the tier.
 */
#include "data/records/equipment/core_tier.h"

#include <algorithm>
#include <array>

namespace wendle {
namespace {

constexpr std::array<std::string_view, 16> NUMERALS = {"",     "I",  "II", "III", "IV",  "V",    "VI",  "VII",
                                                       "VIII", "IX", "X",  "XI",  "XII", "XIII", "XIV", "XV"};

}  // namespace

int CoreTier::FromName(std::string_view coreName, int highestTier) {
  const auto space = coreName.rfind(' ');
  if (space == std::string_view::npos) return 0;
  // A name that ends in a space leaves an empty word, which matches entry 0 and so also gives 0.
  const auto found = std::ranges::find(NUMERALS, coreName.substr(space + 1));
  const int tier = static_cast<int>(found - NUMERALS.begin());
  return found != NUMERALS.end() && tier <= highestTier ? tier : 0;
}

// Throws std::out_of_range for a tier outside 0 to 15.
std::string CoreTier::Numeral(int tier) { return std::string(NUMERALS.at(tier)); }

}  // namespace wendle
