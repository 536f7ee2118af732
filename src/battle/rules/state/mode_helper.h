// Finds the game modes of a battle by their kind.
#pragma once

#include <optional>
#include <vector>

#include "data/records/battle/mode_base.h"
#include "data/records/enums/battle_enums.h"

namespace wendle {

using GameModes = std::vector<ModeBaseObj>;

namespace ModeHelper {

// The factor of the first mode whose type is exactly this member's name; none when the battle lacks the mode.
std::optional<float> GetModeFactor(const GameModes& modes, ModeType modeType);
inline bool HasMode(const GameModes& modes, ModeType modeType) { return GetModeFactor(modes, modeType).has_value(); }

}  // namespace ModeHelper

}  // namespace wendle
