/*
 * Decodes and encodes UTF-8 one character at a time. NextCharacter does all the decoding, and the
 * functions that count, cut and scan step through a text with it, so they agree on where
 * characters begin. A malformed sequence costs one byte and yields a replacement character, so
 * each walk moves on and ends.
 */
#include "base/utf8.h"

#include <bit>

namespace wendle {
namespace {

// The first character that needs 1, 2 and 3 continuation bytes.
constexpr char32_t FIRST_WITH_TAIL[] = {0x80, 0x800, 0x10000};

bool IsScalar(char32_t character) { return character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF); }

}  // namespace

char32_t NextCharacter(std::string_view text, std::size_t& position) {
  const auto lead = static_cast<unsigned char>(text[position++]);
  if (lead < 0x80) return lead;

  // The leading one bits give the length: 0xE2 has three, so two bytes follow.
  const auto tail = static_cast<std::size_t>(std::countl_one(lead) - 1);
  // A stray continuation byte gives a tail of 0. The position is past the lead alone, so the bytes
  // after it are read afresh.
  if (tail < 1 || tail > 3 || tail > text.size() - position) return REPLACEMENT_CHARACTER;
  char32_t character = lead & (0x3F >> tail);
  for (const char byte : text.substr(position, tail)) {
    if ((byte & 0xC0) != 0x80) return REPLACEMENT_CHARACTER;
    character = character << 6 | (byte & 0x3F);
  }
  // Rejects overlong forms, such as 0xC0 0x80 for U+0000, as well as surrogates and values past
  // U+10FFFF.
  if (character < FIRST_WITH_TAIL[tail - 1] || !IsScalar(character)) return REPLACEMENT_CHARACTER;
  position += tail;
  return character;
}

void AppendCharacter(std::string& text, char32_t character) {
  if (!IsScalar(character)) character = REPLACEMENT_CHARACTER;
  int tail = 0;
  while (tail < 3 && character >= FIRST_WITH_TAIL[tail]) ++tail;
  // For U+00E9 the tail is 1: the lead is 0xC0 | 3, or 0xC3, and the loop adds 0x80 | 0x29, or
  // 0xA9.
  text += static_cast<char>((tail ? 0xFF80 >> tail : 0) | character >> 6 * tail);
  while (tail-- > 0) text += static_cast<char>(0x80 | (character >> 6 * tail & 0x3F));
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t position = 0; position < text.size(); ++count) NextCharacter(text, position);
  return count;
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
  std::size_t position = 0;
  for (; count > 0 && position < text.size(); --count) NextCharacter(text, position);
  return std::string(text.substr(0, position));
}

std::string WithoutLastCharacter(std::string_view text) {
  return text.empty() ? std::string() : FirstCharacters(text, CharacterCount(text) - 1);
}

bool HasControlCharacter(std::string_view text) {
  for (std::size_t position = 0; position < text.size();) {
    const char32_t character = NextCharacter(text, position);
    if (character < 0x20 || (character >= 0x7F && character <= 0x9F) || character == 0x2028 || character == 0x2029) {
      return true;
    }
  }
  return false;
}

}  // namespace wendle
