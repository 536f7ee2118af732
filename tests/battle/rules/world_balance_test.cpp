// The development world, played by the computer: its campaign must be winnable where it should be, and not elsewhere.
#include <gtest/gtest.h>

#include "base/lists.h"
#include "battle/rules/battle.h"
#include "support/data/development_catalogue.h"

namespace wendle {
namespace {

// Bounds a battle that neither side can finish.
constexpr int MAX_TICKS = 100'000;

// An empty slot gives a null core rather than none, so that the lists stay aligned with the
// creatures.
template <class Core>
Ref<Core> CoreFrom(const Ref<AccountItemObj>& item) {
  if (!item) return nullptr;
  const auto core = MakeRef<Core>();
  core->ConvertFromAccountItem(item);
  return core;
}

// Joins the team's separate id lists into one side. Each pass adds one entry to all four lists,
// null where nothing is worn, because the same index must mean the same slot in each. An account
// without a team throws at once.
SideSetup FirstTeamOf(const AccountWalletObj& wallet) {
  const TeamSetupObj& team = *wallet.accountTeams.at(0);
  SideSetup side{.configs = team.configs, .skills = team.skills};
  for (std::size_t slot = 0; slot < TeamSlots::COUNT; ++slot) {
    const auto worn = [&](const std::string& ids) {
      return FindById(wallet.accountItems, TeamSlots::Split(ids)[slot]);
    };
    side.zibos.push_back(FindById(wallet.accountZibos, TeamSlots::Split(team.ziboIds)[slot]));
    side.primalCores.push_back(CoreFrom<PrimalCoreObj>(worn(team.primalCoreIds)));
    side.manaCores.push_back(CoreFrom<ManaCoreObj>(worn(team.manaCoreIds)));
    side.metas.push_back(worn(team.metaIds) ? MakeRef<MetaObj>(worn(team.metaIds)) : nullptr);
  }
  return side;
}

// The monsters name their core by effect id. One without an effect still gets a null entry, which
// keeps the cores in step with the monsters.
SideSetup MonstersOf(int stageNo) {
  SideSetup side{.zibos = ZiboDatabaseHelper::GetZiboStage(stageNo)->monsters};
  for (const auto& monster : side.zibos) {
    const std::string& effectId = monster->primalEffectId;
    side.primalCores.push_back(effectId.empty() ? nullptr
                                                : ZiboDatabaseHelper::GetPrimalCoreFromEffectBaseId(effectId));
  }
  return side;
}

bool Player1Wins(const BattleSetup& setup) {
  Battle battle(setup);
  // Both sides choose their own moves, so the ticks alone carry the battle to its end.
  battle.input1.isAuto = battle.input2.isAuto = true;
  battle.Start();
  for (int tick = 0; tick < MAX_TICKS && !battle.IsEnded(); ++tick) battle.Tick(1);
  // A battle cut off by the tick limit has no loser: it fails the test here and doesn't count as a
  // win.
  EXPECT_TRUE(battle.Loser());
  return battle.Loser() == &battle.battleState.player2;
}

TEST(WorldBalance, EachAccountWinsWhereItStandsAndLosesFarAhead) {
  const DevelopmentCatalogue catalogue;
  constexpr int BATTLES = 10;
  // Bounds rather than exact counts leave room for chance: the newcomer must win at least 9 of 10
  // battles at stage 1, and none at stage 100.
  const struct {
    const char* account;
    int stageNo;
    int fewestWins, mostWins;
  } cases[] = {
      {"newcomer", 1, 9, 10},    {"newcomer", 100, 0, 0}, {"adventurer", 13, 7, 10},
      {"adventurer", 200, 0, 0}, {"veteran", 501, 6, 10},
  };
  for (const auto& [account, stageNo, fewestWins, mostWins] : cases) {
    const BattleSetup setup{.player1 = FirstTeamOf(*LoadAccount(account)), .player2 = MonstersOf(stageNo)};
    int wins = 0;
    for (int battle = 0; battle < BATTLES; ++battle) wins += Player1Wins(setup);
    EXPECT_GE(wins, fewestWins) << account << " at stage " << stageNo;
    EXPECT_LE(wins, mostWins) << account << " at stage " << stageNo;
  }
}

}  // namespace
}  // namespace wendle
