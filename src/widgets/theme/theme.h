// The game's colours, type and measures, and the sound that its buttons make.
#pragma once

#include <string_view>

#include "base/color.h"
#include "engine/drawing/text_style.h"

namespace wendle {

namespace Palette {
inline constexpr Color INK = Color::Hex(0x221a3d);
inline constexpr Color PANEL = Color::Hex(0x342a63);
inline constexpr Color WELL = Color::Hex(0x261e4d);
inline constexpr Color EDGE = Color::Hex(0x5c4ea3);
inline constexpr Color TEXT = Color::Hex(0xfff8ec);
inline constexpr Color MUTED = Color::Hex(0xb9aee6);
inline constexpr Color GOLD = Color::Hex(0xffd45e);
inline constexpr Color GREEN = Color::Hex(0x8be36a);
inline constexpr Color BLUE = Color::Hex(0x6fc3ff);
inline constexpr Color RED = Color::Hex(0xff7d7d);
inline constexpr Color DIM = Color::Hex(0x120d26, 0.68f);
}  // namespace Palette

// Every style shrinks and then cuts a text that is too long, because most texts come from the server.
namespace Type {

// For titles, buttons and numbers.
constexpr TextStyle Outlined(float size, Color color = Palette::TEXT) {
  return {.weight = FontWeight::Black,
          .size = size,
          .color = color,
          .outline = 1.5f + size / 14,
          .minSize = size * 0.6f,
          .ellipsis = true};
}
constexpr TextStyle Plain(float size, Color color = Palette::TEXT) {
  return {.size = size, .color = color, .minSize = size * 0.7f, .ellipsis = true};
}

inline constexpr TextStyle TITLE = Outlined(54);
inline constexpr TextStyle HEADING = Outlined(38);
inline constexpr TextStyle NUMBER = Outlined(30);
inline constexpr TextStyle CAPTION = Outlined(24);
inline constexpr TextStyle BODY = Plain(30);
inline constexpr TextStyle NOTE = Plain(24, Palette::MUTED);

}  // namespace Type

namespace Measure {
// What the interface keeps from the left and right edges.
inline constexpr float SAFE_MARGIN = 100;
// The strip at the top that windows leave to the lobby's header.
inline constexpr float HEADER_HEIGHT = 140;
inline constexpr float BUTTON_HEIGHT = 92;
inline constexpr float CONTROL_HEIGHT = 64;
inline constexpr float GAP = 24;
inline constexpr float SMALL_GAP = 12;
// How far a popup's close button reaches out over its top right corner.
inline constexpr float CLOSE_OVERHANG = 18;
}  // namespace Measure

inline constexpr std::string_view CLICK_SOUND = "ButtonClick";

void PlayClick();

}  // namespace wendle
