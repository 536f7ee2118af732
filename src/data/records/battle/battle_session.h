// The server's record of one battle, and the points and experience it led to.
#pragma once

#include <cstdint>
#include <string>

#include "base/record.h"
#include "base/ref.h"
#include "data/records/account/account_wallet.h"

namespace wendle {

// A change of arena points without its battle. `BattleSessionObj` holds this form, and
// `ArenaPointAuditObj` adds only a reduced battle that has no audits, so the two records never
// contain each other in a circle.
struct ArenaPointAuditMiniObj {
  std::string id;
  std::string action;
  std::string type;
  std::string relatedId;
  std::int64_t timestamp = 0;
  // Tier and points are kept as before and after, not as a difference: from 1200 to 1185 points is
  // a loss of 15.
  int fromTier = 0;
  int toTier = 0;
  int fromPoint = 0;
  int toPoint = 0;
  std::string arenaPointAuditAccountWalletId;
  RECORD_FIELDS(id, action, type, relatedId, timestamp, fromTier, toTier, fromPoint, toPoint,
                arenaPointAuditAccountWalletId)
};

// The full session. Both sides come with whole account records, and each team with its own change
// of arena points.
struct BattleSessionObj {
  std::string id;
  std::string ziboIds;
  std::string status;
  std::string battleSessionAccountWalletId;
  std::string battleSessionStageId;
  int hasEnergy = 0;
  int result = 0;  // 1 when the attacker won
  int expReward = 0;
  int shardReward = 0;
  std::int64_t startDate = 0;
  std::int64_t expiryDate = 0;  // the battle's deadline
  std::int64_t endDate = 0;
  std::string bossRaidID;  // read before its twin
  // The declarations and the field list below both put `bossRaidID` first; keep that order in
  // each.
  std::string bossRaidId;
  std::string manaCoreIds;
  int damageDealt = 0;
  Ref<AccountWalletObj> AccountWallet;
  Ref<AccountWalletObj> DefAccountWallet;
  Ref<TeamSetupObj> offTeam;
  Ref<TeamSetupObj> defTeam;
  Ref<ArenaPointAuditMiniObj> offTeamArenaInit;
  Ref<ArenaPointAuditMiniObj> defTeamArenaInit;
  RECORD_FIELDS(id, ziboIds, status, battleSessionAccountWalletId, battleSessionStageId, hasEnergy, result, expReward,
                shardReward, startDate, expiryDate, endDate, bossRaidID, bossRaidId, manaCoreIds, damageDealt,
                AccountWallet, DefAccountWallet, offTeam, defTeam, offTeamArenaInit, defTeamArenaInit)
};

// The reduced copy inside the arena history.
struct BattleSessionMiniObj {
  // Compared with the full session this lacks `hasEnergy`, both boss raid ids, `manaCoreIds`,
  // `damageDealt` and the two point changes, and its accounts are the reduced kind.
  std::string id;
  std::string ziboIds;
  std::string status;
  std::string battleSessionAccountWalletId;
  std::string battleSessionStageId;
  int result = 0;
  int expReward = 0;
  int shardReward = 0;
  std::int64_t startDate = 0;
  std::int64_t expiryDate = 0;
  std::int64_t endDate = 0;
  Ref<AccountWalletMiniObj> AccountWallet;
  Ref<AccountWalletMiniObj> DefAccountWallet;
  Ref<TeamSetupObj> offTeam;
  Ref<TeamSetupObj> defTeam;
  RECORD_FIELDS(id, ziboIds, status, battleSessionAccountWalletId, battleSessionStageId, result, expReward, shardReward,
                startDate, expiryDate, endDate, AccountWallet, DefAccountWallet, offTeam, defTeam)
};

// One change of arena points.
struct ArenaPointAuditObj : ArenaPointAuditMiniObj {
  Ref<BattleSessionMiniObj> BattleSession;
  // Adds `BattleSession` to the fields that the base type lists, so the shared ones are not
  // repeated.
  RECORD_FIELDS_AFTER(ArenaPointAuditMiniObj, BattleSession)
};

// One creature's ZXP after a dojo or arena battle.
struct ZxpInfoObj {
  std::string ziboId;
  int currentZxp = 0;
  int zxpCap = 0;
  // `Zibo` has `gainedZxp` and `zxpCap` too, and `Zibo::Clone` sets them to zero in the copy.
  int gainedZxp = 0;
  RECORD_FIELDS(ziboId, currentZxp, zxpCap, gainedZxp)
};

}  // namespace wendle
