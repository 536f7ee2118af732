// A text that pops up, drifts, fades and removes itself: damage numbers, combos.
#pragma once

#include <string_view>

#include "engine/drawing/text_style.h"
#include "engine/nodes/node.h"

namespace wendle {

struct FloatingTextStyle {
  TextStyle text{.weight = FontWeight::Black, .size = 54, .outline = 6};
  float seconds = 1.1f;
  Vec2 drift{0, 110};
  float shake = 0;  // How far it trembles at first, in units.
};

// The node is named "FloatingText".
Node& SpawnFloatingText(Node& parent, Vec2 worldPosition, std::string_view text, const FloatingTextStyle& style = {});

}  // namespace wendle
