/*
 * Helpers for trimming, comparing, splitting and joining byte strings. Letter case and white space
 * follow ASCII alone, independent of the locale, so the bytes of multi-byte UTF-8 characters are
 * left as they are by case mapping and trimming. TrimView returns a view into the caller's text,
 * which must outlive it; the functions that return strings give copies.
 */
#include "base/text.h"

#include <algorithm>

namespace wendle {
namespace {

// The range from tab to carriage return also covers line feed, vertical tab and form feed.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string Mapped(std::string_view text, char (*map)(char)) {
  std::string mapped(text);
  std::ranges::transform(mapped, mapped.begin(), map);
  return mapped;
}

}  // namespace

std::string_view TrimView(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::string Trim(std::string_view text) { return std::string(TrimView(text)); }

bool IsWhiteSpace(std::string_view text) { return TrimView(text).empty(); }

bool IsDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string ToLower(std::string_view text) { return Mapped(text, Lower); }

std::string ToUpper(std::string_view text) { return Mapped(text, Upper); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
  // substr stops at the end of a shorter text, whose length then differs from the prefix's.
  return EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view piece) {
  return Contains(ToLower(text), ToLower(piece));
}

bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != std::string_view::npos; }

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // "a,,b" split at commas gives "a", "" and "b"; an empty text gives one empty piece.
  for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Addresses are compared, so a later piece equal to the first still gets its separator.
    if (&piece != &pieces.front()) text += separator;
    text += piece;
  }
  return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  // An empty `from` would match at 0 forever. Replacements are not searched again: "aaa" with "aa"
  // turned to "a" gives "aa".
  for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    replaced.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return replaced.append(text);
}

std::string KeepShortLastWord(std::string_view text) {
  constexpr std::size_t LONGEST = 3;
  const std::size_t space = text.rfind(' ');
  // "Wait for me" gets its last two words joined; the length is counted in bytes, and a text
  // ending in a space is left alone.
  if (space == std::string_view::npos || space == 0 || space + 1 == text.size() || text.size() - space - 1 > LONGEST) {
    return std::string(text);
  }
  return std::string(text.substr(0, space)).append(NO_BREAK_SPACE).append(text.substr(space + 1));
}

}  // namespace wendle
