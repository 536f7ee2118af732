// The named settings that the server publishes, and their names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"

namespace wendle {

// Nothing here keeps names unique, so the look-ups settle duplicates by the order of the rows.
struct Setting {
  std::string id;
  std::string name;
  // A row without a value differs from one with an empty text, but GetStringValue answers nullopt
  // both for such a row and for a name that has no row.
  std::optional<std::string> value;
  // The members are repeated by hand, so a new one is not in this list until it is added.
  RECORD_FIELDS(id, name, value)
};

struct SettingList {
  // What the numeric look-ups answer for a missing setting.
  static constexpr int MISSING = -999;

  // The order carries meaning where a name occurs twice, and sorting the rows could change what a
  // look-up answers.
  std::vector<Setting> items;
  RECORD_FIELDS(items)

  // The value of the first row of that name.
  std::optional<std::string> GetStringValue(std::string_view name) const;
  // The first value of that name that reads as such a number.
  int GetIntValue(std::string_view name) const;
  // A setting that really holds -999 looks the same as a missing one here; GetStringValue tells
  // them apart.
  std::int64_t GetLongValue(std::string_view name) const;
  // A float holds -999 exactly, so comparing the result with MISSING is reliable.
  float GetFloatValue(std::string_view name) const;
};

namespace ClientSettingConstants {
// Names are compared character by character, letter case included, so these texts must equal the
// names in the rows.
inline constexpr std::string_view MIN_VERSION = "MIN_VERSION";
inline constexpr std::string_view TRACKER = "TRACKER";
inline constexpr std::string_view SSO_CLIENT = "SSO_CLIENT";
inline constexpr std::string_view AUTH_URL = "AUTH_URL";
inline constexpr std::string_view MAINTENANCE = "MAINTENANCE";
inline constexpr std::string_view MAINTENANCE_MSG = "MAINTENANCE_MSG";
inline constexpr std::string_view BASE_VERSION = "BASE_VERSION";
inline constexpr std::string_view EVENT_START = "EVENT_START";
inline constexpr std::string_view EVENT_END = "EVENT_END";
}  // namespace ClientSettingConstants

namespace FormulaFactorConstants {
inline constexpr std::string_view BOSS_MODIFIER = "BOSS_MODIFIER";
inline constexpr std::string_view DOJO_EARNING_RATE = "DOJO_EARNING_RATE";
inline constexpr std::string_view DOJO_CHALLENGE_LIMIT = "DOJO_CHALLENGE_LIMIT";
inline constexpr std::string_view ARENA_CHALLENGE_LIMIT = "ARENA_CHALLENGE_LIMIT";
inline constexpr std::string_view ZXP_CAP = "ZXP_CAP";
inline constexpr std::string_view ZXP_PER_BATTLE = "ZXP_PER_BATTLE";
inline constexpr std::string_view BOOST_ZXP_ISMERE = "BOOST_ZXP_ISMERE";
inline constexpr std::string_view MAX_SKILL_LEVEL = "MAX_SKILL_LEVEL";
inline constexpr std::string_view SPEED_SCOUT_GEM_COST = "SPEED_SCOUT_GEM_COST";
inline constexpr std::string_view CAMP_EXPLORE_GEM_COST = "CAMP_EXPLORE_GEM_COST";
inline constexpr std::string_view SEASON_PASS_TYPE = "SEASON_PASS_TYPE";
// The same name and text also stand in ClientSettingConstants, so code that opens both namespaces
// has to qualify it.
inline constexpr std::string_view BASE_VERSION = "BASE_VERSION";
inline constexpr std::string_view SEASON_SCROLL_TYPE = "SEASON_SCROLL_TYPE";
inline constexpr std::string_view EVENT_TYPE = "EVENT_TYPE";
inline constexpr std::string_view AIRDROP_ITEM_TYPE = "AIRDROP_ITEM_TYPE";
inline constexpr std::string_view XP_BONUS_ENABLED = "XP_BONUS_ENABLED";
inline constexpr std::string_view XP_BONUS_FACTOR = "XP_BONUS_FACTOR";
inline constexpr std::string_view SHARD_BONUS_ENABLED = "SHARD_BONUS_ENABLED";
inline constexpr std::string_view SHARD_BONUS_FACTOR = "SHARD_BONUS_FACTOR";
}  // namespace FormulaFactorConstants

}  // namespace wendle
