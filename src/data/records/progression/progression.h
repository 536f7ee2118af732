// The progression campaign: a run of daily quests, each with its conditions and rewards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/record.h"
#include "base/ref.h"
#include "data/records/account/account_item.h"
#include "data/records/envelopes.h"

namespace wendle {

// Holds when the account counter named `field` compares with `value` as the operator says.
struct ProgressionQuestRequirementObj {
  std::string field;
  std::string operator_;
  int value = 0;
  std::string completionSource;
  RECORD_FIELDS(field, operator_, value, completionSource)

  std::string GetOperator() const { return operator_; }
};

struct ProgressionRewardBundleObj {
  std::string type;
  std::string key;  // the name of the currency or item
  int quantity = 0;
  RECORD_FIELDS(type, key, quantity)

  bool IsCurrency() const;
  bool IsItem() const;
  // The name of the reward's picture.
  std::string GetSpriteKey() const;
  // What a player reads under a reward that is not a catalogue item: the key of the gems runs its two words together.
  std::string GetDisplayName() const;
};

struct ProgressionCampaignQuestObj {
  std::string id;
  std::string campaignId;
  int day = 0;
  int index = 0;
  std::string title;
  std::string description;
  std::string requirements;
  std::string rewardBundle;
  std::string ctaTarget;  // the screen that the quest's button leads to
  int isEnabled = 0;
  std::int64_t startDate = 0;
  std::int64_t endDate = 0;
  RECORD_FIELDS(id, campaignId, day, index, title, description, requirements, rewardBundle, ctaTarget, isEnabled,
                startDate, endDate)

  // Both read their JSON text anew on every call.
  std::vector<ProgressionQuestRequirementObj> GetRequirements() const;
  std::vector<ProgressionRewardBundleObj> GetRewardBundle() const;
};

struct ProgressionQuestClaimStateObj {
  std::string campaignQuestId;
  bool isClaimed = false;
  RECORD_FIELDS(campaignQuestId, isClaimed)
};

struct ProgressionQuestsResponse : Reply {
  std::int64_t serverTime = 0;
  std::string campaignId;
  std::vector<Ref<ProgressionCampaignQuestObj>> quests;
  RECORD_FIELDS_AFTER(Reply, serverTime, campaignId, quests)
};

struct ProgressionQuestStatusData {
  std::int64_t serverTime = 0;
  std::string campaignId;
  std::string campaignState;
  int currentDay = 0;
  int unlockedDay = 0;
  std::int64_t enrollDate = 0;
  std::vector<ProgressionQuestClaimStateObj> quests;
  bool enabled = false;
  bool isEnabled = false;
  RECORD_FIELDS(serverTime, campaignId, campaignState, currentDay, unlockedDay, enrollDate, quests, enabled, isEnabled)
};
using ProgressionQuestStatusResponse = DataReply<ProgressionQuestStatusData>;

struct ProgressionClaimRequest {
  std::string accountWalletId;
  std::string claimQuestId;
  RECORD_FIELDS(accountWalletId, claimQuestId)
};

struct ProgressionClaimResponse : Reply {
  std::int64_t serverTime = 0;
  std::string campaignId;
  std::string claimQuestId;
  int day = 0;
  int index = 0;
  std::string claimStatus;
  Ref<GenericItemResponseData> data;
  std::vector<ProgressionRewardBundleObj> rewardBundle;
  std::vector<ProgressionQuestClaimStateObj> quests;
  RECORD_FIELDS_AFTER(Reply, serverTime, campaignId, claimQuestId, day, index, claimStatus, data, rewardBundle, quests)
};

}  // namespace wendle
