// One gem on the board.
#pragma once

#include "battle/rules/board/cell.h"
#include "data/records/enums/battle_enums.h"

namespace wendle {

// Names a gem for as long as it exists; no number is used twice in a battle.
using GemId = int;

struct ZiboGemObject {
  ZiboGemType gemType = ZiboGemType::Power;
  int xPos = 0;
  int yPos = 0;
};

struct GemState {
  GemId id = 0;
  // While the gem moves, its cell is the one it will land in.
  ZiboGemObject gemObject;
  bool isFloored = false;
  // A gem below this one has exploded since the board was last filled, so every explosion wakes it.
  bool isReset = false;

  Cell GetCell() const { return {gemObject.xPos, gemObject.yPos}; }
};

}  // namespace wendle
