/*
 * Parses trimmed text as one finite number through a shared template, giving nullopt for
 * everything else.
 */
#include "base/numbers.h"

#include <charconv>

#include "base/text.h"

namespace wendle {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = TrimView(text);
  // from_chars takes a minus but no plus; the plus of "+-5" stays, so that it fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // "12x" stops short of the end, and "inf" parses but is not finite.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

}  // namespace wendle
