// The numbers that shape a board.
#pragma once

#include "battle/rules/board/gem_colors.h"

namespace wendle {

struct BoardRules {
  // From 1 to CellSet::MAX_SIDE.
  int xCount = 6;
  int yCount = 6;
  // How many of three gems in a line must agree.
  int minExplode = 3;
  // The most boards that one fill tries.
  int maxRespawn = 1000;
  // The chance that a new gem is a rainbow.
  float specialGemChance = 0.005f;
  GemCounts spawnWeights{100, 100, 100, 40};
};

}  // namespace wendle
