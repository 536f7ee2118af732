// Everyday operations on texts. Letter case and white space mean ASCII's, whatever the locale.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wendle {

std::string Trim(std::string_view text);
std::string_view TrimView(std::string_view text);
// Empty, or white space alone.
bool IsWhiteSpace(std::string_view text);
// One or more of 0 to 9, and nothing else.
bool IsDigits(std::string_view text);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool ContainsIgnoreCase(std::string_view text, std::string_view piece);
bool Contains(std::string_view text, std::string_view piece);

// Empty pieces are kept, so the empty text gives one piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Between two words that a wrapped line must not part.
inline constexpr std::string_view NO_BREAK_SPACE = "\u00A0";
// Joins a last word of at most three letters, such as a grade's numeral, to the word before it with a no-break space,
// so that a wrapped name never leaves it alone on a line.
std::string KeepShortLastWord(std::string_view text);

namespace StringUtil {

// White space alone counts as not blank.
inline bool IsNotBlank(std::string_view stringValue) { return !stringValue.empty(); }

}  // namespace StringUtil

}  // namespace wendle
