// Conversions and sums that are defined for every input, and strict parsing that ignores the locale.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace wendle {

constexpr int SaturateToInt(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return value > Limits::max() ? Limits::max() : value < Limits::min() ? Limits::min() : static_cast<int>(value);
}

// From a fraction to an integer: NaN gives 0, and a value beyond the range gives the nearest limit.
constexpr std::int64_t TruncateToInt64(double value) {
  using Limits = std::numeric_limits<std::int64_t>;
  if (value != value) return 0;
  if (value >= 0x1p63) return Limits::max();
  return value <= -0x1p63 ? Limits::min() : static_cast<std::int64_t>(value);
}
constexpr int TruncateToInt(double value) { return SaturateToInt(TruncateToInt64(value)); }
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }
// Halves go to the even neighbour.
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

constexpr int SaturatingAdd(int a, int b) { return SaturateToInt(std::int64_t{a} + b); }
constexpr int SaturatingSubtract(int a, int b) { return SaturateToInt(std::int64_t{a} - b); }
constexpr int SaturatingMultiply(int a, int b) { return SaturateToInt(std::int64_t{a} * b); }

// The whole text, white space around it aside, must be one finite number of the type, with an optional sign.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace wendle
