/*
 * Translates bytes to text and back, with no state kept between calls. The URL form of Base64 is
 * the standard form with two digits swapped and the padding removed or restored. Malformed Base64
 * is answered with none, while the unescaping functions copy a malformed escape through.
 */
#include "base/encoding.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "base/text.h"

namespace wendle {
namespace {

constexpr std::string_view BASE64_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view LETTERS_AND_DIGITS = BASE64_DIGITS.substr(0, 62);

bool IsOneOf(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

std::string Padded(std::string text) { return text.append((4 - text.size() % 4) % 4, '='); }

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  // Filled with '=' at its final length, so that what the loop leaves unwritten is the padding:
  // one byte writes two digits and leaves "==".
  std::string text((bytes.size() + 2) / 3 * 4, '=');
  const auto byteAt = [bytes](std::size_t i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0; };
  char* digit = text.data();
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const int bits = byteAt(i) << 16 | byteAt(i + 1) << 8 | byteAt(i + 2);
    *digit++ = BASE64_DIGITS[bits >> 18];
    *digit++ = BASE64_DIGITS[bits >> 12 & 63];
    if (i + 1 < bytes.size()) *digit++ = BASE64_DIGITS[bits >> 6 & 63];
    if (i + 2 < bytes.size()) *digit++ = BASE64_DIGITS[bits & 63];
  }
  return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return IsOneOf(c, " \t\r\n"); });
  if (digits.size() % 4 != 0) return std::nullopt;
  // Takes off two at most; a further '=' is no digit and fails the lookup below.
  for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) digits.pop_back();

  std::string bytes;
  std::uint32_t bits = 0;
  int count = 0;
  for (const char digit : digits) {
    const std::size_t value = BASE64_DIGITS.find(digit);
    if (value == std::string_view::npos) return std::nullopt;
    bits = bits << 6 | static_cast<std::uint32_t>(value);
    // Gives out a byte once 8 bits are held; the cast drops the older bits above it. Bits left at
    // the end are discarded: the two digits of "TQ==" hold 12 bits, one byte and 4 spare.
    for (count += 6; count >= 8; count -= 8) bytes += static_cast<char>(bits >> (count - 8));
  }
  return bytes;
}

std::string Base64UrlEncode(std::string_view bytes) {
  return ReplaceAll(ReplaceAll(ReplaceAll(Base64Encode(bytes), "=", ""), "+", "-"), "/", "_");
}

std::optional<std::string> Base64UrlDecode(std::string_view text) {
  // A length one over a multiple of four gets three '=', one more than Base64Decode removes, and
  // so is refused.
  return Base64Decode(Padded(ReplaceAll(ReplaceAll(text, "-", "+"), "_", "/")));
}

std::string HexEncode(std::string_view bytes) {
  constexpr std::string_view DIGITS = "0123456789abcdef";
  std::string text;
  for (const unsigned char byte : bytes) text += {DIGITS[byte >> 4], DIGITS[byte & 15]};
  return text;
}

std::string EscapeUri(std::string_view text, std::string_view keep) {
  std::string escaped;
  for (const char& c : text) {
    const bool stays = IsOneOf(c, LETTERS_AND_DIGITS) || IsOneOf(c, "-._~") || IsOneOf(c, keep);
    // Works by the byte, so a two-byte UTF-8 letter becomes two escapes, such as "%C3%A9".
    escaped += stays ? std::string(1, c) : "%" + ToUpper(HexEncode({&c, 1}));
  }
  return escaped;
}

std::string EscapeForm(std::string_view text) {
  std::string escaped;
  for (const char& c : text) {
    const bool stays = IsOneOf(c, LETTERS_AND_DIGITS) || IsOneOf(c, "-._*");
    escaped += stays ? std::string(1, c) : c == ' ' ? "+" : "%" + HexEncode({&c, 1});
  }
  return escaped;
}

std::string UnescapeUri(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    unsigned char byte = 0;
    const char* at = text.data();
    // Both digits must be read, so "%4g" stays. Decoding is a single pass: "%2541" gives "%41".
    const bool escaped = text.size() >= 3 && *at == '%' && std::from_chars(at + 1, at + 3, byte, 16).ptr == at + 3;
    plain += escaped ? static_cast<char>(byte) : *at;
    text.remove_prefix(escaped ? 3 : 1);
  }
  return plain;
}

// Plus signs are replaced first, so that one decoded from "%2B" remains.
std::string UnescapeForm(std::string_view text) { return UnescapeUri(ReplaceAll(text, "+", " ")); }

std::string EscapeHtml(std::string_view text) {
  std::string escaped;
  // The quotes are escaped too, so the result also fits inside a quoted attribute; "<" becomes
  // "&#60;".
  for (const char c : text) escaped += IsOneOf(c, "&<>\"'") ? "&#" + std::to_string(c) + ";" : std::string(1, c);
  return escaped;
}

}  // namespace wendle
