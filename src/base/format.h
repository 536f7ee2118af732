// The display formats of the game's texts. None of them depends on the locale.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace wendle {

// A number or a text to be put into a display text.
class FormatValue {
 public:
  template <std::integral Integer>
  FormatValue(Integer value) : value_(static_cast<std::int64_t>(value)) {}
  FormatValue(float value) : value_(value) {}
  FormatValue(double value) : value_(value) {}
  FormatValue(std::string_view text) : value_(text) {}
  FormatValue(const std::string& text) : value_(std::string_view(text)) {}
  FormatValue(const char* text) : value_(std::string_view(text)) {}

  std::string ToText(std::string_view pattern) const;

 private:
  std::variant<std::int64_t, float, double, std::string_view> value_;
};

// A number by a pattern: "" (its shortest text), "0%", "0.#%", "#%", "0.00", "0.##", "00", "#,##0", "N0", "F1", "D2",
// "G7" (at most seven significant digits, the rest of a whole number written as zeros), "#,##@######" (the same in
// thousands: "@" begins the significant digits and each "#" after it allows one more), or sections for positive,
// negative and zero such as "+0%;-0%;0%". The decimal digits are rounded, halves away from zero, so 0.145f is "15%".
// Nothing prints as "-0".
std::string FormatNumber(FormatValue number, std::string_view pattern = {});

// A count that the player reads (things held, points, damage, health, a price), in thousands: "12,345".
std::string FormatCount(std::int64_t count);
// A count against its limit, or what is held against what is needed: "1,200/3,000".
std::string FormatCountOf(std::int64_t count, std::int64_t limit);
// The level that follows an item's name: "+15", or nothing below 1.
std::string FormatGrade(std::int64_t grade);

std::string FormatValues(std::string_view text, std::initializer_list<FormatValue> values);

// Fills numbered placeholders: Format("Deals {0} damage, {1:0%} more on a crit", 12, 0.5f). "{{" and "}}" stand for
// braces. A placeholder without a value stays as it is, because some of these texts come from the server.
template <class... Values>
std::string Format(std::string_view text, const Values&... values) {
  return FormatValues(text, {FormatValue(values)...});
}

}  // namespace wendle
