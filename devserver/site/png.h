// Writes the simplest PNG there is: one bit for each pixel, not compressed.
#pragma once

#include <functional>
#include <string>

namespace wendle::devserver {

std::string BlackAndWhitePng(int width, int height, const std::function<bool(int x, int y)>& isBlack);

}  // namespace wendle::devserver
