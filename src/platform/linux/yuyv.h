// The pixel format of most webcams: a brightness for each pixel and one colour for each pair.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/image.h"

namespace wendle {

// False, with `frame` untouched, when the bytes are too few for the size.
bool ConvertYuyv(std::string_view bytes, PixelSize size, std::size_t bytesPerRow, Image& frame);

}  // namespace wendle
