/*
 * Turns a difficulty and a creature's config text into the weights that steer the computer player.
 * For Hard, the text's indexes are looked up in the catalogue. An unreadable text gives way first
 * to the default config, then to the built-in values of AIPriority.
 */
#include "battle/rules/ai/ai_priority.h"

#include <optional>

#include "base/numbers.h"
#include "base/text.h"
#include "data/catalogue/zibo_database_helper.h"

namespace wendle {
namespace {

// A power gem, the last entry, is worth two of the others.
constexpr AIPriority NORMAL_PRIORITY{.multiplierPerType = {1, 1, 1, 2}};
constexpr std::size_t SKILL_PIECE = GemColor::COUNT;

std::optional<int> ReadIndex(const std::string& piece, int optionCount) {
  const auto index = ParseInt(piece);
  return index && *index >= 0 && *index < optionCount ? index : std::nullopt;
}

std::optional<AIPriority> ReadConfig(const std::string& config) {
  using Catalogue = ZiboDatabaseHelper;
  const auto pieces = Split(config, ':');
  // One piece per colour and one for the skill are needed; further ones are ignored.
  if (pieces.size() <= SKILL_PIECE) return std::nullopt;

  AIPriority priority;
  for (int color = 0; color < GemColor::COUNT; ++color) {
    const auto block = ReadIndex(pieces[color], Catalogue::GetBlockAITypeCount());
    // One bad index rejects the whole text, so a result never mixes read and default values.
    if (!block) return std::nullopt;
    priority.multiplierPerType[color] = Catalogue::GetBlockAITypeMultiplier(Catalogue::GetBlockAITypeByIndex(*block));
  }
  const auto skill = ReadIndex(pieces[SKILL_PIECE], Catalogue::GetSkillAITypeCount());
  if (!skill) return std::nullopt;
  priority.skillAIType = Catalogue::GetSkillAITypeByIndex(*skill);
  return priority;
}

}  // namespace

AIPriority CalculateAIPriority(AIType aiType, const std::string& config) {
  if (aiType == AIType::Easy) return {};
  if (aiType == AIType::Normal) return NORMAL_PRIORITY;
  if (const auto own = ReadConfig(config)) return *own;
  return ReadConfig(ZiboDatabaseHelper::GetDefaultConfig()).value_or(AIPriority{});
}

}  // namespace wendle
