// What a whole battle and a move search cost. The instructions of one battle are a hundredth of what this counts:
//   valgrind --tool=callgrind --toggle-collect='*PlayArenaBattle*' battle_rules_bench --benchmark_filter=Arena
#include <benchmark/benchmark.h>

#include "battle/rules/ai/move_search.h"
#include "battle/rules/record/battle_record.h"
#include "support/allocation_count.h"
#include "support/base/test_environment.h"
#include "support/battle/battle_catalogue.h"
#include "support/battle/equipment.h"
#include "support/battle/random_battle.h"

namespace wendle {
namespace {

// From the set-up to the encoded record. Returns the number of turns.
[[gnu::noinline]] int PlayArenaBattle(const BattleSetup& setup) {
  Battle battle(setup);
  StartComputerBattle(battle, AIType::Hard, AIType::Hard);
  PlayToEnd(battle);
  // The encoding is part of the cost measured, and handing its result over keeps the compiler from
  // dropping the work.
  benchmark::DoNotOptimize(EncodeBattleRecord(battle.battleState));
  // A battle that ends with turnCount at 0 counts as one turn.
  return battle.battleState.turnCount + 1;
}

void ArenaBattleOnHard(benchmark::State& state) {
  TestEnvironment environment;
  BattleCatalogue catalogue;
  int seed = 0;
  int turns = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Seeds run from 1 to 100 and are set before the set-up is drawn, with the clock stopped, so
    // only the battle itself is timed.
    SeedChance(++seed);
    const BattleSetup setup = RandomArenaSetup();
    state.ResumeTiming();
    turns += PlayArenaBattle(setup);
  }
  // Shown as the mean of a battle: 2,500 turns over 100 battles read as 25.
  state.counters["turns"] = benchmark::Counter(turns, benchmark::Counter::kAvgIterations);
}
// The fixed count is what makes one battle a hundredth of callgrind's total; change both together.
BENCHMARK(ArenaBattleOnHard)->Iterations(100)->Unit(benchmark::kMillisecond);

void MoveSearch(benchmark::State& state) {
  TestEnvironment environment;
  BattleCatalogue catalogue;
  BattleSetup setup = RandomArenaSetup();
  setup.gameModes = {{.type = "Slasher"}, {.type = "Bomber"}};
  for (const auto& core : setup.player1.primalCores) core->primalEnchantBase = MakeEnchant("BreakRandom", 2);
  Battle battle(setup);
  battle.input2.isAuto = true;
  battle.Start();
  while (!battle.input1.IsActive()) battle.Tick(HEADLESS_TICK);

  // A reference into the battle, which no longer ticks, so both searches get the same position in
  // each iteration.
  const BoardState& board = battle.battleState.board;
  std::size_t allocations = 0;
  for (auto _ : state) {
    // Counted around the two searches alone, which leaves out what the set-up allocated.
    const std::int64_t before = AllocationCount();
    benchmark::DoNotOptimize(AutoFindMove(board));
    benchmark::DoNotOptimize(AutoFindBestMove(board, {1, 1, 1, 2}));
    allocations += AllocationCount() - before;
  }
  state.counters["allocations"] = allocations;
}
BENCHMARK(MoveSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wendle
