// How each kind of gem, and the resource that it gives, is drawn.
#pragma once

#include <array>
#include <string_view>

#include "base/color.h"
#include "battle/rules/board/gem_colors.h"

namespace wendle {

struct GemLook {
  std::string_view picture;
  std::string_view barFill;
  Color color;
};

// By GemColor.
inline constexpr std::array<GemLook, GemColor::COUNT_WITH_RAINBOW> GEM_LOOKS{{
    {"Gems/Moon", "UI/BarFillMoon", Color::Hex(0x7cc4ff)},
    {"Gems/Star", "UI/BarFillStar", Color::Hex(0xc98cff)},
    {"Gems/Sun", "UI/BarFillSun", Color::Hex(0xffc94a)},
    {"Gems/Power", "UI/BarFillRed", Color::Hex(0xff6b6b)},
    {"Gems/Rainbow", "UI/BarFillWhite", Color::Hex(0xffffff)},
}};

constexpr const GemLook& LookOf(ZiboGemType gemType) { return GEM_LOOKS[GemColor::IndexOf(gemType)]; }

}  // namespace wendle
