// The three scenes that show how the figure library is driven. The game itself never opens them.
#pragma once

#include <string_view>

#include "engine/nodes/node.h"

namespace wendle {

namespace DemoScene {

inline constexpr std::string_view MENU = "DemoMenu";
inline constexpr std::string_view PLAYGROUND = "DemoMixer";
inline constexpr std::string_view MINI_GAME = "FlappyZibo";

}  // namespace DemoScene

void BuildDemoMenuScene(Node& root);
void BuildPlaygroundScene(Node& root);
void BuildMiniGameScene(Node& root);

}  // namespace wendle
