/*
 * Answers questions about a raid from what the server sent: its state, its lists and its shared
 * health. The player's own list falls back to the board, and the board to the plain list. Both
 * damage methods build on `GetRemainingHp`, which builds on `GetMaxHp`, so a change to either
 * reaches them too.
 */
#include "data/records/raid/boss_raid.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "data/records/twin_keys.h"

namespace wendle {
namespace {

// Keeps the order but drops null views and views without a raid, so positions in the result need
// not match those in `views`.
std::vector<Ref<BossRaidObj>> RaidsOf(const std::vector<Ref<BossRaidViewObj>>& views) {
  std::vector<Ref<BossRaidObj>> raids;
  for (const auto& view : views) {
    if (view && view->bossRaid) raids.push_back(view->bossRaid);
  }
  return raids;
}

}  // namespace

// Does not look at the time, so a raid can be open and expired at once.
bool BossRaidObj::IsOpen() const { return status.empty() || EqualsIgnoreCase(status, "OPEN"); }

bool BossRaidObj::IsCleared() const { return EqualsIgnoreCase(status, "CLEARED"); }

bool BossRaidObj::IsExpired(std::int64_t serverTime) const {
  // The end itself counts as expired: with `expiresAt` 100, a time of 99 is not yet expired and
  // 100 is.
  return EqualsIgnoreCase(status, "EXPIRED") || (expiresAt > 0 && expiresAt <= serverTime);
}

std::string BossRaidObj::GetOwnerAccountWalletId() const {
  return FirstFilled(ownerAccountWalletID, ownerAccountWalletId);
}

bool BossRaidParticipantObj::IsOwner() const { return EqualsIgnoreCase(role, "Owner"); }

std::string BossRaidParticipantObj::GetAccountWalletId() const { return FirstFilled(accountWalletID, accountWalletId); }

std::vector<Ref<BossRaidObj>> BossRaidData::GetBoardRaids() const { return bossRaids ? RaidsOf(*bossRaids) : raids; }

std::vector<Ref<BossRaidObj>> BossRaidData::GetMyRaids() const { return myRaids ? RaidsOf(*myRaids) : GetBoardRaids(); }

int BossRaidData::GetMaxHp() const {
  // A raid with 0 and a boss with 5000 give 5000; a raid with 8000 gives 8000 whatever the boss
  // says.
  return bossRaid && bossRaid->maxHp > 0 ? bossRaid->maxHp : bossRaidBase.OrEmpty().maxHp;
}

int BossRaidData::GetRemainingHp() const {
  if (derivedRemainingHp > 0) return derivedRemainingHp;
  const int maxHp = GetMaxHp();
  // With a maximum of 5000 and 5200 dealt, the result is 0, not -200.
  return maxHp > 0 ? std::max(SaturatingSubtract(maxHp, derivedTotalDamage), 0) : 0;
}

int BossRaidData::GetRemainingHpAfterDamage(int attemptDamage) const {
  // Negative damage counts as none. At 300 left of 1000, damage of 450 gives 0 and -50 gives 300.
  return std::clamp(GetRemainingHp() - std::max(attemptDamage, 0), 0, std::max(GetMaxHp(), 0));
}

int BossRaidData::GetEffectiveDamageFromRuntimeHp(int runtimeRemainingHp) const {
  // With 800 left in this record and 650 at the battle's end, the damage is 150. An end above 800
  // gives 0.
  return std::max(GetRemainingHp() - std::max(runtimeRemainingHp, 0), 0);
}

}  // namespace wendle
