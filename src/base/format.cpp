/*
 * Fills numbered placeholders in a text and writes numbers by pattern. FormatValues hands a
 * placeholder to Fill, which has the value write itself; a number becomes a Decimal, its pattern
 * section a Layout, and the rounded digits are laid out from the two. Rounding works on decimal
 * digits, so 1.005 to two places gives 1.01 although the double itself lies slightly below 1.005.
 */
#include "base/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "base/numbers.h"
#include "base/text.h"

namespace wendle {
namespace {

// A number as its significant decimal digits: 0.digits x 10^point. Zero has no digits.
struct Decimal {
  bool negative = false;
  std::string digits;
  // 1250 is "125" with point 4, and 0.05 is "5" with point -1.
  int point = 0;

  char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

  void DropTrailingZeros() {
    digits.erase(digits.find_last_not_of('0') + 1);
    // With no digits left, the sign and point are cleared too, so that zero has one form.
    if (digits.empty()) *this = {};
  }

  // Halves go away from zero.
  void Round(int decimals) {
    // The number of digits that stay. Below 0 the value is too small to round up and becomes zero;
    // at 0 the first digit decides, as when 0.6 rounds to 1.
    const int kept = point + decimals;
    if (kept >= std::ssize(digits)) return;
    const bool up = DigitAt(kept) >= '5';
    digits.resize(std::max(kept, 0));
    if (up) {
      // A carry turns trailing nines into zeros, which are not stored: 9.96 to one place is cut to
      // "99", which becomes "1" with the point moved up, or 10.
      digits.erase(digits.find_last_not_of('9') + 1);
      if (digits.empty()) {
        digits = "1";
        ++point;
      } else {
        ++digits.back();
      }
    }
    DropTrailingZeros();
  }
};

Decimal ToDecimal(std::int64_t value) {
  // Taking the sign off the text rather than the value also serves the lowest 64-bit integer,
  // whose negation would overflow.
  Decimal decimal{value < 0, std::to_string(value).substr(value < 0 ? 1 : 0)};
  decimal.point = static_cast<int>(decimal.digits.size());
  decimal.DropTrailingZeros();
  return decimal;
}

Decimal ToDecimal(std::floating_point auto value) {
  char buffer[32];
  // The shortest digits that read back as the same value: 1250.0 gives "1.25e+03", and exponent 3
  // plus 1 is the point. The value must be finite, or there is no exponent to find.
  char* end = std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific).ptr;
  char* exponent = std::find(buffer, end, 'e');
  Decimal decimal{value < 0, std::string(buffer, exponent), ParseInt({exponent + 1, end}).value() + 1};
  std::erase(decimal.digits, '.');
  decimal.DropTrailingZeros();
  return decimal;
}

// What one section of a pattern asks for.
struct Layout {
  std::string_view prefix;
  std::string_view suffix;
  int leastWholeDigits = 1;
  int leastDecimals = 0;
  int mostDecimals = 0;
  int mostSignificantDigits = 0;  // 0 for no limit
  bool grouped = false;
  bool percent = false;
};

Layout ReadLayout(std::string_view section) {
  if (section.empty()) return {.mostDecimals = 400};  // more than any double has
  // "N2" groups thousands and writes two decimals, "F2" does not group, "D4" pads to four whole
  // digits and "G3" keeps three significant digits.
  if (section.size() == 2 && Contains("NFDG", section.substr(0, 1)) && IsDigits(section.substr(1))) {
    const int count = section[1] - '0';
    if (section[0] == 'D') return {.leastWholeDigits = std::max(count, 1)};
    if (section[0] == 'G') return {.mostDecimals = 400, .mostSignificantDigits = count};
    return {.leastDecimals = count, .mostDecimals = count, .grouped = section[0] == 'N'};
  }

  // The text around the places is copied as it stands. A section without places is all prefix, so
  // a zero section "none" writes just that word.
  const std::size_t first = std::min(section.find_first_of("0#.@"), section.size());
  const std::size_t end = std::min(section.find_first_not_of("0#.,@", first), section.size());
  const std::string_view places = section.substr(first, end - first);
  const std::string_view prefix = section.substr(0, first);
  const std::string_view suffix = section.substr(end);
  const bool percent = Contains(section, "%");
  // Significant digits rather than places: "#,##@######" keeps seven at most.
  if (const std::size_t significant = places.find('@'); significant != std::string_view::npos) {
    return {.prefix = prefix,
            .suffix = suffix,
            .mostDecimals = 400,
            .mostSignificantDigits = static_cast<int>(std::ranges::count_if(
                places.substr(significant), [](char place) { return place == '@' || place == '#'; })),
            .grouped = Contains(places, ","),
            .percent = percent};
  }
  // "#,##0.0#" asks for at least one whole digit, grouping, and one to two decimals.
  const std::string_view whole = places.substr(0, places.find('.'));
  const std::string_view fraction = places.substr(std::min(whole.size() + 1, places.size()));
  return {.prefix = prefix,
          .suffix = suffix,
          .leastWholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
          .leastDecimals = static_cast<int>(std::ranges::count(fraction, '0')),
          .mostDecimals = static_cast<int>(fraction.size()),
          .grouped = Contains(whole, ","),
          .percent = percent};
}

Decimal Rounded(Decimal number, const Layout& layout) {
  // Comes before rounding, so 0.125 under "0%" is 12.5 and becomes 13%. Zero must keep its point
  // at 0.
  if (layout.percent && !number.digits.empty()) number.point += 2;
  // Taking the point away makes Round keep that count of digits: 1234.5 to three gives Round(-1)
  // and 1230.
  if (layout.mostSignificantDigits > 0) number.Round(layout.mostSignificantDigits - number.point);
  number.Round(layout.mostDecimals);
  return number;
}

std::string WriteMagnitude(const Decimal& number, const Layout& layout) {
  std::string text(layout.prefix);
  // Counts down to the units: 1250 has places 4 to 1, and the comma follows place 4.
  for (int place = std::max(number.point, layout.leastWholeDigits); place > 0; --place) {
    text += number.DigitAt(number.point - place);
    if (layout.grouped && place > 1 && place % 3 == 1) text += ',';
  }
  const int decimals = std::max(layout.leastDecimals, static_cast<int>(number.digits.size()) - number.point);
  if (decimals > 0) text += '.';
  for (int place = 0; place < decimals; ++place) text += number.DigitAt(number.point + place);
  return text += layout.suffix;
}

std::string Write(const Decimal& number, std::string_view pattern) {
  const std::vector<std::string> sections = Split(pattern, ';');
  const bool hasNegativeSection = sections.size() > 1;
  const Layout layout = ReadLayout(sections[number.negative && hasNegativeSection ? 1 : 0]);
  const Decimal rounded = Rounded(number, layout);
  // A number that rounds to zero takes the third section, or else the first, and no minus sign:
  // -0.4 under "0" writes "0".
  if (rounded.digits.empty()) return WriteMagnitude(rounded, ReadLayout(sections[sections.size() > 2 ? 2 : 0]));
  // A negative section brings its own sign, so none is added.
  return (number.negative && !hasNegativeSection ? "-" : "") + WriteMagnitude(rounded, layout);
}

std::string Write(std::int64_t value, std::string_view pattern) {
  return pattern.empty() ? std::to_string(value) : Write(ToDecimal(value), pattern);
}

std::string Write(std::floating_point auto value, std::string_view pattern) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  return Write(ToDecimal(value), pattern);
}

std::string Write(std::string_view text, std::string_view) { return std::string(text); }

// The text for "1" or "1:0%"; none when that names no value.
std::optional<std::string> Fill(std::string_view placeholder, std::initializer_list<FormatValue> values) {
  const std::size_t colon = placeholder.find(':');
  const auto index = ParseInt(placeholder.substr(0, colon));
  if (!index || *index < 0 || *index >= std::ssize(values)) return std::nullopt;
  return values.begin()[*index].ToText(colon == std::string_view::npos ? "" : placeholder.substr(colon + 1));
}

}  // namespace

std::string FormatValue::ToText(std::string_view pattern) const {
  return std::visit([pattern](auto value) { return Write(value, pattern); }, value_);
}

std::string FormatNumber(FormatValue number, std::string_view pattern) { return number.ToText(pattern); }

std::string FormatCount(std::int64_t count) { return FormatNumber(count, "N0"); }

std::string FormatCountOf(std::int64_t count, std::int64_t limit) {
  return FormatCount(count) + "/" + FormatCount(limit);
}

std::string FormatGrade(std::int64_t grade) { return grade > 0 ? "+" + FormatCount(grade) : ""; }

std::string FormatValues(std::string_view text, std::initializer_list<FormatValue> values) {
  std::string out;
  while (!text.empty()) {
    const bool escaped = text.starts_with("{{") || text.starts_with("}}");
    const std::size_t close = text[0] == '{' && !escaped ? text.find('}') : std::string_view::npos;
    // What Fill cannot resolve is copied from its brace on, so "{9}" with two values stays as
    // written. Filled text goes straight to the output and is not scanned again, so braces inside
    // a value are kept.
    if (const auto filled = close == std::string_view::npos ? std::nullopt : Fill(text.substr(1, close - 1), values)) {
      out += *filled;
      text.remove_prefix(close + 1);
    } else {
      out += text[0];
      text.remove_prefix(escaped ? 2 : 1);
    }
  }
  return out;
}

}  // namespace wendle
