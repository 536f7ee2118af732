// Reads the size that a picture file declares, so that an absurd one is refused before memory is spent on it.
#pragma once

#include <optional>
#include <string_view>

#include "platform/image.h"

namespace wendle::ImageHeaders {

// Each gives nothing for the bytes of another kind of file.
std::optional<PixelSize> PngSize(std::string_view bytes);
std::optional<PixelSize> JpegSize(std::string_view bytes);
std::optional<PixelSize> SvgSize(std::string_view text);

}  // namespace wendle::ImageHeaders
