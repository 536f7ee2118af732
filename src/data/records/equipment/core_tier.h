// The tier that a core's catalogue name ends in, as a Roman numeral.
#pragma once

#include <string>
#include <string_view>

namespace wendle {

namespace CoreTier {
// 12 for "Tide Rune XII"; 0 when the name does not end in a space and a numeral of at most `highestTier`.
int FromName(std::string_view coreName, int highestTier);
// "" for 0.
std::string Numeral(int tier);
}  // namespace CoreTier

}  // namespace wendle
