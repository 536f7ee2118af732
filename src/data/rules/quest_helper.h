// How far an account has come in a quest, read from its counters, and whether a campaign quest's conditions hold.
#pragma once

#include <string_view>

namespace wendle {

struct AccountStatObj;
struct ProgressionCampaignQuestObj;
struct ProgressionQuestRequirementObj;

// Pure functions of the statistics record; a missing record counts nothing.
struct QuestHelper {
  // A `QuestBaseType` name, in any letter case; 0 for a name that is none.
  static int GetCurrentProgress(std::string_view questType, const AccountStatObj* stat);
  // Every condition, in order, until one fails. A quest without conditions is fulfilled.
  static bool IsEventQuestFulfilled(const ProgressionCampaignQuestObj* quest, const AccountStatObj* stat);
  static bool IsEventQuestRequirementFulfilled(const ProgressionQuestRequirementObj* requirement,
                                               const AccountStatObj* stat);
  // A counter's own field name, letter case included; 0 and a warning for one that campaigns may not name.
  static int GetCurrentEventQuestProgress(std::string_view field, const AccountStatObj* stat);
};

}  // namespace wendle
