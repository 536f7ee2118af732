// Claims of quests, of the season tracks and of the Gem Quests campaign.
#pragma once

#include <string_view>
#include <vector>

#include "data/records/progression/progression.h"
#include "devserver/core/account.h"
#include "devserver/core/realm.h"
#include "devserver/rules/inventory.h"

namespace wendle::devserver {

inline constexpr auto GEM_QUESTS_CAMPAIGN = "S13_PROGRESS_7D";

// Refused unless the quest is its kind's next, fits the day and is reached. Advances the kind's claimed sequence.
void ClaimQuest(const Realm& realm, Account& account, const QuestBaseObj& quest, Grant& grant);
// Of each kind outside the login streak and the season tracks, the quest that is due and reached.
std::vector<Ref<const QuestBaseObj>> DueQuests(const Realm& realm, const Account& account);
// Every reached step of the free track, and of the premium one with the pass.
std::vector<Ref<const QuestBaseObj>> DueSeasonSteps(const Realm& realm, const Account& account);

// The campaign opens a day at a time from the first look at it.
ProgressionQuestStatusData GemQuestStatus(const Realm& realm, Account& account);
// Refused unless the quest is open, reached, unclaimed and the earlier quests of its day are claimed.
void ClaimGemQuest(const Realm& realm, Account& account, const ProgressionCampaignQuestObj& quest, Grant& grant);
std::vector<ProgressionQuestClaimStateObj> GemQuestClaims(const Account& account);

}  // namespace wendle::devserver
