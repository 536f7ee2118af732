/*
 * Finds a picture's declared size by reading its header bytes or root tag, without decoding
 * pixels. PNG sizes sit at fixed offsets, JPEG sizes need a walk from segment to segment, and SVG
 * sizes come from attributes of the tag. Reads beyond the end give zeros, so a truncated file may
 * yield a size of zero, and callers still have to judge whether a size is acceptable.
 */
#include "platform/image_headers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace wendle::ImageHeaders {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";
constexpr float MAX_SVG_SIDE = 1e6F;

// Bytes beyond the end count as zero.
int BigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
  std::int64_t value = 0;
  for (std::size_t i = offset; i < offset + length; ++i) {
    value = value << CHAR_BIT | (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0);
  }
  // Four bytes of FF exceed an `int`, and are capped rather than turned negative.
  return static_cast<int>(std::min<std::int64_t>(value, INT_MAX));
}

// The markers from C0 to CF start a frame, which holds the size, except for three among them.
// Taking C4 for a frame would read table bytes as a size.
bool StartsJpegFrame(int marker) {
  constexpr int FIRST = 0xC0, LAST = 0xCF, HUFFMAN_TABLE = 0xC4, RESERVED = 0xC8, ARITHMETIC_TABLE = 0xCC;
  return marker >= FIRST && marker <= LAST && marker != HUFFMAN_TABLE && marker != RESERVED &&
         marker != ARITHMETIC_TABLE;
}

// The decoder skips no length after these, so a walk that did could be led to another frame than the one it decodes.
bool HasNoLength(int marker) {
  constexpr int LAST_RESERVED = 0xBF, FIRST_RESTART = 0xD0, START_OF_SCAN = 0xDA;
  return marker <= LAST_RESERVED || (marker >= FIRST_RESTART && marker < START_OF_SCAN);
}

std::string_view Attribute(std::string_view tag, const std::string& name) {
  const std::string opening = name + "=";
  // Starting at 1 means that there is a character before every match.
  for (auto at = tag.find(opening, 1); at != std::string_view::npos; at = tag.find(opening, at + 1)) {
    const std::string_view quoted = tag.substr(at + opening.size());
    // A blank must come before the name, or `stroke-width=` would pass for `width=`.
    if (BLANKS.find(tag[at - 1]) == std::string_view::npos || quoted.empty()) continue;
    // The value ends at the same kind of quote that opened it: in `"24"` that is found at 3, which
    // leaves two characters. Without a closing quote the rest of the tag is taken.
    return quoted.substr(1, quoted.find(quoted.front(), 1) - 1);
  }
  return {};
}

// The numbers at the start of a text. A percentage is no length, and ends them.
std::vector<float> Lengths(std::string_view text) {
  std::vector<float> lengths;
  while (true) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n,"), text.size()));
    float length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    // "0 0 24 32" gives four numbers, "100px" gives 100 and "50%" gives none.
    if (error != std::errc{} || text.starts_with('%')) return lengths;
    lengths.push_back(length);
  }
}

// A declared length wins over the view box. With a width of "50%" and a view box of "0 0 24 32",
// the width is 24.
std::optional<int> SvgSide(std::string_view tag, const std::string& name, std::size_t placeInViewBox) {
  const std::vector<float> declared = Lengths(Attribute(tag, name));
  const std::vector<float> viewBox = Lengths(Attribute(tag, "viewBox"));
  if (declared.empty() && viewBox.size() <= placeInViewBox) return std::nullopt;
  const float side = declared.empty() ? viewBox[placeInViewBox] : declared.front();
  // Rounds up, so 23.2 becomes 24. The bound keeps the conversion within an `int`, and a NaN fails
  // both comparisons.
  if (side > 0 && side <= MAX_SVG_SIDE) return static_cast<int>(std::ceil(side));
  return std::nullopt;
}

}  // namespace

std::optional<PixelSize> PngSize(std::string_view bytes) {
  // The signature takes 8 bytes, and the first chunk's length and type 4 each, which puts the
  // width at 16.
  constexpr std::size_t WIDTH_OFFSET = 16, HEIGHT_OFFSET = 20;
  if (!bytes.starts_with("\x89PNG\r\n\x1a\n")) return std::nullopt;
  return PixelSize{BigEndian(bytes, WIDTH_OFFSET, 4), BigEndian(bytes, HEIGHT_OFFSET, 4)};
}

std::optional<PixelSize> JpegSize(std::string_view bytes) {
  constexpr std::size_t MARKER_BYTES = 2, HEIGHT_OFFSET = 5, WIDTH_OFFSET = 7;
  constexpr int FILL = 0xFF;
  if (!bytes.starts_with("\xFF\xD8")) return std::nullopt;
  std::size_t segment = MARKER_BYTES;
  while (segment < bytes.size() && bytes[segment] == '\xFF') {
    // At the end of the bytes this is 0, which has no length and so ends the walk.
    const int marker = BigEndian(bytes, segment + 1, 1);
    if (HasNoLength(marker)) break;
    if (StartsJpegFrame(marker)) {
      return PixelSize{BigEndian(bytes, segment + WIDTH_OFFSET, 2), BigEndian(bytes, segment + HEIGHT_OFFSET, 2)};
    }
    // A length counts its own two bytes but not the marker's, so a length of 16 moves on by 18.
    // After a fill byte the next FF may start the marker, hence the step of one. Every step is at
    // least one, so the loop ends.
    segment +=
        marker == FILL ? 1 : MARKER_BYTES + static_cast<std::size_t>(BigEndian(bytes, segment + MARKER_BYTES, 2));
  }
  return std::nullopt;
}

std::optional<PixelSize> SvgSize(std::string_view text) {
  const auto first = text.find_first_not_of(BLANKS);
  if (first == std::string_view::npos || text[first] != '<') return std::nullopt;
  const auto start = text.find("<svg");
  if (start == std::string_view::npos) return std::nullopt;
  // If the tag is never closed, the length is too large and is cut at the end of the text.
  const std::string_view tag = text.substr(start, text.find('>', start) - start);
  const auto width = SvgSide(tag, "width", 2);
  const auto height = SvgSide(tag, "height", 3);
  if (!width || !height) return std::nullopt;
  return PixelSize{*width, *height};
}

}  // namespace wendle::ImageHeaders
