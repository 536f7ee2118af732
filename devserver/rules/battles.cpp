/*
 * Carries a battle from its start to its settled end on the account's single battle slot.
 * StartBattle fills the slot, and EndBattle checks a report against it, fixes the result and hands
 * the battle to the caller's settle function. GainZxp reads that fixed result, so it belongs after
 * it, while GainExperience works on a creature alone.
 */
#include "devserver/rules/battles.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "data/rules/setting_list.h"
#include "devserver/core/refusal.h"
#include "devserver/rules/counters.h"
#include "devserver/rules/inventory.h"

namespace wendle::devserver {
namespace {

// Long enough for the client's retries of a report.
constexpr std::int64_t REPORT_GRACE = 2 * MS_PER_MINUTE;

Ref<const ItemBaseObj> Badge(const Realm& realm) { return realm.world.ItemOfType(EnumName(ItemBaseType::AuthBadge)); }

}  // namespace

const TeamSetupObj& RequireFightingTeam(const Account& account, const Ref<TeamSetupObj>& team) {
  Require(account.CanFight(team), "You need a team of three enlisted Zibos.");
  return *team;
}

// Takes nothing, so a caller can refuse before it has changed the account.
void RequireBadges(const Realm& realm, const Account& account, int count) {
  if (AvailableQuantity(account, *Badge(realm)) < count) throw Refusal("Not enough " + Badge(realm)->name + "s.");
}

void TakeBadges(const Realm& realm, Account& account, int count) { TakeItems(account, *Badge(realm), count); }

Battle& StartBattle(Realm& realm, Account& account, BattleType type, std::string targetId, const TeamSetupObj& team,
                    int seconds) {
  account.battle = MakeRef<Battle>();
  Battle& battle = *account.battle;
  battle.id = realm.NewId("battle");
  battle.type = type;
  battle.targetId = std::move(targetId);
  battle.status = "Pending";
  battle.battleSessionAccountWalletId = account.id;
  battle.ziboIds = team.ziboIds;
  battle.manaCoreIds = team.manaCoreIds;
  battle.startDate = realm.Now();
  battle.expiryDate = realm.Now() + seconds * MS_PER_SECOND;
  return battle;
}

Ref<BattleSessionObj> SessionView(const Battle& battle) { return MakeRef<BattleSessionObj>(battle); }

Json EndBattle(Realm& realm, Account& account, BattleType type, const EndBattleRequestData& report,
               const std::function<Json(Battle&)>& settle) {
  // The slot holds the latest battle, so a report for one that a newer start replaced is refused
  // here.
  Require(account.battle && account.battle->id == report.battleSessionId && account.battle->type == type,
          "This battle is not running.");
  Require(report.result == 0 || report.result == 1, "The battle report is malformed.");
  Battle& battle = *account.battle;
  // A set endDate marks a settled battle, and the stored outcome answers without paying twice.
  if (battle.endDate > 0) return battle.outcome;
  battle.status = "Completed";
  battle.endDate = realm.Now();
  // Settled before the call below, which may read it. With 20 minutes to fight, a victory reported
  // after 22 minutes still counts; any later it becomes 0.
  battle.result = realm.Now() <= battle.expiryDate + REPORT_GRACE ? report.result : 0;
  return battle.outcome = settle(battle);
}

void GainExperience(const World& world, Zibo& zibo, int experience) {
  Increase(zibo.exp, experience);
  // One gain can raise several levels. If the first two steps need 100 and 150, a level 1 creature
  // with 170 reaches level 2 and keeps 70. At the top level the loop ends and the leftover is
  // dropped.
  while (zibo.level < world.limits.maxLevel) {
    const int required = world.tables.levelExpRequiredMap.at(zibo.level - 1);
    if (zibo.exp < required) return;
    zibo.exp -= required;
    ++zibo.level;
  }
  zibo.exp = 0;
}

std::vector<ZxpInfoObj> GainZxp(const Realm& realm, const Account& account, const Battle& battle) {
  const int cap = realm.settings.Factor(FormulaFactorConstants::ZXP_CAP);
  const int reward = battle.result * realm.settings.Factor(FormulaFactorConstants::ZXP_PER_BATTLE);
  std::vector<ZxpInfoObj> gains;
  for (const auto& zibo : account.ZibosOf(battle.ziboIds)) {
    // With a cap of 100, a creature at 95 gets 5 of a reward of 10. The outer bound keeps the gain
    // at 0 when the cap is now below what is held.
    const int gained = std::max(0, std::min(reward, cap - zibo->gainedZxp));
    // The result adds the gain to what the creature held before the battle.
    gains.push_back({.ziboId = zibo->id, .currentZxp = zibo->gainedZxp, .zxpCap = cap, .gainedZxp = gained});
    zibo->gainedZxp += gained;
    zibo->zxpCap = cap;
    zibo->remainZxp = std::max(0, cap - zibo->gainedZxp);
  }
  return gains;
}

}  // namespace wendle::devserver
