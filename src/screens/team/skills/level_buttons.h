// The row of skill level buttons, 1 to 10, each with its "Selected" marker, that the skill screens share.
#pragma once

#include <array>
#include <functional>

#include "engine/ui/button.h"

namespace wendle {

inline constexpr int SKILL_LEVEL_BUTTON_COUNT = 10;

struct LevelButtons {
  std::array<Button*, SKILL_LEVEL_BUTTON_COUNT> buttons{};
  std::array<Node*, SKILL_LEVEL_BUTTON_COUNT> selected{};
};

// "ButtonLevel1" to "ButtonLevel10" in the row, after whatever it holds already.
LevelButtons AddLevelButtons(Node& row, float size, const std::function<Handler(int level)>& handlerFor);

}  // namespace wendle
