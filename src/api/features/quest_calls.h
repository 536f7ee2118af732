// The calls that claim quests and read the progression campaign.
#pragma once

#include <string>

#include "base/callback.h"
#include "data/records/progression/progression.h"

namespace wendle {

// Declares the static quest calls together with one stored reply for each of them, so no call
// replaces the reply of another. The endpoints in the source file reach these fields as members of
// APIHelper, and a renamed or retyped field must be changed there too.
struct QuestCalls {
  static void ClaimQuest(const std::string& accountWalletId, const std::string& questBaseId, const Callback& callback);
  static void ClaimAllQuests(const std::string& accountWalletId, const Callback& callback);
  static void ClaimAllSeasonQuests(const std::string& accountWalletId, const Callback& callback);
  static void GetProgressionQuests(const std::string& campaignId, const Callback& callback);
  static void GetProgressionStatus(const std::string& accountWalletId, const std::string& campaignId,
                                   const Callback& callback);
  static void ClaimProgressionQuest(const std::string& accountWalletId, const std::string& claimQuestId,
                                    const Callback& callback);

  // The three quest claims share a reply type, yet each keeps its own field, so a reader has to
  // pick the field of the call that it made.
  Ref<GenericItemResponse> claimQuestResponse;
  Ref<GenericItemResponse> claimAllQuestsResponse;
  Ref<GenericItemResponse> claimAllSeasonQuestsResponse;
  Ref<ProgressionQuestsResponse> progressionQuestsResponse;
  Ref<ProgressionQuestStatusResponse> progressionQuestStatusResponse;
  Ref<ProgressionClaimResponse> progressionClaimResponse;
};

}  // namespace wendle
