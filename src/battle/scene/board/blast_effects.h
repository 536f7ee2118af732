// What the player sees when gems explode.
#pragma once

#include <optional>

#include "battle/rules/board/gem_explosion.h"
#include "engine/nodes/node.h"

namespace wendle {

class BoardView;

// The beams, bolts and marks that say why gems outside a run explode.
void ShowBlasts(const BoardView& board, const GemExplosion& explosion, std::optional<GemSwap> swap);

void ShowGemBurst(Node& layer, Vec2 worldPosition, ZiboGemType gemType);
// For a gem that is cleared away for a new board.
void ShowGemFade(Node& layer, Vec2 worldPosition, ZiboGemType gemType);

}  // namespace wendle
