// A swap that the computer player considers.
#pragma once

#include <optional>

#include "battle/rules/board/cell.h"
#include "battle/rules/board/gem_colors.h"

namespace wendle {

struct BoardMove {
  GemSwap swap;
  // None until the move is scored, and when it explodes nothing.
  std::optional<GemCounts> explodedGemByType;
};

}  // namespace wendle
