// The bodies of the boss-raid calls. Each id is written under both of the server's spellings.
#pragma once

#include <string>

#include "base/record.h"

namespace wendle {

struct BossRaidAccountRequestData {
  std::string id;
  std::string accountWalletId;
  RECORD_FIELDS(id, accountWalletId)

  BossRaidAccountRequestData() = default;
  explicit BossRaidAccountRequestData(const std::string& account);
};

// `requestId` is new for every request and the same for its retries, so that the server can tell a repetition.
struct BossRaidDetailRequestData : BossRaidAccountRequestData {
  std::string requestId;
  std::string bossRaidId;
  std::string raidId;
  RECORD_FIELDS_AFTER(BossRaidAccountRequestData, requestId, bossRaidId, raidId)

  BossRaidDetailRequestData() = default;
  BossRaidDetailRequestData(const std::string& account, const std::string& raid);
};

struct BossRaidOpenRequestData : BossRaidAccountRequestData {
  std::string requestId;
  std::string bossKey;
  RECORD_FIELDS_AFTER(BossRaidAccountRequestData, requestId, bossKey)

  BossRaidOpenRequestData() = default;
  BossRaidOpenRequestData(const std::string& account, std::string boss);
};

struct BossRaidAttackRequestData : BossRaidDetailRequestData {
  std::string teamSetupId;
  std::string teamId;
  RECORD_FIELDS_AFTER(BossRaidDetailRequestData, teamSetupId, teamId)

  BossRaidAttackRequestData() = default;
  BossRaidAttackRequestData(const std::string& account, const std::string& raid, const std::string& team);
};

struct BossRaidEndAttackRequestData : BossRaidDetailRequestData {
  std::string battleSessionId;
  int result = 0;
  int damageDealt = 0;
  std::string battleData;
  RECORD_FIELDS_AFTER(BossRaidDetailRequestData, battleSessionId, result, damageDealt, battleData)

  BossRaidEndAttackRequestData() = default;
  BossRaidEndAttackRequestData(const std::string& account, const std::string& raid, std::string battleSession,
                               int battleResult, int damage, std::string battleRecord);
};

// An envelope that is constructed from the arguments of its data record.
template <class T>
struct BossRaidRequest {
  T data;
  RECORD_FIELDS(data)

  BossRaidRequest() = default;
  template <class... Rest>
  explicit BossRaidRequest(const std::string& accountWalletId, const Rest&... rest) : data(accountWalletId, rest...) {}
};
using BossRaidAccountRequest = BossRaidRequest<BossRaidAccountRequestData>;
using BossRaidDetailRequest = BossRaidRequest<BossRaidDetailRequestData>;
using BossRaidOpenRequest = BossRaidRequest<BossRaidOpenRequestData>;
using BossRaidAttackRequest = BossRaidRequest<BossRaidAttackRequestData>;
using BossRaidEndAttackRequest = BossRaidRequest<BossRaidEndAttackRequestData>;

}  // namespace wendle
