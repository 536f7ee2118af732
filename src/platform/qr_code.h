// Reads and writes QR codes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/image.h"

namespace wendle::QrCode {

// Both readers take three bytes for each pixel, and find turned and inverted codes as well.
std::optional<std::string> Read(std::span<const std::uint8_t> rgb, PixelSize size);
std::vector<std::string> ReadAll(std::span<const std::uint8_t> rgb, PixelSize size);

// Black on white, at least `side` pixels square, with `margin` modules of white around it. Nothing when the text is
// empty or too long for a code.
std::optional<Image> Write(std::string_view text, int side, int margin);

}  // namespace wendle::QrCode
