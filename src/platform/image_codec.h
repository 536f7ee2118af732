// Turns the bytes of picture files into images, and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/image.h"

namespace wendle::ImageCodec {

// No image is made with a longer side, whatever a downloaded file claims.
inline constexpr int MAX_SIDE = 4096;

// A PNG or JPEG, or an SVG at its own size. Nothing when the bytes are none of these.
std::optional<Image> Decode(std::string_view bytes);

bool IsSvg(std::string_view bytes);

// The size that the root element declares, found without drawing anything.
std::optional<PixelSize> SvgSize(std::string_view svg);

// Draws the SVG as large as fits into `box` with its proportions kept, so one side may come out shorter.
std::optional<Image> RasterizeSvg(std::string_view svg, PixelSize box);

std::string EncodePng(const Image& image);

}  // namespace wendle::ImageCodec
