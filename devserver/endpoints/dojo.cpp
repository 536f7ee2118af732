// Dojo challenges, holdings and earnings.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/records/replies/battle_replies.h"
#include "data/records/replies/dojo_replies.h"
#include "data/records/requests/battle_requests.h"
#include "data/rules/setting_list.h"
#include "devserver/endpoints/routes.h"
#include "devserver/rules/battles.h"
#include "devserver/rules/counters.h"
#include "devserver/rules/dojos.h"
#include "devserver/rules/views.h"

namespace wendle::devserver {
namespace {

Response GetGymList(Call& call) {
  call.Caller();
  std::vector<Ref<GymObj>> gyms;
  for (const auto& gym : call.Realm().state.gyms) gyms.push_back(GymView(call.Realm(), *gym));
  return SuccessWith(WithClassKeys(Wire(gyms)));
}

Response GetGymOwnerSessions(Call& call) {
  std::vector<Ref<GymOwnerSessionObj>> views;
  for (const auto& holding : HoldingsOf(call.Realm(), call.CallerIn("id")))
    views.push_back(HoldingView(call.Realm(), *holding));
  return SuccessWith(views);
}

// The slot of the named creature or, when none is named, of the first that is free.
size_t FreeSlot(const Realm& realm, const Account& account, const TeamSetupObj& team, const std::string& ziboId) {
  const TeamSlots::Slots slots = TeamSlots::Split(team.ziboIds);
  for (size_t slot = 0; slot < slots.size(); ++slot) {
    // A named creature that guards a dojo is refused, not replaced by another. With A, B and C in
    // the team and A on guard, no name gives slot 1, "C" gives slot 2 and "A" ends in the refusal.
    if ((ziboId.empty() || slots[slot] == ziboId) && !IsTrainer(realm, account, slots[slot])) return slot;
  }
  throw Refusal("Choose a Zibo of your team that is not guarding a dojo.");
}

// Throws the first refusal that applies and changes nothing, so ChallengeDojo can call it before
// it takes any badges.
void RequireChallengeable(const Realm& realm, const Account& account, const GymObj& gym) {
  // Only holdings that still run count towards the limit; a dojo that was lost frees its place.
  const auto held = RunningHoldingsOf(realm, account);
  Require(!FindById(held, gym.gymOwnerSessionId), "You already hold this dojo.");
  Require(held.size() < MAX_HELD_DOJOS, "You cannot hold any more dojos.");
  Require(gym.nextChallengeDate <= realm.Now(), "This dojo cannot be challenged yet.");
  // The longer wait binds only the last challenger. Once someone else challenges the dojo,
  // lastChallengedByAccountId names them and the earlier player is free of it.
  Require(gym.lastChallengedByAccountId != account.id || gym.nextRepeatDate <= realm.Now(),
          "You have to wait before you challenge this dojo again.");
  Require(
      account.AccountStat->dailyChallengeCount < realm.settings.Factor(FormulaFactorConstants::DOJO_CHALLENGE_LIMIT),
      "You have no dojo challenges left today.");
}

// Starts both waits when the challenge begins, whatever its outcome: challengeLock closes the dojo
// to everyone, repeatLock only to this player. The locks are in minutes and the dates in
// milliseconds, so a lock of 10 adds 600000.
void RecordChallenge(const Realm& realm, Account& account, GymObj& gym, const GymBaseObj& kind) {
  gym.lastChallengedByAccountId = account.id;
  gym.lastChallengedDate = account.AccountStat->lastChallengeDate = realm.Now();
  gym.nextChallengeDate = realm.Now() + kind.challengeLock * MS_PER_MINUTE;
  gym.nextRepeatDate = realm.Now() + kind.repeatLock * MS_PER_MINUTE;
  Tally(account, "ChallengeCount");
  Increase(account.AccountStat->challengeCount);
  Increase(account.AccountStat->dailyDojoChallengeCount);
}

// The server, not the client, holds a challenger to the dojo's spirit grade, core grade and rule on enchants.
void Restrict(const World& world, Zibo& zibo, const GymBaseObj& kind) {
  zibo.spiritGrade = std::min(zibo.spiritGrade, kind.maxSpiritGrade);
  if (!kind.allowPrimalEnchant) zibo.primalEnchantKey.clear();
  for (const auto& core : world.primalCores) {
    // Finds the core that the creature's effect belongs to; the other cores do not know the id and
    // are skipped. An effect at or below the limit stays as it is.
    const auto effect = FindById(EntriesOf(core->primalEffectBases), zibo.primalEffectId);
    if (!effect || effect->grade <= kind.maxPrimalGrade) continue;
    // The effect is lowered within the same core: grade 5 under a limit of 3 becomes that core's
    // grade 3 effect. OrEmpty covers a core that has no effect of that grade.
    zibo.primalEffectId = core->RetrievePrimalEffectByGrade(kind.maxPrimalGrade).OrEmpty().id;
  }
}

Response ChallengeDojo(Call& call) {
  const auto challenge = call.Data<ChallengeDojoRequestData>();
  Realm& realm = call.Realm();
  Account& account = call.Caller(challenge.accountWalletId);
  GymObj& gym = *Required(FindById(realm.state.gyms, challenge.gymId), "There is no such dojo.");
  const GymBaseObj& kind = *realm.world.GymBaseOf(gym);
  const TeamSetupObj& team = RequireFightingTeam(account, account.DefaultTeam());
  RequireChallengeable(realm, account, gym);
  // FreeSlot can refuse, so it has to run before the badges are taken.
  const size_t slot = FreeSlot(realm, account, team, challenge.ziboIds);
  RequireBadges(realm, account, kind.challengeCost);

  TakeBadges(realm, account, kind.challengeCost);
  RecordChallenge(realm, account, gym, kind);
  Battle& battle = StartBattle(realm, account, BattleType::ChallengeDojo, gym.id, team);
  // Remembers which creature is to guard the dojo; Settle reads it back when the battle is won.
  battle.ziboIds = TeamSlots::Split(team.ziboIds)[slot];
  // A copy, because Settle and SetDojoMaster place the trainer from the team that fought, not from
  // the team as edited since.
  battle.offTeam = MakeRef<TeamSetupObj>(team);

  ChallengeDojoResponseData data{SessionView(battle), GymView(realm, gym), TeamView(realm.world, account, team),
                                 battle.id};
  // The loop copies references, not creatures, so the limits reach the team in the reply. Each of
  // the three is dereferenced, so the team must be full, and this has to happen before the reply
  // is written.
  for (const auto& zibo : {data.offTeam->zibo1State, data.offTeam->zibo2State, data.offTeam->zibo3State}) {
    Restrict(realm.world, *zibo, kind);
  }
  if (data.gym->mode) data.modes.push_back(*data.gym->mode);
  return SuccessWith(WithClassKeys(Wire(data)));
}

// Only a win touches the dojo: the creature gains mastery, the player moves in and the win is
// counted. Any other result leaves the holder and the waits from RecordChallenge in place.
Json Settle(Realm& realm, Account& account, const Battle& battle) {
  GymObj& gym = *FindById(realm.state.gyms, battle.targetId);
  if (battle.result == 1) {
    Increase(account.FindZibo(battle.ziboIds)->mastery);
    Occupy(realm, gym, account, *battle.offTeam, FreeSlot(realm, account, *battle.offTeam, battle.ziboIds));
    // Replaces the wait set when the challenge began: the new holder is left alone for occupyLock
    // minutes, counted from the win.
    gym.nextChallengeDate = realm.Now() + realm.world.GymBaseOf(gym)->occupyLock * MS_PER_MINUTE;
    Increase(account.AccountStat->challengeWon);
    Tally(account, "ChallengeWon");
  }
  // The views are built after the changes above, so the client sees the dojo with its new holder.
  return Wire(EndChallengeResponseData{SessionView(battle), GymView(realm, gym), GainZxp(realm, account, battle)});
}

Response EndChallenge(Call& call) {
  const auto report = call.DecryptedData<EndChallengeRequestData>();
  Account& account = call.Caller(report.accountWalletId);
  const auto settle = [&](Battle& battle) { return Settle(call.Realm(), account, battle); };
  return SuccessWith(EndBattle(call.Realm(), account, BattleType::ChallengeDojo, report, settle));
}

// Lets the winner put another creature of the winning team on guard. It works from the account's
// current battle, so the choice is lost once another battle takes its place.
Response SetDojoMaster(Call& call) {
  const auto choice = call.Data<SetDojoMasterRequestData>();
  Realm& realm = call.Realm();
  const Account& account = call.Caller(choice.accountWalletId);
  const Battle& battle = account.battle.OrEmpty();
  const auto holding = FindBy(RunningHoldingsOf(realm, account), &Holding::gymId, battle.targetId);
  // Both parts are needed: the dojo must still be held, and the request must name this battle and
  // not an older one.
  Require(holding && battle.id == choice.battleSessionId, "You did not win this dojo.");
  GymObj& gym = *FindById(realm.state.gyms, holding->gymId);
  // The present trainer is guarding a dojo, so FreeSlot would refuse it; confirming the same
  // creature therefore skips the move and still succeeds.
  if (gym.trainer->id != choice.ziboId) {
    Occupy(realm, gym, account, *battle.offTeam, FreeSlot(realm, account, *battle.offTeam, choice.ziboId));
  }
  return SuccessWith(SetDojoMasterResponseData{GymView(realm, gym)});
}

// Searches the caller's own holdings, ended ones included, so the earnings of a dojo that was lost
// can still be collected. The id is that of the holding, not of the dojo.
Ref<Holding> NamedHolding(const Call& call, const Account& account) {
  return Required(FindById(HoldingsOf(call.Realm(), account), call.request.Query("id")), "You do not hold that dojo.");
}

Response Earned(const Earnings& earnings, Ref<GymOwnerSessionObj> holding = nullptr) {
  return SuccessWith(
      CollectGymEarningResponseData{std::move(holding), earnings.shards, earnings.dojoPoints, earnings.honorCores});
}

Response CollectGymEarning(Call& call) {
  Account& account = call.CallerIn("accountWalletId");
  const auto holding = NamedHolding(call, account);
  // Collected before the view is made, so the reply shows the holding as Collect leaves it.
  const Earnings earnings = Collect(call.Realm(), account, holding);
  return Earned(earnings, HoldingView(call.Realm(), *holding));
}

// Collects each holding in turn and adds up the three kinds of earnings. The reply names no
// holding, because the sum belongs to none in particular.
Response CollectAllGymEarning(Call& call) {
  Account& account = call.CallerIn("accountWalletId");
  Earnings total;
  for (const auto& holding : HoldingsOf(call.Realm(), account)) {
    const Earnings earnings = Collect(call.Realm(), account, holding);
    total.shards += earnings.shards;
    total.dojoPoints += earnings.dojoPoints;
    total.honorCores += earnings.honorCores;
  }
  return Earned(total);
}

Response AbandonGym(Call& call) {
  Account& account = call.CallerIn("accountWalletId");
  const auto holding = NamedHolding(call, account);
  // An end date other than 0 means that the dojo has passed to someone else; handing it on here
  // would take it from them.
  Require(holding->endDate == 0, "That dojo has already been taken.");
  // The earnings are collected while the holding still runs, and only then does the dojo go to a
  // rival.
  const Earnings earnings = Collect(call.Realm(), account, holding);
  HandToRival(call.Realm(), *FindById(call.Realm().state.gyms, holding->gymId));
  return Earned(earnings, HoldingView(call.Realm(), *holding));
}

}  // namespace

Routes DojoRoutes() {
  return {
      {Method::Get, "get-gym-list", GetGymList},
      {Method::Get, "get-gym-owner-sessions", GetGymOwnerSessions},
      {Method::Post, "challenge-dojo", ChallengeDojo},
      {Method::Post, "end-challenge", EndChallenge},
      {Method::Post, "set-dojo-master", SetDojoMaster},
      {Method::Get, "collect-gym-earning", CollectGymEarning},
      {Method::Get, "collect-all-gym-earning", CollectAllGymEarning},
      {Method::Get, "abandon-gym", AbandonGym},
  };
}

}  // namespace wendle::devserver
