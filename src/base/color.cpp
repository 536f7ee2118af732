/*
 * Parses six or eight hexadecimal digits and gives none for other text.
 */
#include "base/color.h"

#include <charconv>

namespace wendle {

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
  // "ff000080" becomes 0xff0000 after the shift, with alpha 0x80 / 255, about 0.5.
  return text.size() == 6 ? Hex(bits) : Hex(bits >> 8, static_cast<float>(bits & 0xff) / 255);
}

}  // namespace wendle
