// A boss fight whose health many players share. Its times are in seconds or milliseconds, as the server sends them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/record.h"
#include "base/ref.h"
#include "data/catalogue/battle_records.h"
#include "data/records/battle/battle_session.h"
#include "data/records/raid/boss_raid_base.h"

namespace wendle {

// Holds a raid's maximum health but not what is left of it, which `BossRaidData` works out from
// the figures beside the raid.
struct BossRaidObj {
  std::string id;
  std::string bossKey;
  // Two spellings of one key. Read them through `GetOwnerAccountWalletId`, which takes this one
  // unless it is empty.
  std::string ownerAccountWalletID;
  std::string ownerAccountWalletId;
  // Compared without regard to case with OPEN, CLEARED and EXPIRED. Empty counts as open, and any
  // other text is none of the three.
  std::string status;
  int hasPassword = 0;
  int maxHp = 0;  // 0 or less means the boss's own, as for `maxParticipants`
  int maxParticipants = 0;
  int participantCount = 0;
  std::string mvpRewardBundle;
  int attackTimeoutSeconds = 0;
  // At 0 or less there is no end time, and only `status` can make the raid expired.
  std::int64_t expiresAt = 0;
  std::int64_t clearedAt = 0;
  std::int64_t claimTimestamp = 0;
  std::int64_t mvpFinalizedAt = 0;
  std::int64_t acknowledgedAt = 0;
  std::int64_t createdAt = 0;
  std::int64_t updatedAt = 0;
  Ref<AccountWalletObj> OwnerAccountWallet;
  RECORD_FIELDS(id, bossKey, ownerAccountWalletID, ownerAccountWalletId, status, hasPassword, maxHp, maxParticipants,
                participantCount, mvpRewardBundle, attackTimeoutSeconds, expiresAt, clearedAt, claimTimestamp,
                mvpFinalizedAt, acknowledgedAt, createdAt, updatedAt, OwnerAccountWallet)

  bool IsOpen() const;
  // Goes by `status` alone; a filled `clearedAt` does not make a raid cleared.
  bool IsCleared() const;
  // `serverTime` must be in the same unit as `expiresAt`, since the two are compared as they are,
  // without conversion.
  bool IsExpired(std::int64_t serverTime) const;
  std::string GetOwnerAccountWalletId() const;
};

// One player's part in a raid. Of the two ids that come in two spellings, only the account's has a
// getter, so whoever needs the raid's id must try both `bossRaidID` and `bossRaidId`.
struct BossRaidParticipantObj {
  std::string id;
  std::string bossRaidID;
  std::string bossRaidId;
  std::string accountWalletID;
  std::string accountWalletId;
  std::string role;
  std::int64_t claimedAt = 0;
  bool claimed = false;
  std::string displayName;
  std::string profileIconId;
  int rank = 0;  // 0 or less means the position in the list
  bool currentPlayer = false;
  bool mvp = false;
  std::int64_t ttlDate = 0;
  Ref<AccountWalletObj> AccountWallet;
  int totalDamage = 0;
  int bestDamage = 0;
  int attackCount = 0;
  RECORD_FIELDS(id, bossRaidID, bossRaidId, accountWalletID, accountWalletId, role, claimedAt, claimed, displayName,
                profileIconId, rank, currentPlayer, mvp, ttlDate, AccountWallet, totalDamage, bestDamage, attackCount)

  bool IsOwner() const;
  // Either sign is enough: `claimed` false with a `claimedAt` above 0 still counts as claimed.
  bool HasClaimed() const { return claimed || claimedAt > 0; }
  // Empty when neither spelling was filled, so test the result before matching it with a player's
  // id.
  std::string GetAccountWalletId() const;
};

struct BossRaidSummonStoneCountObj {
  std::string itemBaseId;
  int quantity = 0;
  RECORD_FIELDS(itemBaseId, quantity)
};

// A raid as it is listed for the player.
struct BossRaidViewObj {
  // When this is null, `GetBoardRaids` and `GetMyRaids` leave the whole view out.
  Ref<BossRaidObj> bossRaid;
  Ref<const BossRaidBaseObj> bossRaidBase;
  Ref<BossRaidParticipantObj> myParticipant;
  // `BossRaidData` has health figures of the same names, and its getters read those, not these.
  // The health of a listed raid has to be taken from its own view.
  int derivedTotalDamage = 0;
  int derivedRemainingHp = 0;
  bool derivedCleared = false;
  int myTotalDamage = 0;
  int myBestDamage = 0;
  int myAttackCount = 0;
  bool claimable = false;
  bool claimPending = false;
  bool mvpEligible = false;
  std::string ownerDisplayName;
  std::string ownerProfileIconId;
  RECORD_FIELDS(bossRaid, bossRaidBase, myParticipant, derivedTotalDamage, derivedRemainingHp, derivedCleared,
                myTotalDamage, myBestDamage, myAttackCount, claimable, claimPending, mvpEligible, ownerDisplayName,
                ownerProfileIconId)
};

// Raid and account ids come in two spellings without a getter here, so a reader has to try both,
// as `FirstFilled` does.
struct BossRaidAttackLogObj {
  std::string id;
  std::string bossRaidID;
  std::string bossRaidId;
  std::string accountWalletID;
  std::string accountWalletId;
  int damageDealt = 0;
  std::string displayName;
  std::int64_t startDate = 0;
  std::int64_t endDate = 0;
  std::string status;
  Ref<AccountWalletObj> AccountWallet;
  RECORD_FIELDS(id, bossRaidID, bossRaidId, accountWalletID, accountWalletId, damageDealt, displayName, startDate,
                endDate, status, AccountWallet)
};

// The payload of every raid reply; each call fills only some of it.
struct BossRaidData {
  std::string nextToken;
  std::int64_t serverTime = 0;
  int weeklyAttemptsUsed = 0;
  int weeklyAttemptsMax = 0;
  int weeklyAttemptsRemaining = 0;
  std::int64_t nextWeeklyResetAt = 0;
  // May be null. When it is there with a `maxHp` above 0, that figure wins over the one in
  // `bossRaidBase`.
  Ref<BossRaidObj> bossRaid;
  Ref<const BossRaidBaseObj> bossRaidBase;
  std::vector<Ref<const BossRaidBaseObj>> bossRaidBases;
  std::vector<BossRaidSummonStoneCountObj> summonStoneCounts;
  // Optional so that an empty board differs from an absent one: the first gives no raids, the
  // second makes `GetBoardRaids` turn to `raids`.
  std::optional<std::vector<Ref<BossRaidViewObj>>> bossRaids;  // the public board
  std::vector<Ref<BossRaidObj>> raids;                         // stands in for an absent `bossRaids`
  // When absent, `GetMyRaids` returns the board's raids instead; when present but empty, it
  // returns none.
  std::optional<std::vector<Ref<BossRaidViewObj>>> myRaids;
  Ref<BossRaidParticipantObj> myParticipant;
  std::vector<Ref<BossRaidParticipantObj>> participants;
  std::vector<Ref<BossRaidAttackLogObj>> recentAttacks;
  // Used for the remaining health only while `derivedRemainingHp` is 0 or less.
  int derivedTotalDamage = 0;
  // Taken as it is when above 0. As 0 is also the default, it is not believed by itself: with 0
  // here, a maximum of 1000 and a total damage of 400, `GetRemainingHp` gives 600.
  int derivedRemainingHp = 0;
  bool derivedCleared = false;
  int myTotalDamage = 0;
  int myBestDamage = 0;
  int myAttackCount = 0;
  bool claimable = false;
  bool claimPending = false;
  bool mvpEligible = false;
  std::string ownerDisplayName;
  std::string ownerProfileIconId;
  bool passwordAccepted = false;
  bool passwordRequired = false;
  Ref<BattleSessionObj> battleSession;
  Ref<const ZiboStageBaseObj> stage;
  Ref<GenericItemResponseData> reward;  // a claim's reward comes under this key or one of the next two
  Ref<GenericItemResponseData> itemResponse;
  Ref<GenericItemResponseData> rewardData;
  // A new field has to be named here as well, or code that goes through `VisitFields`, such as
  // `FindIntField`, will not see it.
  RECORD_FIELDS(nextToken, serverTime, weeklyAttemptsUsed, weeklyAttemptsMax, weeklyAttemptsRemaining,
                nextWeeklyResetAt, bossRaid, bossRaidBase, bossRaidBases, summonStoneCounts, bossRaids, raids, myRaids,
                myParticipant, participants, recentAttacks, derivedTotalDamage, derivedRemainingHp, derivedCleared,
                myTotalDamage, myBestDamage, myAttackCount, claimable, claimPending, mvpEligible, ownerDisplayName,
                ownerProfileIconId, passwordAccepted, passwordRequired, battleSession, stage, reward, itemResponse,
                rewardData)

  std::vector<Ref<BossRaidObj>> GetBoardRaids() const;
  std::vector<Ref<BossRaidObj>> GetMyRaids() const;
  // Returned by value, so adding to or removing from the result leaves the record's own list as it
  // was.
  std::vector<Ref<BossRaidParticipantObj>> GetParticipants() const { return participants; }
  std::vector<Ref<BossRaidAttackLogObj>> GetRecentAttacks() const { return recentAttacks; }

  // The boss's figure is passed on unchecked and may be 0 or less, which the other health methods
  // guard against.
  int GetMaxHp() const;
  // Not below 0, and 0 also when there is neither a remaining figure nor a maximum above 0.
  int GetRemainingHp() const;
  // A forecast that stores nothing: calls for several attempts do not add up, so pass their sum.
  int GetRemainingHpAfterDamage(int attemptDamage) const;
  // The damage that a battle did to the shared health, given the boss's health at its end.
  int GetEffectiveDamageFromRuntimeHp(int runtimeRemainingHp) const;
};

}  // namespace wendle
