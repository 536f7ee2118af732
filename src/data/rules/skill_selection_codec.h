// Reads and writes the two-character token that says which skill of a part is used, and at which level.
#pragma once

#include <string>
#include <string_view>

namespace wendle {

struct Part;
struct Zibo;

struct SkillSelectionToken {
  int skillIndex = 0;  // 0: the part's current skill; 1 to 3: that evolution's; 4: the morph's.
  int levelIndex = 0;  // 0: no level chosen.

  bool operator==(const SkillSelectionToken&) const = default;
};

struct SkillSelectionCodec {
  static constexpr char MaxLevelToken = 'X';

  static SkillSelectionToken Decode(std::string_view token);
  static int DecodeLevel(std::string_view levelToken);
  static std::string Encode(int skillIndex, int levelIndex);
  static std::string EncodeLevel(int levelIndex);
  static std::string Normalize(std::string_view token);

  // The part and the creature may each be null.
  static int GetMaxUsableSkillLevel(const Part* part, const Zibo* zibo);
  // The level that is really used: between 1 and the highest usable one, which "no level chosen" stands for.
  static int ResolveLevelIndex(int levelIndex, const Part* part, const Zibo* zibo = nullptr);
};

}  // namespace wendle
