/*
 * Sets the values that a server starts with, as text under names, in one table for the client and
 * one for the formulas. The two readers below turn formula entries into numbers when asked, so a
 * changed entry counts from the next read on.
 */
#include "devserver/core/settings.h"

#include "base/date_util.h"
#include "base/numbers.h"
#include "data/rules/zibo_formula_helper.h"

namespace wendle::devserver {
namespace {

constexpr std::int64_t EVENT_LENGTH = 30 * MS_PER_DAY;

// An absent name reads the same as an empty value.
std::string ValueOf(const Settings::Values& values, std::string_view name) {
  const std::string* value = values.Find(name);
  return value ? *value : "";
}

}  // namespace

// `now` is in milliseconds. The event starts a day before it, so it is already running when the
// server starts, and ends 30 days after it.
Settings::Settings(const std::string& siteUrl, std::int64_t now)
    : client{{"MIN_VERSION", "1"},
             {"BASE_VERSION", "1"},
             {"MAINTENANCE", "0"},
             {"MAINTENANCE_MSG", ""},
             {"AUTH_URL", siteUrl},
             {"SSO_CLIENT", "wendle-development"},
             {"TRACKER", "development"},
             {"EVENT_START", std::to_string(now - MS_PER_DAY)},
             {"EVENT_END", std::to_string(now + EVENT_LENGTH)}},
      formula{{"BOSS_MODIFIER", "1.1"},
              {"DOJO_EARNING_RATE", "Hour"},
              {"DOJO_CHALLENGE_LIMIT", "10"},
              {"ARENA_CHALLENGE_LIMIT", "10"},
              {"ZXP_CAP", "1000"},
              {"ZXP_PER_BATTLE", "50"},
              {"BOOST_ZXP_ISMERE", "0"},
              {"MAX_SKILL_LEVEL", "10"},
              {"SPEED_SCOUT_GEM_COST", "3"},
              {"CAMP_EXPLORE_GEM_COST", "5"},
              {"SEASON_PASS_TYPE", "SeasonPass4"},
              {"SEASON_SCROLL_TYPE", "MorphScroll4"},
              {"EVENT_TYPE", "Lunar"},
              {"AIRDROP_ITEM_TYPE", "HonorCore"},
              {"XP_BONUS_ENABLED", "0"},
              {"XP_BONUS_FACTOR", "1.5"},
              {"SHARD_BONUS_ENABLED", "0"},
              {"SHARD_BONUS_FACTOR", "1.5"}} {}

// An absent entry, or one that does not parse as a whole number, counts as 0, which also leaves a
// switch off.
int Settings::Factor(std::string_view name) const { return ParseInt(ValueOf(formula, name)).value_or(0); }

// The factor counts while its switch is exactly 1. Otherwise the answer is 1, which changes
// nothing when multiplied: with XP_BONUS_ENABLED at "0", the "1.5" beside it is not even read.
float Settings::BonusFactor(std::string_view switchName, std::string_view factorName) const {
  return Factor(switchName) == 1 ? ZiboFormulaHelper::ParseBonusFactor(ValueOf(formula, factorName)) : 1;
}

}  // namespace wendle::devserver
