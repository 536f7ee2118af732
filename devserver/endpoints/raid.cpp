// Boss raids.
#include <algorithm>
#include <vector>

#include "data/records/requests/battle_requests.h"
#include "data/records/requests/raid_requests.h"
#include "devserver/endpoints/routes.h"
#include "devserver/rules/battles.h"
#include "devserver/rules/counters.h"
#include "devserver/rules/inventory.h"
#include "devserver/rules/raids.h"

namespace wendle::devserver {
namespace {

// Kept for each account. A ninth answer pushes out the oldest, and a repetition of that request
// would then run as a new one.
constexpr size_t REMEMBERED_REPLIES = 8;
// The game's request ids have 36 characters. A request's texts may run as long as its body, and these are kept.
constexpr size_t MAX_REQUEST_ID_BYTES = 128;
// Multiplied by the boss's tier: a boss of tier 3 gives 30 points.
constexpr int HUNTER_POINTS_PER_TIER = 10;

// Finding a raid does not mean it is open: closed raids still in the realm's list are found too,
// as claiming needs. Attack tests IsOpen for itself.
Ref<Raid> NamedRaid(const Realm& realm, const BossRaidDetailRequestData& request) {
  return Required(FindById(realm.state.raids, request.bossRaidId), "That raid is over.");
}

// Asked before summoning and attacking, but not before ending an attack or claiming. The message
// spells out the stage, so it must change together with RAID_UNLOCK_STAGE.
void RequireUnlocked(const Account& account) {
  Require(account.AccountStat->latestStageCleared >= RAID_UNLOCK_STAGE, "Boss raids open after stage 500.");
}

// Runs a change once for each request id; a repetition gets the first answer again.
template <class RequestData>
Response Once(Call& call, const RequestData& request, Json (*change)(Realm&, Account&, const RequestData&)) {
  Account& account = call.Caller(request.accountWalletId);
  // An empty id would make all requests without one look like repetitions of each other.
  Require(!request.requestId.empty() && request.requestId.size() <= MAX_REQUEST_ID_BYTES, MALFORMED);
  auto& replies = account.raidReplies;
  // Only the id is compared. The four changes share this list, so an id used for one of them gets
  // that same answer from the others.
  const auto earlier = std::ranges::find(replies, request.requestId, &RememberedReply::requestId);
  if (earlier != replies.end()) return Success(Json::Object({{"alreadyProcessed", true}, {"data", earlier->data}}));

  TendRaids(call.Realm());
  // The change runs before anything is stored. If it is refused, nothing is remembered, and the
  // same id can be tried again.
  replies.push_back({request.requestId, change(call.Realm(), account, request)});
  // Drops from the front, so the last entry is still the new answer that is sent below.
  if (replies.size() > REMEMBERED_REPLIES) replies.erase(replies.begin());
  return SuccessWith(replies.back().data);
}

// Views of the raids the predicate accepts, as the viewer sees them. Each goes in at the front, so
// the raid stored last comes first.
template <class Predicate>
std::vector<Ref<BossRaidViewObj>> ListRaids(Realm& realm, const Account& viewer, Predicate isListed) {
  TendRaids(realm);
  std::vector<Ref<BossRaidViewObj>> views;
  for (const auto& raid : realm.state.raids) {
    if (isListed(*raid)) views.insert(views.begin(), RaidView(realm, *raid, viewer));
  }
  return views;
}

Response RefreshBoard(Call& call) {
  const Account& account = call.CallerIn("accountWalletId");
  BossRaidData data = RaidSummary(call.Realm(), account);
  data.bossRaids = ListRaids(call.Realm(), account, [](const Raid& raid) { return raid.IsOpen(); });
  return SuccessWith(data);
}

Response RefreshMyRaids(Call& call) {
  const Account& account = call.CallerIn("accountWalletId");
  // Only the exact word COMPLETED asks for closed raids; any other value gives the open ones.
  const bool wantsOpen = call.request.Query("view") != "COMPLETED";
  BossRaidData data = RaidSummary(call.Realm(), account);
  data.myRaids = ListRaids(call.Realm(), account, [&](const Raid& raid) {
    // Raids the account has joined, its own or another's, that are in the wanted state.
    return ParticipantOf(raid, account) && raid.IsOpen() == wantsOpen;
  });
  return SuccessWith(data);
}

Response RefreshDetail(Call& call) {
  const auto request = call.Data<BossRaidDetailRequestData>();
  const Account& account = call.Caller(request.accountWalletId);
  TendRaids(call.Realm());
  return SuccessWith(RaidDetail(call.Realm(), *NamedRaid(call.Realm(), request), account));
}

// All the checks come before the first cost, so a refused summons takes neither the stone nor the
// shards.
Json Open(Realm& realm, Account& account, const BossRaidOpenRequestData& request) {
  RequireUnlocked(account);
  const auto boss = SummonableBoss(realm.world, request.bossKey);
  Require(static_cast<bool>(boss), "That boss cannot be summoned.");
  // Limits an account to one open raid of its own; raids it has joined elsewhere do not count.
  const auto isOwnAndOpen = [&](const auto& raid) {
    return raid->IsOpen() && raid->ownerAccountWalletID == account.id;
  };
  Require(std::ranges::none_of(realm.state.raids, isOwnAndOpen), "A summoned raid must expire or be completed first.");
  const ItemBaseObj& stone = *SummonStoneOf(realm.world, *boss);
  Require(AvailableQuantity(account, stone) > 0, "One Summon Stone is required.");
  Require(account.shardAmount >= boss->shardCost, "Not enough Shards.");

  TakeItems(account, stone, 1);
  SpendShards(account, boss->shardCost);
  Tally(account, "BossSummonCount");
  return Wire(RaidDetail(realm, Summon(realm, account, *boss), account));
}

// Makes up a stage for the battle with the boss as its only monster. Its id comes from the raid's:
// raid r7 gives stage-r7.
Ref<ZiboStageBaseObj> StageOf(const Raid& raid, const BossRaidBaseObj& boss) {
  const ZiboStageMonsterObjList monsters{
      std::vector{MakeRef<ZiboStageMonsterObj>(ZiboStageMonsterObj{boss.GetMonsterId()})}};
  return MakeRef<ZiboStageBaseObj>(
      ZiboStageBaseObj{.id = "stage-" + raid.id, .StageMonsters = MakeRef<ZiboStageMonsterObjList>(monsters)});
}

Json Attack(Realm& realm, Account& account, const BossRaidAttackRequestData& request) {
  RequireUnlocked(account);
  Raid& raid = *NamedRaid(realm, request);
  Require(raid.IsOpen(), "That raid is over.");
  // A full raid still takes attacks from those already in it; only newcomers are turned away.
  Require(ParticipantOf(raid, account) || raid.participantCount < raid.maxParticipants, "That raid is full.");
  Require(account.AccountStat->weeklyBossRaidAttempts < WEEKLY_RAID_ATTEMPTS, "Weekly attempts exhausted.");
  const TeamSetupObj& team = RequireFightingTeam(account, FindById(account.accountTeams, request.teamSetupId));

  // Counted as the battle starts, so an attack that is never ended has been counted too.
  Tally(account, "BossRaidAttempts");
  JoinRaid(realm, raid, account);
  // A raid without a time limit of its own, zero or less, gets the default length.
  const int seconds = raid.attackTimeoutSeconds > 0 ? raid.attackTimeoutSeconds : DEFAULT_BATTLE_SECONDS;
  Battle& battle = StartBattle(realm, account, BattleType::BossRaid, raid.id, team, seconds);
  // EndAttack later accepts the report only if the running battle names the same raid as its
  // target.
  battle.bossRaidID = raid.id;

  // Read after JoinRaid, so the detail is of the raid with this account in it.
  BossRaidData data = RaidDetail(realm, raid, account);
  data.battleSession = SessionView(battle);
  data.stage = StageOf(raid, *data.bossRaidBase);
  return Wire(data);
}

// Does not ask whether the raid is still open, as it may have closed while the battle ran. The
// function handed to EndBattle deals the damage and builds the answer.
Json EndAttack(Realm& realm, Account& account, const BossRaidEndAttackRequestData& request) {
  Raid& raid = *NamedRaid(realm, request);
  Require(account.battle && account.battle->targetId == raid.id, "This battle is not running.");
  Require(request.damageDealt >= 0, "The battle report is malformed.");
  const EndBattleRequestData report{.battleSessionId = request.battleSessionId, .result = request.result};
  return EndBattle(realm, account, BattleType::BossRaid, report, [&](Battle& battle) {
    // Keeps the amount that DealDamage returns, not the one reported, and does so before the
    // session is shown.
    battle.damageDealt = DealDamage(realm, raid, account, request.damageDealt);
    BossRaidData data = RaidDetail(realm, raid, account);
    data.battleSession = SessionView(battle);
    return Wire(data);
  });
}

Json Claim(Realm& realm, Account& account, const BossRaidDetailRequestData& request) {
  const Raid& raid = *NamedRaid(realm, request);
  // Taken before the claim is marked, and used for all the decisions below.
  const auto view = RaidView(realm, raid, account);
  Require(!view->claimPending, "The rewards are still being counted.");
  Require(view->claimable, "There is no reward to claim.");

  BossRaidParticipantObj& me = *ParticipantOf(raid, account);
  // Marked before the detail below is built, so that the reply already shows the reward as
  // claimed.
  me.claimed = true;
  me.claimedAt = realm.Now();
  Tally(account, "BossRaidDefeated");
  const BossRaidBaseObj& boss = *view->bossRaidBase;
  Grant grant(realm, account);
  // The owner's and the contributor's bundles exclude each other; the MVP's comes on top of
  // either.
  grant.Bundle(me.IsOwner() ? boss.ownerRewardBundle : boss.contributorRewardBundle);
  if (view->mvpEligible) grant.Bundle(raid.mvpRewardBundle);
  grant.HunterPoints(HUNTER_POINTS_PER_TIER * boss.tier);

  BossRaidData data = RaidDetail(realm, raid, account);
  data.rewardData = MakeRef<GenericItemResponseData>(grant.Receipt());
  return Wire(data);
}

// Each of these reads its own request type and hands it to Once with the matching change. Only the
// battle report is read through DecryptedData.
Response OpenRaid(Call& call) { return Once(call, call.Data<BossRaidOpenRequestData>(), Open); }
Response InitiateAttack(Call& call) { return Once(call, call.Data<BossRaidAttackRequestData>(), Attack); }
Response EndRaidAttack(Call& call) { return Once(call, call.DecryptedData<BossRaidEndAttackRequestData>(), EndAttack); }
Response ClaimReward(Call& call) { return Once(call, call.Data<BossRaidDetailRequestData>(), Claim); }

}  // namespace

// The lobby and the account's own raids are two paths to one handler.
Routes RaidRoutes() {
  return {
      {Method::Get, "refresh-boss-raid-lobby", RefreshMyRaids},
      {Method::Get, "refresh-my-boss-raids", RefreshMyRaids},
      {Method::Get, "refresh-boss-raid-board", RefreshBoard},
      {Method::Post, "refresh-boss-raid-detail", RefreshDetail},
      {Method::Post, "open-boss-raid", OpenRaid},
      {Method::Post, "initiate-boss-raid-attack", InitiateAttack},
      {Method::Post, "end-boss-raid-attack", EndRaidAttack},
      {Method::Post, "claim-boss-raid-reward", ClaimReward},
  };
}

}  // namespace wendle::devserver
