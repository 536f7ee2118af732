/*
 * Binds each quest call to an endpoint constant, which pairs a server path with the APIHelper
 * field that receives the reply and, where needed, with request options. The methods only name the
 * parameters and hand them to Get or Post together with the callback. Apart from the progression
 * claim, which posts a record, they are all sent with Get, even those that claim something.
 */
#include "api/features/quest_calls.h"

#include "api/core/calls/endpoint.h"

namespace wendle {
namespace {

constexpr Endpoint CLAIM_QUEST{"claim-quest", &APIHelper::claimQuestResponse};
// Each line pays its next tier, so a repeat would claim the tiers that the first claim brought due. The season's claim
// takes every due step of a track at once, and a repeat finds none.
constexpr Endpoint CLAIM_ALL_QUESTS{"claim-all-quests", &APIHelper::claimAllQuestsResponse, REPEAT_CHANGES_AGAIN};
constexpr Endpoint CLAIM_ALL_SEASON_QUESTS{"claim-all-season-quests", &APIHelper::claimAllSeasonQuestsResponse};
// Both progression reads carry BACKGROUND_READ, unlike the claims, which change the account.
constexpr Endpoint PROGRESSION_QUESTS{"quest/progression/quests", &APIHelper::progressionQuestsResponse,
                                      BACKGROUND_READ};
constexpr Endpoint PROGRESSION_STATUS{"quest/progression/status", &APIHelper::progressionQuestStatusResponse,
                                      BACKGROUND_READ};
constexpr Endpoint PROGRESSION_CLAIM{"quest/progression/claim", &APIHelper::progressionClaimResponse};

}  // namespace

// The server knows the account as "id" here, but as "accountWalletId" in the progression status
// call, so the keys cannot be copied from one call to the other.
void QuestCalls::ClaimQuest(const std::string& accountWalletId, const std::string& questBaseId,
                            const Callback& callback) {
  Get(CLAIM_QUEST, {{"id", accountWalletId}, {"questBaseId", questBaseId}}, callback);
}

void QuestCalls::ClaimAllQuests(const std::string& accountWalletId, const Callback& callback) {
  Get(CLAIM_ALL_QUESTS, {{"id", accountWalletId}}, callback);
}

void QuestCalls::ClaimAllSeasonQuests(const std::string& accountWalletId, const Callback& callback) {
  Get(CLAIM_ALL_SEASON_QUESTS, {{"id", accountWalletId}}, callback);
}

void QuestCalls::GetProgressionQuests(const std::string& campaignId, const Callback& callback) {
  Get(PROGRESSION_QUESTS, {{"campaignId", campaignId}}, callback);
}

void QuestCalls::GetProgressionStatus(const std::string& accountWalletId, const std::string& campaignId,
                                      const Callback& callback) {
  Get(PROGRESSION_STATUS, {{"accountWalletId", accountWalletId}, {"campaignId", campaignId}}, callback);
}

void QuestCalls::ClaimProgressionQuest(const std::string& accountWalletId, const std::string& claimQuestId,
                                       const Callback& callback) {
  // The record is filled by position from two strings, so swapping them would still compile.
  Post(PROGRESSION_CLAIM, ProgressionClaimRequest{accountWalletId, claimQuestId}, callback);
}

}  // namespace wendle
