// Ranked arena battles and their history.
#include <algorithm>
#include <span>
#include <vector>

#include "data/records/replies/battle_replies.h"
#include "data/records/requests/battle_requests.h"
#include "data/rules/setting_list.h"
#include "devserver/endpoints/routes.h"
#include "devserver/rules/arena.h"
#include "devserver/rules/battles.h"
#include "devserver/rules/counters.h"
#include "devserver/rules/views.h"

namespace wendle::devserver {
namespace {

constexpr int BADGES_PER_BATTLE = 1;

// Draws one mode with a chance in proportion to its weight, by taking weights off the roll until
// it drops below zero. With weights 3 and 1, rolls 0 to 2 pick the first mode and roll 3 the
// second: 3 - 3 = 0 is not yet below zero, 0 - 1 is.
std::vector<ModeBaseObj> DrawModes(Realm& realm) {
  int totalWeight = 0;
  for (const ModeBaseObj& mode : realm.world.modes) totalWeight += mode.weight;
  int roll = realm.random.Int(0, totalWeight);
  for (const ModeBaseObj& mode : realm.world.modes) {
    roll -= mode.weight;
    if (roll < 0) return {mode};
  }
  return {};
}

// Works on a copy, so the wallet view goes into the reply and not into the profile that the
// account keeps.
Ref<ArenaProfileObj> ProfileView(const Account& account) {
  const auto profile = MakeRef<ArenaProfileObj>(*account.ArenaProfile);
  profile->AccountWallet = MiniView(account);
  return profile;
}

Response InitiateArena(Call& call) {
  Account& account = call.Caller(call.Data<InitiateArenaRequestData>().accountWalletId);
  Realm& realm = call.Realm();
  const TeamSetupObj& team = RequireFightingTeam(account, account.DefaultTeam());
  // Factor gives 0 for an absent setting, and the strict comparison then refuses even the first
  // battle of the day.
  Require(account.AccountStat->dailyArenaCount < realm.settings.Factor(FormulaFactorConstants::ARENA_CHALLENGE_LIMIT),
          "You have no arena battles left today.");
  RequireBadges(realm, account, BADGES_PER_BATTLE);
  Account& defender = FindOpponent(realm, account);

  // The checks and the search for an opponent come before this first change, so a refused request
  // costs no badge and counts no battle.
  TakeBadges(realm, account, BADGES_PER_BATTLE);
  Tally(account, "ArenaCount");
  Increase(account.AccountStat->arenaCount);
  account.AccountStat->lastArenaDate = realm.Now();

  Battle& battle = StartBattle(realm, account, BattleType::Arena, defender.id, team);
  // Both line-ups are copied into the battle. Settle reads them from there, so a player who edits
  // a team during the fight does not change what is settled.
  battle.offTeam = MakeRef<TeamSetupObj>(team);
  battle.defTeam = MakeRef<TeamSetupObj>(*defender.DefenceTeam());
  // Needs the battle's id and both copied teams, so it cannot move above them.
  const ArenaAudits audits = OpenMatch(realm, {account, defender, battle.id, *battle.offTeam, *battle.defTeam});
  battle.offTeamArenaInit = MakeRef<ArenaPointAuditMiniObj>(audits.attacker);
  battle.defTeamArenaInit = MakeRef<ArenaPointAuditMiniObj>(audits.defender);

  const InitiateArenaResponseData data{SessionView(battle), ProfileView(account), ProfileView(defender),
                                       DrawModes(realm), battle.id};
  // The reply shows the battle's own copies, the same line-ups that the match was opened with.
  data.offTeamPlayer->offTeam = TeamView(realm.world, account, *battle.offTeam);
  data.defTeamPlayer->defTeam = TeamView(realm.world, defender, *battle.defTeam);
  return SuccessWith(WithClassKeys(Wire(data)));
}

// Rebuilds the match from what InitiateArena stored: targetId is the defender's account id, and
// the teams are the copies made at the start. Only a result of 1 closes the match as a win.
Json Settle(Realm& realm, Account& account, const Battle& battle) {
  const ArenaMatch match{account, *realm.FindAccount(battle.targetId), battle.id, *battle.offTeam, *battle.defTeam};
  const ArenaAudits audits = CloseMatch(realm, match, battle.result == 1);
  // The result itself is the amount to add, so 1 counts a win and 0 adds nothing.
  Increase(account.AccountStat->arenaWon, battle.result);
  Tally(account, "ArenaWon", battle.result);
  return Wire(EndArenaResponseData{
      SessionView(battle), MakeRef<ArenaPointAuditObj>(ArenaPointAuditObj{audits.attacker}),
      MakeRef<ArenaPointAuditObj>(ArenaPointAuditObj{audits.defender}), GainZxp(realm, account, battle)});
}

Response EndArena(Call& call) {
  const auto report = call.DecryptedData<EndArenaRequestData>();
  Account& account = call.Caller(report.accountWalletId);
  // EndBattle receives the arena's part of the work as a callback, which keeps the handling of the
  // report in one place for arena and dojo battles.
  const auto settle = [&](Battle& battle) { return Settle(call.Realm(), account, battle); };
  return SuccessWith(EndBattle(call.Realm(), account, BattleType::Arena, report, settle));
}

// The names come from the accounts as they are now, the line-ups from the entry as they were
// recorded.
ArenaPointAuditObj EntryView(const Realm& realm, const ArenaEntry& entry) {
  const Account& attacker = *realm.FindAccount(entry.attackerId);
  const Account& defender = *realm.FindAccount(entry.defenderId);
  return {entry, MakeRef<BattleSessionMiniObj>(
                     BattleSessionMiniObj{.id = entry.relatedId,
                                          .AccountWallet = MiniView(attacker),
                                          .DefAccountWallet = MiniView(defender),
                                          .offTeam = TeamView(realm.world, attacker, *entry.offTeam),
                                          .defTeam = TeamView(realm.world, defender, *entry.defTeam)})};
}

// Oldest first: the panel opens at its end.
Response GetArenaHistory(Call& call) {
  const auto& history = call.CallerIn("accountWalletId").arenaHistory;
  // Asking a span for more than it holds is undefined, hence the limit. With 30 entries and a size
  // of 20, the rows are entries 10 to 29.
  const size_t count = std::min(history.size(), call.Count("size"));
  std::vector<ArenaPointAuditObj> rows;
  for (const ArenaEntry& entry : std::span(history).last(count)) rows.push_back(EntryView(call.Realm(), entry));
  return SuccessWith(rows);
}

}  // namespace

Routes ArenaRoutes() {
  return {
      {Method::Post, "initiate-arena", InitiateArena},
      {Method::Post, "end-arena", EndArena},
      {Method::Get, "get-arena-history", GetArenaHistory},
  };
}

}  // namespace wendle::devserver
