/*
 * Reads quest progress out of the named integer counters of the account's statistics. Ordinary
 * quests arrive as a type name, which is parsed and mapped to a counter name. Campaign
 * requirements name the counter themselves and are checked against a fixed list first. Both paths
 * end in the same read by field name, so a renamed counter has to be followed in the tables here.
 */
#include "data/rules/quest_helper.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "base/log.h"
#include "data/records/account/account_stat.h"
#include "data/records/enums/quest_enums.h"
#include "data/records/field_lookup.h"
#include "data/records/progression/progression.h"

namespace wendle {
namespace {

// The kinds whose counter is not named after them.
struct CounterName {
  // Each type should have one row at most, since the search stops at the first match.
  QuestBaseType type;
  std::string_view field;
};
// A type needs a row only when its name with a small first letter is not the counter's name.
// Without its row, PremiumSeasonLevel would be looked up as premiumSeasonLevel rather than
// seasonLevel.
constexpr std::array RENAMED_COUNTERS{
    CounterName{QuestBaseType::BlessingStreak, "blessingCount"},
    CounterName{QuestBaseType::ArenaPointReached, "arenaPoints"},
    CounterName{QuestBaseType::DojoPointGained, "dojoPoints"},
    CounterName{QuestBaseType::HunterPointGained, "hunterPoints"},
    CounterName{QuestBaseType::ExplorePointGained, "explorePoints"},
    CounterName{QuestBaseType::WildHuntStageCleared, "latestStageCleared"},
    CounterName{QuestBaseType::WildHuntBattleWon, "wildHuntWon"},
    CounterName{QuestBaseType::DojoChallengeWon, "challengeWon"},
    CounterName{QuestBaseType::DojoChallengeCount, "challengeCount"},
    CounterName{QuestBaseType::ArenaChallengeWon, "arenaWon"},
    CounterName{QuestBaseType::ArenaChallengeCount, "arenaCount"},
    CounterName{QuestBaseType::PremiumSeasonLevel, "seasonLevel"},
};

// What a campaign may ask of the account.
constexpr std::array<std::string_view, 26> EVENT_QUEST_FIELDS{
    "primalChestOpened",  "dojoPoints",         "explorePoints",    "autoBattleEnabled", "equipMetaCount",
    "highestPartLevel",   "challengeCount",     "harvestCount",     "metaCraftCount",    "arenaCount",
    "enlistZiboCount",    "highestPrimalGrade", "dailyLoginStreak", "loginCount",        "salvagePrimalCount",
    "latestStageCleared", "speedUpCount",       "arenaPoints",      "challengeWon",      "highestZiboLevel",
    "wildHuntCount",      "equipPrimalCount",   "scoutCount",       "blessingCount",     "wildHuntWon",
    "arenaWon",
};

std::string CounterOf(QuestBaseType type) {
  for (const CounterName& renamed : RENAMED_COUNTERS) {
    if (renamed.type == type) return std::string(renamed.field);
  }
  std::string field = EnumName(type);
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF.
  field[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(field[0])));
  return field;
}

// A name that matches no integer field reads as 0 without a warning, so a misspelt row in the
// tables looks like a quest with no progress.
int Read(const AccountStatObj& stat, std::string_view field) {
  const int* counter = FindIntField(stat, field);
  return counter ? *counter : 0;
}

}  // namespace

int QuestHelper::GetCurrentProgress(std::string_view questType, const AccountStatObj* stat) {
  // An unknown name leaves the type empty, and the check below must come before it is
  // dereferenced.
  const auto type = TryParseEnum<QuestBaseType>(questType, LetterCase::Ignore);
  if (!stat || !type) return 0;
  // The premium track counts only with the season pass.
  if (*type == QuestBaseType::PremiumSeasonLevel && stat->seasonPassEnabled < 1) return 0;
  return Read(*stat, CounterOf(*type));
}

bool QuestHelper::IsEventQuestFulfilled(const ProgressionCampaignQuestObj* quest, const AccountStatObj* stat) {
  if (!quest) return false;
  const auto requirements = quest->GetRequirements();
  // The lambda passes the address of an element of the local requirements, which is valid only
  // during the call.
  return std::ranges::all_of(
      requirements, [stat](const auto& requirement) { return IsEventQuestRequirementFulfilled(&requirement, stat); });
}

bool QuestHelper::IsEventQuestRequirementFulfilled(const ProgressionQuestRequirementObj* requirement,
                                                   const AccountStatObj* stat) {
  if (!requirement || !stat) return false;
  const int current = GetCurrentEventQuestProgress(requirement->field, stat);
  const int value = requirement->value;
  const std::string& op = requirement->operator_;
  if (op == ">=") return current >= value;
  if (op == ">") return current > value;
  if (op == "<=") return current <= value;
  if (op == "<") return current < value;
  if (op == "=" || op == "==") return current == value;
  // An operator that is not listed fails its condition, and with it the whole quest, rather than
  // letting it pass.
  Log::Warning("Unsupported EventQuest operator: " + op);
  return false;
}

int QuestHelper::GetCurrentEventQuestProgress(std::string_view field, const AccountStatObj* stat) {
  if (field.empty() || !stat) return 0;
  // The comparison is exact, so "ArenaPoints" is refused although "arenaPoints" is listed.
  if (std::ranges::find(EVENT_QUEST_FIELDS, field) == EVENT_QUEST_FIELDS.end()) {
    Log::Warning("Unsupported EventQuest field: " + std::string(field));
    return 0;
  }
  return Read(*stat, field);
}

}  // namespace wendle
