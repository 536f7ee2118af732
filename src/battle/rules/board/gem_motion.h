// How gems travel. The rules say where each one goes, and wait until it has been reported there with BoardState::Land.
// As it stands, this class is the motion of a battle without a screen: everything lands on the next tick.
#pragma once

#include <optional>

#include "battle/rules/board/gem_explosion.h"
#include "battle/rules/board/gem_state.h"

namespace wendle {

class BoardState;

// The gems handed to these calls are valid during the call only: keep their ids.
class GemMotion {
 public:
  virtual ~GemMotion() = default;

  // Runs at the start of every tick.
  virtual void Advance(BoardState& board, float deltaTime);

  // A new gem appears in its column at a height given in rows, and falls to its cell. It must land.
  virtual void Drop(const GemState& /*gem*/, int /*startHeight*/) {}
  // The two gems travel to their new cells. Both must land.
  virtual void Swap(const GemState& /*moved*/, const GemState& /*other*/) {}
  // The gem falls to its cell, which may be the one it lies in. It must land.
  virtual void Loosen(const GemState& /*gem*/) {}

  // Announces an explosion before its gems are removed. `swap` is the move that set it off, if one did directly.
  virtual void Explode(const GemExplosion& /*explosion*/, std::optional<GemSwap> /*swap*/) {}
  // The gem is gone: exploded, or cleared away for a new board.
  virtual void Remove(const GemState& /*gem*/, bool /*exploded*/) {}
};

}  // namespace wendle
