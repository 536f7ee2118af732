#include "screens/explore/index/index_texts.h"

#include <cctype>
#include <cmath>
#include <cstdint>

#include "base/text.h"

namespace wendle {
namespace {

std::int64_t PowerOfTen(int exponent) {
  std::int64_t power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

// `decimals` fixed places of a positive value, rounded half away from zero after it was taken to seven significant
// digits, as decimal digits so that no binary fraction tips a half the wrong way.
std::string Fixed(float value, int decimals, bool keepZeros) {
  const int exponent = 6 - static_cast<int>(std::floor(std::log10(static_cast<double>(value))));
  const bool scalesUp = exponent >= 0;
  const double scaled = scalesUp ? static_cast<double>(value) * static_cast<double>(PowerOfTen(exponent))
                                 : static_cast<double>(value) / static_cast<double>(PowerOfTen(-exponent));
  std::int64_t digits = std::llround(scaled);  // the value times 10 to the `exponent`
  if (exponent > decimals) {
    const std::int64_t drop = PowerOfTen(exponent - decimals);
    digits = (digits + drop / 2) / drop;
  } else {
    digits *= PowerOfTen(decimals - exponent);
  }
  const std::int64_t unit = PowerOfTen(decimals);
  std::string fraction = std::to_string(digits % unit);
  fraction.insert(0, static_cast<size_t>(decimals) - fraction.size(), '0');
  if (!keepZeros) {
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  }
  return std::to_string(digits / unit) + (fraction.empty() ? "" : "." + fraction);
}

}  // namespace

std::string RateText(long long weight, long long total) {
  if (weight <= 0 || total <= 0) return "0%";
  const float percent = static_cast<float>(weight) / static_cast<float>(total) * 100;
  const bool belowOne = percent > 0 && percent < 1;
  return Fixed(percent, belowOne ? 1 : 2, belowOne) + "%";
}

std::string LabelForm(std::string_view text) {
  std::string label = Trim(ReplaceAll(ReplaceAll(text, "_", " "), "-", " "));
  if (label.size() < 2) return ToUpper(label);
  label[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[0])));
  return label;
}

}  // namespace wendle
