// What the computer player cares for when one creature has the turn.
#pragma once

#include <string>

#include "battle/rules/board/gem_colors.h"

namespace wendle {

enum class AIType { Easy, Normal, Hard };

struct AIPriority {
  // What one exploded gem of each colour is worth.
  GemCounts multiplierPerType{1, 1, 1, 1};
  SkillAIType skillAIType = SkillAIType::Immediate;

  bool operator==(const AIPriority&) const = default;
};

// Only Hard reads the creature's config text, "moon:star:sun:power:skill". In the arena that text is another player's,
// so whatever cannot be read means the catalogue's default config.
AIPriority CalculateAIPriority(AIType aiType, const std::string& config);

}  // namespace wendle
