// The reply of the eight boss-raid calls, which all have one shape.
#pragma once

#include <string>

#include "base/record.h"
#include "base/ref.h"
#include "data/records/envelopes.h"
#include "data/records/raid/boss_raid.h"

namespace wendle {

struct BossRaidResponseBase : Reply {
  std::string errorCode;
  bool alreadyProcessed = false;  // the server had seen this `requestId` before
  RECORD_FIELDS_AFTER(Reply, errorCode, alreadyProcessed)
};

struct BossRaidResponse : BossRaidResponseBase {
  Ref<BossRaidData> data;
  RECORD_FIELDS_AFTER(BossRaidResponseBase, data)
};
using BossRaidLobbyResponse = BossRaidResponse;
using BossRaidBoardResponse = BossRaidResponse;
using BossRaidDetailResponse = BossRaidResponse;
using BossRaidMyRaidsResponse = BossRaidResponse;
using BossRaidOpenResponse = BossRaidResponse;
using BossRaidInitiateAttackResponse = BossRaidResponse;
using BossRaidEndAttackResponse = BossRaidResponse;
using BossRaidClaimRewardResponse = BossRaidResponse;

}  // namespace wendle
