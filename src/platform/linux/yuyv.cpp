/*
 * Converts packed YUYV pictures to RGBA. Four bytes describe two neighbouring pixels: each has its
 * own brightness, in bytes 0 and 2, and they share the colour in bytes 1 and 3.
 */
#include "platform/linux/yuyv.h"

#include <algorithm>

namespace wendle {
namespace {

constexpr std::size_t BYTES_PER_PIXEL = 2;

// ITU-R BT.601, in fixed point with eight bits of fraction.
Rgba ToRgba(int brightness, int blueness, int redness) {
  // Adding 128, half of 256, rounds to the nearest. For white, brightness 235 gives 298 * 219 =
  // 65262, and (65262 + 128) >> 8 is 255.
  const auto channel = [](int value) { return static_cast<std::uint8_t>(std::clamp((value + 128) >> 8, 0, 255)); };
  const int y = 298 * (brightness - 16);
  const int u = blueness - 128;
  const int v = redness - 128;
  return {channel(y + 409 * v), channel(y - 100 * u - 208 * v), channel(y + 516 * u), 255};
}

}  // namespace

bool ConvertYuyv(std::string_view bytes, PixelSize size, std::size_t bytesPerRow, Image& frame) {
  // The row check comes first and rules out a division by zero below it.
  if (size.width < 1 || size.height < 1 || bytesPerRow < static_cast<std::size_t>(size.width) * BYTES_PER_PIXEL ||
      bytes.size() / bytesPerRow < static_cast<std::size_t>(size.height)) {
    return false;
  }
  if (frame.Size() != size) frame = Image(size.width, size.height);
  for (int y = 0; y < size.height; ++y) {
    // Rows are found by `bytesPerRow`, as they may end in padding.
    const auto* pair = reinterpret_cast<const std::uint8_t*>(bytes.data()) + static_cast<std::size_t>(y) * bytesPerRow;
    for (int x = 0; x + 1 < size.width; x += 2, pair += 2 * BYTES_PER_PIXEL) {
      frame.At(x, y) = ToRgba(pair[0], pair[1], pair[3]);
      frame.At(x + 1, y) = ToRgba(pair[2], pair[1], pair[3]);
    }
  }
  return true;
}

}  // namespace wendle
