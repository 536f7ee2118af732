/*
 * Runs the boss raids from summoning to the views that players get. Summon opens a raid with its
 * owner as first participant, DealDamage is where health is lost, ranks are set and a raid is
 * cleared, and TendRaids expires old raids and has the rivals open new ones. The boss's remaining
 * health is not stored: it is the raid's maximum less the sum of the participants' damage, so that
 * damage must change only through DealDamage. The views are built for one viewer from copies of
 * the participants, so the stored raid stays the same for everyone.
 */
#include "devserver/rules/raids.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>

#include "base/record_json.h"
#include "base/text.h"
#include "devserver/rules/inventory.h"

namespace wendle::devserver {
namespace {

// Both the upper bound on a boss's own limit and the value for a boss that sets none.
constexpr int MAX_PARTICIPANTS = 100;
constexpr size_t RECENT_ATTACKS = 10;
// Attacks that were under way may still arrive before the ranking is final.
constexpr std::int64_t CLAIM_DELAY = MS_PER_MINUTE;
constexpr std::int64_t KEPT_AFTER_EXPIRY = 7 * MS_PER_DAY;
constexpr int HELPING_RIVALS = 4;
constexpr int RIVAL_SHARE_OF_HEALTH = 8;  // A helping rival deals up to this fraction of the boss's health.

// Stays between 0 and the raid's maxHp, because DealDamage never adds more than what is left.
int TotalDamage(const Raid& raid) {
  int total = 0;
  for (const auto& participant : raid.participants) total += participant->totalDamage;
  return total;
}

void SummonByRivals(Realm& realm, const BossRaidBaseObj& boss) {
  const auto rivals = Filtered(realm.state.accounts, [](const auto& account) { return account->isRival; });
  const Account& owner = *realm.PickFrom(rivals);
  Raid& raid = Summon(realm, owner, boss);
  // The owner fights first: a player counted among the raid's players without a battle would be missing from its
  // ranking.
  DealDamage(realm, raid, owner, realm.random.Int(1, raid.maxHp / RIVAL_SHARE_OF_HEALTH));
  // Each pick is made afresh, so a rival may come twice or be the owner. Together with the owner's
  // attack that makes five at up to an eighth each: for 8000 health at most 5000 is dealt, so the
  // rivals never clear the raid by themselves.
  for (int helper = 0; helper < HELPING_RIVALS; ++helper) {
    const Account& rival = *realm.PickFrom(rivals);
    DealDamage(realm, raid, rival, realm.random.Int(1, raid.maxHp / RIVAL_SHARE_OF_HEALTH));
  }
}

bool HasOpenRivalRaid(const Realm& realm, const BossRaidBaseObj& boss) {
  return std::ranges::any_of(realm.state.raids, [&](const auto& raid) {
    // A raid that a player summoned does not count, so the rivals keep one of their own open for
    // each boss.
    return raid->bossKey == boss.bossKey && raid->IsOpen() && realm.FindAccount(raid->ownerAccountWalletID)->isRival;
  });
}

Ref<BossRaidParticipantObj> ParticipantView(const Realm& realm, const BossRaidParticipantObj& participant,
                                            const Account& viewer) {
  // Works on a copy, because currentPlayer depends on who is looking. The name and icon are taken
  // from the account as they are now.
  const auto view = MakeRef<BossRaidParticipantObj>(participant);
  const Account& player = *realm.FindAccount(participant.accountWalletID);
  view->displayName = player.nickname;
  view->profileIconId = player.profileIconId;
  view->currentPlayer = player.id == viewer.id;
  return view;
}

}  // namespace

Ref<const ItemBaseObj> SummonStoneOf(const World& world, const BossRaidBaseObj& boss) {
  const auto stone = FindById(world.items, boss.GetSummonStoneItemBaseId());
  // A stone counts only if both its id and its type match what the boss names.
  return stone && EqualsIgnoreCase(stone->type, boss.GetSummonStoneItemBaseType()) ? stone : nullptr;
}

Ref<const BossRaidBaseObj> SummonableBoss(const World& world, std::string_view bossKey) {
  const auto boss = std::ranges::find_if(
      world.bosses, [&](const auto& candidate) { return EqualsIgnoreCase(candidate->bossKey, bossKey); });
  if (boss == world.bosses.end()) return nullptr;
  const BossRaidBaseObj& found = **boss;
  // Each condition keeps a raid from being over as it starts: without health its total damage of 0
  // would already equal the maximum, and without a duration it would expire at once. A boss
  // without a stone is left out as well.
  const bool whole = found.enabled > 0 && found.maxHp > 0 && found.durationHours > 0 && SummonStoneOf(world, found);
  return whole ? *boss : nullptr;
}

Raid& Summon(Realm& realm, const Account& owner, const BossRaidBaseObj& boss) {
  Raid& raid = *realm.state.raids.emplace_back(MakeRef<Raid>());
  raid.id = realm.NewId("raid");
  raid.bossKey = boss.bossKey;
  raid.ownerAccountWalletID = owner.id;
  raid.status = "OPEN";
  raid.maxHp = boss.maxHp;
  // A boss limit of 30 stays 30, while 250 and 0 both become 100.
  raid.maxParticipants = boss.maxParticipants > 0 ? std::min(boss.maxParticipants, MAX_PARTICIPANTS) : MAX_PARTICIPANTS;
  raid.mvpRewardBundle = boss.mvpRewardBundle;
  raid.attackTimeoutSeconds = boss.attackTimeoutSeconds;
  raid.createdAt = raid.updatedAt = realm.Now();
  raid.expiresAt = realm.Now() + boss.durationHours * MS_PER_HOUR;
  // JoinRaid enters everyone as a contributor, so the owner's role is set afterwards. The owner
  // has no attack yet and appears in the detail's ranking only after one.
  JoinRaid(realm, raid, owner).role = "Owner";
  return raid;
}

void TendRaids(Realm& realm) {
  // Counted from the expiry even for a raid that was cleared long before it, which leaves its
  // players at least a week to claim.
  std::erase_if(realm.state.raids,
                [&](const auto& raid) { return raid->expiresAt + KEPT_AFTER_EXPIRY <= realm.Now(); });
  for (const auto& raid : realm.state.raids) {
    // Has to come before the rivals' turn below, so that a rival raid that runs out now is
    // replaced in the same call.
    if (raid->IsOpen() && raid->IsExpired(realm.Now())) raid->status = "EXPIRED";
  }
  for (const auto& boss : realm.world.bosses) {
    if (SummonableBoss(realm.world, boss->bossKey) && !HasOpenRivalRaid(realm, *boss)) SummonByRivals(realm, *boss);
  }
}

Ref<BossRaidParticipantObj> ParticipantOf(const Raid& raid, const Account& account) {
  return FindBy(raid.participants, &BossRaidParticipantObj::accountWalletID, account.id);
}

BossRaidParticipantObj& JoinRaid(Realm& realm, Raid& raid, const Account& account) {
  // Joining twice gives back the existing entry, so callers need not check first.
  if (const auto joined = ParticipantOf(raid, account)) return *joined;
  // A newcomer goes last: the third to join gets rank 3. The rank holds until the next attack
  // numbers everyone again.
  return *raid.participants.emplace_back(
      MakeRef<BossRaidParticipantObj>(BossRaidParticipantObj{.id = realm.NewId("participant"),
                                                             .bossRaidID = raid.id,
                                                             .accountWalletID = account.id,
                                                             .role = "Contributor",
                                                             .rank = ++raid.participantCount}));
}

int DealDamage(Realm& realm, Raid& raid, const Account& account, int damage) {
  if (!raid.IsOpen()) return 0;
  // With 1000 health and 950 already dealt, an attack of 80 counts as 50; a negative one counts as
  // 0. An open raid has health left, so the upper bound is not below the lower one.
  const int dealt = std::clamp(damage, 0, raid.maxHp - TotalDamage(raid));
  BossRaidParticipantObj& attacker = JoinRaid(realm, raid, account);
  attacker.totalDamage += dealt;
  attacker.bestDamage = std::max(attacker.bestDamage, dealt);
  // An attack that dealt nothing counts too, which is what lets its player into the ranking.
  ++attacker.attackCount;

  // Those who have fought come before those whose first battle is still running, so that the ranking that the detail
  // shows, of those who have fought, is numbered from 1 without a gap.
  std::ranges::stable_sort(raid.participants, std::greater(),
                           [](const auto& player) { return std::pair(player->totalDamage, player->attackCount > 0); });
  // The sort is stable, so players who are level keep the order they had, and whoever reached the
  // damage first stays ahead.
  int rank = 0;
  for (const auto& participant : raid.participants) {
    participant->rank = ++rank;
    // Without damage nobody is the MVP, even at rank 1.
    participant->mvp = rank == 1 && participant->totalDamage > 0;
  }

  // Newest first, so that the cut below drops the oldest.
  raid.recentAttacks.insert(raid.recentAttacks.begin(),
                            MakeRef<BossRaidAttackLogObj>(BossRaidAttackLogObj{.id = realm.NewId("attack"),
                                                                               .bossRaidID = raid.id,
                                                                               .accountWalletID = account.id,
                                                                               .damageDealt = dealt,
                                                                               .displayName = account.nickname,
                                                                               .endDate = realm.Now(),
                                                                               .status = "Completed"}));
  // The minimum matters for a short list, which a plain resize to ten would fill up with null
  // entries.
  raid.recentAttacks.resize(std::min(raid.recentAttacks.size(), RECENT_ATTACKS));

  raid.updatedAt = realm.Now();
  // Equality is enough, since the clamp above keeps the total from passing the maximum. The new
  // status turns later attacks away at the top, so a raid is cleared only once.
  if (TotalDamage(raid) == raid.maxHp) {
    raid.status = "CLEARED";
    // The claim time is rounded up to the second: a raid cleared at 10,250 ms would be due at
    // 70,250 and gets 71,000, while one cleared at 10,000 gets exactly 70,000.
    raid.clearedAt = realm.Now();
    // On a whole second: the client counts down to it in seconds, and asks once when its second has come.
    raid.claimTimestamp = (realm.Now() + CLAIM_DELAY + MS_PER_SECOND - 1) / MS_PER_SECOND * MS_PER_SECOND;
  }
  return dealt;
}

Ref<BossRaidViewObj> RaidView(const Realm& realm, const Raid& raid, const Account& viewer) {
  const Account& owner = *realm.FindAccount(raid.ownerAccountWalletID);
  const auto view = MakeRef<BossRaidViewObj>(BossRaidViewObj{.bossRaid = MakeRef<BossRaidObj>(raid),
                                                             .bossRaidBase = realm.world.Boss(raid.bossKey),
                                                             .derivedTotalDamage = TotalDamage(raid),
                                                             .derivedRemainingHp = raid.maxHp - TotalDamage(raid),
                                                             .derivedCleared = raid.IsCleared(),
                                                             .ownerDisplayName = owner.nickname,
                                                             .ownerProfileIconId = owner.profileIconId});
  const auto me = ParticipantOf(raid, viewer);
  // A viewer who has not joined gets the raid without any figures of their own, and nothing to
  // claim.
  if (!me) return view;
  view->myParticipant = ParticipantView(realm, *me, viewer);
  view->myTotalDamage = me->totalDamage;
  view->myBestDamage = me->bestDamage;
  view->myAttackCount = me->attackCount;
  // The owner earns the reward without a minimum, everyone else from the boss's minDamage on.
  const bool earned = raid.IsCleared() && (me->IsOwner() || me->totalDamage >= view->bossRaidBase->minDamage);
  view->claimPending = earned && realm.Now() < raid.claimTimestamp;
  // Pending and claimable are never both true. Once the reward is claimed both are false, while
  // mvpEligible stays as it was.
  view->claimable = earned && !view->claimPending && !me->HasClaimed();
  view->mvpEligible = earned && me->mvp;
  return view;
}

BossRaidData RaidSummary(const Realm& realm, const Account& viewer) {
  const int used = viewer.AccountStat->weeklyBossRaidAttempts;
  BossRaidData data{.serverTime = realm.Now(),
                    .weeklyAttemptsUsed = used,
                    .weeklyAttemptsMax = WEEKLY_RAID_ATTEMPTS,
                    .weeklyAttemptsRemaining = std::max(0, WEEKLY_RAID_ATTEMPTS - used),
                    .nextWeeklyResetAt = realm.StartOfNextWeek()};
  for (const auto& stone : realm.world.items) {
    if (stone->type != EnumName(ItemBaseType::SummonStone)) continue;
    // A kind of stone that the viewer has none of is listed as well, with what AvailableQuantity
    // gives for it.
    data.summonStoneCounts.push_back({stone->id, AvailableQuantity(viewer, *stone)});
  }
  return data;
}

BossRaidData RaidDetail(const Realm& realm, const Raid& raid, const Account& viewer) {
  // The detail has every field of the listed view under the same name.
  Json fields = ToJson(RaidSummary(realm, viewer), {.omitAbsent = true});
  // Absent fields are left out, so that they do not overwrite what the summary has set. Where both
  // have a value under one name, the view's wins.
  Json view = ToJson(RaidView(realm, raid, viewer), {.omitAbsent = true});
  for (auto& [name, value] : view.Members()) fields.Set(name, std::move(value));
  auto data = FromJson<BossRaidData>(fields);
  for (const auto& participant : raid.participants) {
    // The raid's participants are already in order of rank, so the list needs no sorting. Those
    // still in their first battle are left out.
    if (participant->attackCount > 0) data.participants.push_back(ParticipantView(realm, *participant, viewer));
  }
  // These entries keep the name that the attacker had at the time of the attack, unlike the
  // participants above.
  data.recentAttacks = raid.recentAttacks;
  return data;
}

}  // namespace wendle::devserver
