#include "data/records/requests/raid_requests.h"

#include <utility>

#include "base/crypto.h"

namespace wendle {

BossRaidAccountRequestData::BossRaidAccountRequestData(const std::string& account)
    : id(account), accountWalletId(account) {}

BossRaidDetailRequestData::BossRaidDetailRequestData(const std::string& account, const std::string& raid)
    : BossRaidAccountRequestData(account), requestId(NewUuid()), bossRaidId(raid), raidId(raid) {}

BossRaidOpenRequestData::BossRaidOpenRequestData(const std::string& account, std::string boss)
    : BossRaidAccountRequestData(account), requestId(NewUuid()), bossKey(std::move(boss)) {}

BossRaidAttackRequestData::BossRaidAttackRequestData(const std::string& account, const std::string& raid,
                                                     const std::string& team)
    : BossRaidDetailRequestData(account, raid), teamSetupId(team), teamId(team) {}

BossRaidEndAttackRequestData::BossRaidEndAttackRequestData(const std::string& account, const std::string& raid,
                                                           std::string battleSession, int battleResult, int damage,
                                                           std::string battleRecord)
    : BossRaidDetailRequestData(account, raid),
      battleSessionId(std::move(battleSession)),
      result(battleResult),
      damageDealt(damage),
      battleData(std::move(battleRecord)) {}

}  // namespace wendle
