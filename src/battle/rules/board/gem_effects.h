// Turns exploded gems into resources, an attack and triggers for the side whose turn it is.
#pragma once

#include "battle/rules/board/gem_colors.h"

namespace wendle {

class Battle;

// `isPostSwap` marks the first explosion of a move, whose resources are worth more than a cascade's.
void ActivateGemEffects(Battle& battle, const GemCounts& exploded, bool isPostSwap);

}  // namespace wendle
