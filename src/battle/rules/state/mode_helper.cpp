/*
 * Scans the modes in order by enum name, so a later record of the same type has no effect.
 */
#include "battle/rules/state/mode_helper.h"

namespace wendle {

std::optional<float> ModeHelper::GetModeFactor(const GameModes& modes, ModeType modeType) {
  if (modes.empty()) return std::nullopt;
  const std::string name = EnumName(modeType);
  for (const ModeBaseObj& mode : modes) {
    if (mode.type == name) return mode.factor;
  }
  return std::nullopt;
}

}  // namespace wendle
