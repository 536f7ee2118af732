/*
 * Pairs an attacker with a defender and moves arena points in two steps that share one battle id.
 * OpenMatch takes the stake, and CloseMatch pays out or charges by the result. Both go through
 * MovePoints, which updates the profile and the account's counters and returns an audit of that
 * one step. For players it also keeps the history, where the closing step looks up the row of the
 * opening one by battle id.
 */
#include "devserver/rules/arena.h"

#include <algorithm>

#include "base/numbers.h"
#include "devserver/core/refusal.h"

namespace wendle::devserver {
namespace {

constexpr size_t NEAREST_OPPONENTS = 5;
constexpr size_t HISTORY_LENGTH = 20;
constexpr int STAKE = 10;
constexpr int VICTORY_POINTS = 20;
constexpr int DEFENCE_POINTS = 5;
constexpr int STARTING_POINTS = 1000;
constexpr int POINTS_PER_TIER = 250;

// Points stop at zero, so an account with 4 points that stakes 10 moves by 4. A rival's points and
// tier move too, but it gets no history row.
ArenaPointAuditMiniObj MovePoints(Realm& realm, const ArenaMatch& match, Account& account, const char* type,
                                  int change) {
  ArenaProfileObj& profile = *account.ArenaProfile;
  const int points = std::max(0, SaturatingAdd(profile.arenaPoints, change));
  // Built before the profile changes, because it reads the old tier and points from it. Every 250
  // points above 1000 give a tier: 1249 is tier 1, 1250 is tier 2, and anything below 1000 stays
  // tier 1.
  const ArenaPointAuditMiniObj audit{.id = realm.NewId("audit"),
                                     .action = change < 0 ? "Subtract" : "Add",
                                     .type = type,
                                     .relatedId = match.battleId,
                                     .timestamp = match.playedAt > 0 ? match.playedAt : realm.Now(),
                                     .fromTier = profile.tier,
                                     .toTier = 1 + std::max(0, points - STARTING_POINTS) / POINTS_PER_TIER,
                                     .fromPoint = profile.arenaPoints,
                                     .toPoint = points,
                                     .arenaPointAuditAccountWalletId = account.id};
  profile.arenaPoints = account.AccountStat->arenaPoints = account.AccountStat->seasonArenaPoints = points;
  profile.tier = audit.toTier;
  if (account.isRival) return audit;

  // The player sees one change for each battle: its result takes in the stake that its start moved, while nothing
  // else has moved the points since. Each row starts where the one before it ended, and the last ends at the points
  // now held, so a result that follows other changes is a row of its own, and a battle that moved nothing has none.
  auto& history = account.arenaHistory;
  const auto started = std::ranges::find(history, match.battleId, &ArenaEntry::relatedId);
  const bool moved = audit.toPoint != audit.fromPoint;
  // From 1000 points the start leaves a row 1000 to 990; a victory then moves 990 to 1020, and the
  // row becomes 1000 to 1020, "Add". The returned audit still shows the second step alone.
  if (started != history.end() && started + 1 == history.end() && started->toPoint == audit.fromPoint) {
    started->type = audit.type;
    started->timestamp = audit.timestamp;
    started->toTier = audit.toTier;
    started->toPoint = audit.toPoint;
    started->action = audit.toPoint < started->fromPoint ? "Subtract" : "Add";
    return audit;
  }
  if (started != history.end() && !moved) {
    started->type = audit.type;
    return audit;
  }
  if (!moved) return audit;
  history.push_back({audit, match.attacker.id, match.defender.id, MakeRef<TeamSetupObj>(match.offTeam),
                     MakeRef<TeamSetupObj>(match.defTeam)});
  if (history.size() > HISTORY_LENGTH) history.erase(history.begin());
  return audit;
}

}  // namespace

Account& FindOpponent(Realm& realm, const Account& attacker) {
  auto opponents = Filtered(realm.state.accounts, [&](const auto& other) {
    return other->id != attacker.id && !other->isBystander && other->CanFight(other->DefenceTeam());
  });
  Require(!opponents.empty(), "No opponent could be found.");
  // Stable, so opponents equally far away, such as 990 and 1010 for an attacker at 1000, keep the
  // order of the accounts.
  std::ranges::stable_sort(opponents, {}, [&](const auto& other) {
    return std::abs(other->ArenaProfile->arenaPoints - attacker.ArenaProfile->arenaPoints);
  });
  opponents.resize(std::min(opponents.size(), NEAREST_OPPONENTS));
  return *realm.PickFrom(opponents);
}

ArenaAudits OpenMatch(Realm& realm, const ArenaMatch& match) {
  return {MovePoints(realm, match, match.attacker, "ArenaAttackInit", -STAKE),
          MovePoints(realm, match, match.defender, "ArenaDefendInit", 0)};
}

ArenaAudits CloseMatch(Realm& realm, const ArenaMatch& match, bool attackerWon) {
  if (attackerWon) {
    return {MovePoints(realm, match, match.attacker, "ArenaAttackVictory", STAKE + VICTORY_POINTS),
            MovePoints(realm, match, match.defender, "ArenaDefendDefeat", -STAKE)};
  }
  // The stake is already gone, so the attacker moves by 0; the call is still needed to turn the
  // start's row into a defeat.
  return {MovePoints(realm, match, match.attacker, "ArenaAttackDefeat", 0),
          MovePoints(realm, match, match.defender, "ArenaDefendVictory", DEFENCE_POINTS)};
}

}  // namespace wendle::devserver
