// Story stages.
#include <algorithm>

#include "base/numbers.h"
#include "data/catalogue/progress_records.h"
#include "data/records/replies/battle_replies.h"
#include "data/records/requests/battle_requests.h"
#include "data/rules/setting_list.h"
#include "devserver/endpoints/routes.h"
#include "devserver/rules/battles.h"
#include "devserver/rules/counters.h"

namespace wendle::devserver {
namespace {

// What a blessing adds to the shards, from the streak on which each step begins.
struct StreakBoost {
  // The lowest streak that earns the boost; the number itself is included.
  int streak;
  float boost;
};
// Keep the highest streak first: BlessingBoost takes the first row that fits, and in rising order
// every streak from 1 up would get 0.05.
constexpr StreakBoost STREAK_SHARD_BOOSTS[] = {{15, 0.20F}, {11, 0.15F}, {6, 0.10F}, {1, 0.05F}};

// A streak of 12 fails the row for 15 and fits the one for 11, so it gives 0.15. A blessing that
// is not activated, or a streak below 1, gives 0.
float BlessingBoost(const IsmereBlessingStatusObj& blessing) {
  for (const auto& [streak, boost] : STREAK_SHARD_BOOSTS) {
    if (blessing.currentlyActivated && blessing.streak >= streak) return boost;
  }
  return 0;
}

// Each point of energy pays the rewards once. With none left the battle is fought for nothing.
int EnergyFor(const Account& account, int multiplier) {
  // A count above the limit leaves 0, not a negative number, which also keeps the bounds of the
  // clamp in order.
  const int left = std::max(0, account.energyLimit - account.AccountStat->dailyEnergyCount);
  // Without the premium auto battle a fight takes at most one point. With 3 left and a multiplier
  // of 5, the premium gives 3 and the plain account 1.
  const int most = account.AccountStat->autoBattlePremiumEnabled > 0 ? left : std::min(left, 1);
  return std::clamp(multiplier, 0, most);
}

// The battle record keeps the amounts, and the account and creatures receive them here, so calling
// this twice for one battle would pay twice.
void PayRewards(Realm& realm, Account& account, Battle& battle, const ZiboStageBaseObj& stage) {
  using namespace FormulaFactorConstants;
  AccountStatObj& stat = *account.AccountStat;
  const double expBoost = realm.Now() < stat.expBoostEndDate ? stat.expMultiplier : 0;
  // Blessing and timed boost are added, not multiplied: 0.10 and 0.50 make a factor of 1.60. A
  // boost past its end date counts as 0.
  const double shardBoost =
      BlessingBoost(*account.blessingStatus) + (realm.Now() < stat.shardBoostEndDate ? stat.shardMultiplier : 0);
  // hasEnergy is a number of points, not a flag. At 100 experience, a boost of 0.5, 2 points and a
  // bonus factor of 1 this is 300; with 0 points both rewards are 0.
  battle.expReward = RoundToInt((1 + expBoost) * stage.totalExp * battle.hasEnergy *
                                realm.settings.BonusFactor(XP_BONUS_ENABLED, XP_BONUS_FACTOR));
  battle.shardReward = RoundToInt((1 + shardBoost) * stage.shardReward * battle.hasEnergy *
                                  realm.settings.BonusFactor(SHARD_BONUS_ENABLED, SHARD_BONUS_FACTOR));
  Increase(account.shardAmount, battle.shardReward);
  for (const auto& zibo : account.ZibosOf(battle.ziboIds)) {
    // Each creature gets the full amount; it is not split among the team.
    GainExperience(realm.world, *zibo, battle.expReward);
    stat.highestZiboLevel = std::max(stat.highestZiboLevel, zibo->level);
  }
}

void ClearStage(const Realm& realm, Account& account, const Battle& battle, int stageNo) {
  AccountStatObj& stat = *account.AccountStat;
  // A replayed stage stops here, so the date and battle id stay those of the clear that set the
  // record.
  if (stageNo <= stat.latestStageCleared) return;
  // The arena profile holds a copy of the highest stage, and the two must change together.
  stat.latestStageCleared = account.ArenaProfile->wildHuntStage = stageNo;
  stat.latestStageClearDate = realm.Now();
  stat.latestStageClearBattleSessionId = battle.id;
  for (const auto& starter : realm.world.starters) {
    if (starter->stageUnlock == stageNo && !account.FindZibo(starter->zibo->id)) {
      // A clone, so that the account's creature can grow without changing the world's starter. One
      // already owned is not given again.
      account.accountZibos.push_back(starter->zibo->Clone());
    }
  }
}

// Only a result of 1 pays and moves progress; any other leaves both alone. The creature list is
// built after the rewards, so it shows the new levels either way.
Json Settle(Realm& realm, Account& account, Battle& battle) {
  if (battle.result == 1) {
    const ZiboStageBaseObj& stage = *FindById(realm.world.stages, battle.targetId);
    PayRewards(realm, account, battle, stage);
    ClearStage(realm, account, battle, stage.stageNo);
    Increase(account.AccountStat->wildHuntWon);
    Tally(account, "WildHuntWon");
  }
  EndBattleResponseData data{SessionView(battle)};
  for (const auto& zibo : account.ZibosOf(battle.ziboIds)) {
    data.ziboExtDataList.push_back(MakeRef<ZiboExtDataObj>(ZiboExtDataObj{.id = zibo->id,
                                                                          .ziboId = zibo->id,
                                                                          .level = zibo->level,
                                                                          .exp = zibo->exp,
                                                                          .mastery = zibo->mastery,
                                                                          .spiritGrade = zibo->spiritGrade,
                                                                          .ziboExtDataAccountWalletId = account.id}));
  }
  return Wire(data);
}

Response InitiateStoryBattle(Call& call) {
  const auto start = call.Data<InitiateBattleRequestData>();
  Realm& realm = call.Realm();
  Account& account = call.Caller(start.accountWalletId);
  AccountStatObj& stat = *account.AccountStat;
  const auto stage = Required(FindById(realm.world.stages, start.stageId), "There is no such stage.");
  // After stage 4, stage 5 is the highest that may be started, and earlier ones can be replayed.
  Require(stage->stageNo - 1 <= stat.latestStageCleared, "Clear the earlier stages first.");
  const TeamSetupObj& team = RequireFightingTeam(account, account.DefaultTeam());

  Battle& battle = StartBattle(realm, account, BattleType::WildHunt, stage->id, team);
  battle.battleSessionStageId = stage->id;
  // The energy is fixed at the start and kept in the battle, and PayRewards multiplies by this
  // number at the end. It is worked out before the tally below counts it as used.
  battle.hasEnergy = EnergyFor(account, start.multiplier);
  Tally(account, "EnergyCount", battle.hasEnergy);
  Tally(account, "WildHuntCount");
  Increase(stat.wildHuntCount);
  stat.lastWildHuntDate = realm.Now();
  if (battle.hasEnergy > 0) stat.lastEnergyUseDate = realm.Now();
  return SuccessWith(InitiateBattleResponseData{SessionView(battle), stage, battle.id});
}

Response EndStoryBattle(Call& call) {
  const auto report = call.DecryptedData<EndBattleRequestData>();
  Account& account = call.Caller(report.accountWalletId);
  // Only the settling is special to story stages; it is handed to EndBattle as a callback. It
  // holds references to the call and account, so it must not outlive this function.
  const auto settle = [&](Battle& battle) { return Settle(call.Realm(), account, battle); };
  return SuccessWith(EndBattle(call.Realm(), account, BattleType::WildHunt, report, settle));
}

}  // namespace

Routes StoryRoutes() {
  return {
      {Method::Post, "initiate-battle", InitiateStoryBattle},
      {Method::Post, "end-battle", EndStoryBattle},
  };
}

}  // namespace wendle::devserver
