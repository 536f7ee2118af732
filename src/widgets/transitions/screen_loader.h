// The curtain that covers the screen, and takes every press, while the scene changes.
#pragma once

#include <string_view>

#include "engine/nodes/node.h"

namespace wendle {

namespace ScreenLoader {
inline constexpr std::string_view NODE = "ScreenLoader";
// The triggers of its animator.
inline constexpr std::string_view CLOSE = "Start";
inline constexpr std::string_view OPEN = "End";
}  // namespace ScreenLoader

void BuildScreenLoader(Node& parent);

}  // namespace wendle
