/*
 * Converts between a skill token and its two numbers, and settles which level a part may really
 * use. Unreadable input decodes to 0 and negative numbers are written as 0.
 */
#include "data/rules/skill_selection_codec.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "data/records/creature/zibo.h"
#include "data/rules/zibo_formula_helper.h"

namespace wendle {
namespace {

constexpr int MAX_LEVEL = ZiboFormulaHelper::SUPPORTED_MAX_SKILL_LEVEL;
// The length is given because a single char has no terminating zero.
constexpr std::string_view MAX_LEVEL_TEXT(&SkillSelectionCodec::MaxLevelToken, 1);

}  // namespace

SkillSelectionToken SkillSelectionCodec::Decode(std::string_view token) {
  if (token.empty()) return {};
  // "34" gives skill 3 at level 4, and "3X" gives skill 3 at MAX_LEVEL.
  return {.skillIndex = ParseInt(token.substr(0, 1)).value_or(0), .levelIndex = DecodeLevel(token.substr(1))};
}

int SkillSelectionCodec::DecodeLevel(std::string_view levelToken) {
  return EqualsIgnoreCase(levelToken, MAX_LEVEL_TEXT) ? MAX_LEVEL : ParseInt(levelToken).value_or(0);
}

std::string SkillSelectionCodec::Encode(int skillIndex, int levelIndex) {
  return std::to_string(std::max(skillIndex, 0)) + EncodeLevel(levelIndex);
}

std::string SkillSelectionCodec::EncodeLevel(int levelIndex) {
  return levelIndex >= MAX_LEVEL ? std::string(MAX_LEVEL_TEXT) : std::to_string(std::max(levelIndex, 0));
}

// Different spellings come out alike: "3x" becomes "3X".
std::string SkillSelectionCodec::Normalize(std::string_view token) {
  const auto [skillIndex, levelIndex] = Decode(token);
  return Encode(skillIndex, levelIndex);
}

int SkillSelectionCodec::GetMaxUsableSkillLevel(const Part* part, const Zibo* zibo) {
  const int cap = ZiboFormulaHelper::GetMaxSkillLevelForZibo(zibo);
  // The clamp requires a cap of at least 1.
  return part ? std::clamp(part->level, 1, cap) : cap;
}

int SkillSelectionCodec::ResolveLevelIndex(int levelIndex, const Part* part, const Zibo* zibo) {
  const int highest = GetMaxUsableSkillLevel(part, zibo);
  // With a highest level of 3, a choice of 0 gives 3, 2 stays 2 and 9 gives 3.
  return levelIndex <= 0 ? highest : std::min(levelIndex, highest);
}

}  // namespace wendle
