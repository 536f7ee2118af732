// Boss raids: their life from the summons to the rewards, and how a player sees one.
#pragma once

#include <string_view>

#include "base/ref.h"
#include "data/records/raid/boss_raid.h"
#include "data/records/raid/boss_raid_base.h"
#include "devserver/core/account.h"
#include "devserver/core/realm.h"
#include "devserver/core/state.h"

namespace wendle::devserver {

inline constexpr int RAID_UNLOCK_STAGE = 500;
inline constexpr int WEEKLY_RAID_ATTEMPTS = 21;

// The boss of that key, compared without case, when it can be summoned: enabled, with health, a duration and a summon
// stone that the world holds. Null otherwise.
Ref<const BossRaidBaseObj> SummonableBoss(const World& world, std::string_view bossKey);
Ref<const ItemBaseObj> SummonStoneOf(const World& world, const BossRaidBaseObj& boss);

Raid& Summon(Realm& realm, const Account& owner, const BossRaidBaseObj& boss);
// Lets raids run out, forgets old ones, and has a rival summon each boss that no rival has open.
void TendRaids(Realm& realm);

Ref<BossRaidParticipantObj> ParticipantOf(const Raid& raid, const Account& account);
BossRaidParticipantObj& JoinRaid(Realm& realm, Raid& raid, const Account& account);
// Answers how much of the damage counted: no more than the boss has left, and nothing once the raid is over.
int DealDamage(Realm& realm, Raid& raid, const Account& account, int damage);

Ref<BossRaidViewObj> RaidView(const Realm& realm, const Raid& raid, const Account& viewer);
// The weekly attempts and summon stones that every raid reply carries, and the same with all about one raid.
BossRaidData RaidSummary(const Realm& realm, const Account& viewer);
BossRaidData RaidDetail(const Realm& realm, const Raid& raid, const Account& viewer);

}  // namespace wendle::devserver
