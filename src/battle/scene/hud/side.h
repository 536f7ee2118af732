// The player's half of the screen, and the opponent's, which mirrors it.
#pragma once

#include "battle/rules/state/player_state.h"
#include "engine/geometry.h"

namespace wendle {

class ZiboMixerController;

enum class Side { Left, Right };

inline Side SideOf(const PlayerState& player) { return player.playerIndex == 1 ? Side::Left : Side::Right; }

// Layouts are written for the left side. These give the same for either.
constexpr float Facing(Side side) { return side == Side::Left ? 1 : -1; }
constexpr Vec2 Mirrored(Side side, Vec2 offset) { return {offset.x * Facing(side), offset.y}; }
constexpr Align Mirrored(Side side, Align align) {
  const int index = static_cast<int>(align);
  return side == Side::Left ? align : static_cast<Align>(index + 2 - 2 * (index % 3));
}

// A monster by its own figure, and any other creature by its genes.
void ShowCreature(ZiboMixerController& figure, const Ref<Zibo>& zibo);
// A player who has chosen no icon gets the plain one.
std::string ProfileSprite(const std::string& profileIconId);

}  // namespace wendle
