// The seven leaderboards.
#include <algorithm>
#include <functional>
#include <string>

#include "base/numbers.h"
#include "data/records/replies/leaderboard_replies.h"
#include "data/rules/setting_list.h"
#include "devserver/endpoints/routes.h"

namespace wendle::devserver {
namespace {

constexpr float AIRDROP_POOL = 10000;
constexpr int TOP_VALOR_GEMS = 1000;

using Score = int (*)(const Account&);

// The players who have scored, best first. Anyone may read a board: the client cannot renew its session from one.
template <class Row, class Describe>
Response Board(const Call& call, int Row::*column, Score score, Describe describe) {
  // A player with a score of 0 is left out altogether. The list is a separate one, so sorting and
  // cutting it leaves the order of the accounts alone.
  auto players = Filtered(call.Realm().state.accounts, [&](const auto& account) { return score(*account) > 0; });
  // Stable, so players with equal scores stay in account order and do not swap ranks between
  // requests. They still get different ranks.
  std::ranges::stable_sort(players, std::greater(), [&](const auto& account) { return score(*account); });
  players.resize(std::min(players.size(), call.Count("size")));
  const auto rows = MakeRef<ItemList<Row>>();
  for (const auto& player : players) {
    Row& row = *rows->items.emplace_back(MakeRef<Row>());
    row.id = player->id;
    // The row is already in the list, so ranks start at 1; ValorBoard divides by the rank and
    // relies on this.
    row.rank = static_cast<int>(rows->items.size());
    row.nickname = player->nickname;
    row.profileIconId = player->profileIconId;
    row.*column = score(*player);
    // Runs last because a board's own columns may be worked out from the rank and score set above.
    describe(row, *player);
  }
  return SuccessWith(LeaderboardRows<Row>{rows});
}

template <class Row>
Response Board(const Call& call, int Row::*column, Score score) {
  return Board(call, column, score, [](Row&, const Account&) {});
}

// Score is a plain function pointer and cannot carry a captured column, so the column is a
// template argument and each one gets its own function.
template <int ArenaProfileObj::*POINTS>
int PointsOf(const Account& account) {
  return (*account.ArenaProfile).*POINTS;
}

Response StageBoard(Call& call) {
  return Board(call, &LeaderboardNodeObj::latestStageCleared,
               [](const Account& account) { return account.AccountStat->latestStageCleared; });
}

Response ArenaBoard(Call& call) {
  return Board(call, &ArenaLeaderboardNodeObj::arenaPoints, PointsOf<&ArenaProfileObj::arenaPoints>,
               [](auto& row, const Account& account) { row.tier = account.ArenaProfile->tier; });
}

Response DojoBoard(Call& call) {
  return Board(call, &DojoLeaderboardNodeObj::dojoPoints, PointsOf<&ArenaProfileObj::dojoPoints>);
}

Response ExploreBoard(Call& call) {
  return Board(call, &WildExploreLeaderboardNodeObj::explorePoints, PointsOf<&ArenaProfileObj::explorePoints>);
}

Response HunterBoard(Call& call) {
  return Board(call, &HunterLeaderboardNodeObj::hunterPoints, PointsOf<&ArenaProfileObj::hunterPoints>,
               [](auto& row, const Account& account) {
                 row.lastHunterPointGainDate = account.ArenaProfile->lastHunterPointGainDate;
               });
}

// Everyone's share of the pool is their share of all valor; gems go by rank.
Response ValorBoard(Call& call) {
  // Summed over all accounts and not just the rows shown, so a player's share does not depend on
  // how many rows were asked for.
  float allValor = 0;
  for (const auto& account : call.Realm().state.accounts)
    allValor += static_cast<float>(account->ArenaProfile->valorPoints);
  const std::string itemKey = call.Realm().settings.formula[FormulaFactorConstants::AIRDROP_ITEM_TYPE];
  return Board(call, &ValorLeaderboardNodeObj::valorPoints, PointsOf<&ArenaProfileObj::valorPoints>,
               [&](auto& row, const Account&) {
                 // A row exists only for a score above 0, and that score is part of the sum, so
                 // the divisor is not zero. With 300 of 1200 valor the rate is 0.25 and the
                 // quantity 2500.
                 row.rate = static_cast<float>(row.valorPoints) / allValor;
                 row.totalReward = AIRDROP_POOL;
                 row.itemKey = itemKey;
                 row.itemQuantity = FloorToInt(row.rate * AIRDROP_POOL);
                 row.reward = static_cast<float>(row.itemQuantity);
                 // Integer division: rank 1 gets 1000, rank 3 gets 333, and from rank 1001 on it
                 // is 0.
                 row.gemReward = TOP_VALOR_GEMS / row.rank;
               });
}

}  // namespace

// The valor and airdrop routes share one handler, so a change to ValorBoard shows on both.
Routes BoardRoutes() {
  return {
      {Method::Get, "get-leaderboard", StageBoard},         {Method::Get, "get-arena-leaderboard", ArenaBoard},
      {Method::Get, "get-dojo-leaderboard", DojoBoard},     {Method::Get, "get-explore-leaderboard", ExploreBoard},
      {Method::Get, "get-hunter-leaderboard", HunterBoard}, {Method::Get, "get-valor-leaderboard", ValorBoard},
      {Method::Get, "get-airdrop-leaderboard", ValorBoard},
  };
}

}  // namespace wendle::devserver
