// The texts that the land and accessory index popups share.
#pragma once

#include <string>
#include <string_view>

namespace wendle {

// A weight's share of the total as a percentage, with "." for the decimal point whatever the device: one decimal
// below 1%, else up to two without trailing zeros ("0.3%", "1.0%", "33.33%", "50%").
std::string RateText(long long weight, long long total);

// "_" and "-" become blanks, the text is trimmed and its first letter made upper case ("boss_chimera" is
// "Boss chimera"); a single letter is made upper case whole.
std::string LabelForm(std::string_view text);

}  // namespace wendle
