// How a text looks, and what it does when it is too long for its box.
#pragma once

#include "base/color.h"
#include "engine/geometry.h"
#include "platform/fonts.h"

namespace wendle {

// A text that does not fit first wraps, then shrinks, then is cut, as far as each is allowed.
struct TextStyle {
  FontWeight weight = FontWeight::Bold;
  float size = 30;
  Color color;
  float outline = 0;  // Its width beyond the letters, in units.
  Color outlineColor = Color::Hex(0x221a3d);
  Align align = Align::Center;
  bool wrap = false;
  float minSize = 0;  // 0 keeps the size.
  bool ellipsis = false;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace wendle
