// The order of every per-colour array of the battle, which is not the order of ZiboGemType.
#pragma once

#include <array>

#include "data/records/enums/battle_enums.h"

namespace wendle {

// Indexes into per-colour arrays. The first three are also the resources that pay for skills.
struct GemColor {
  static constexpr int MOON = 0;
  static constexpr int STAR = 1;
  static constexpr int SUN = 2;
  static constexpr int POWER = 3;
  static constexpr int RAINBOW = 4;

  static constexpr int RESOURCE_COUNT = 3;
  static constexpr int COUNT = 4;
  static constexpr int COUNT_WITH_RAINBOW = 5;

  static constexpr ZiboGemType TypeOf(int index) {
    using enum ZiboGemType;
    return std::array{Moon, Star, Sun, Power, Rainbow}.at(index);
  }

  static constexpr int IndexOf(ZiboGemType type) {
    return std::array{POWER, MOON, STAR, SUN, RAINBOW}.at(static_cast<int>(type));
  }
};

using GemCounts = std::array<int, GemColor::COUNT>;
using Resources = std::array<int, GemColor::RESOURCE_COUNT>;

}  // namespace wendle
