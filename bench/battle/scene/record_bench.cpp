// How large the record of the longest battle grows: each battle type played on AUTO and FAST to its time limit, with
// health enough that nobody falls, and then won. Its report carries the record as Base64, encrypted and in Base64
// again, so the body that the server reads is some 1.8 times the record.
#include <benchmark/benchmark.h>

#include "base/record_json.h"
#include "battle/rules/record/battle_record.h"
#include "session/zibo_session_helper.h"
#include "support/base/test_environment.h"
#include "support/game/battle_driver.h"
#include "support/game/game.h"

namespace wendle {
namespace {

void RecordAtTheTimeLimit(benchmark::State& state, BattleType type, const char* endpoint) {
  const TestEnvironment environment;
  for (auto _ : state) {
    Game game;
    game.frameSeconds = 0.4f;
    BattleDriver driver(game);
    game.SignIn("veteran");
    driver.StartEndless(type);
    const BattleState& battle = driver.GetBattle().battleState;
    // To the last seconds before the deadline ends it.
    const std::int64_t start = TestClock().NowMs();
    const std::int64_t end = ZiboSessionHelper::GetBattleSession()->expiryDate - 5'000;
    while (TestClock().NowMs() < end) game.Advance(1);
    state.counters["minutes"] = static_cast<double>(end - start) / 60'000;
    state.counters["turns"] = static_cast<double>(battle.turnStateLogs.size());
    state.counters["recordBytes"] = static_cast<double>(WriteRecord(battle.ConvertToStateData()).size());
    state.counters["base64Bytes"] = static_cast<double>(EncodeBattleRecord(battle).size());
    driver.Decide(true);
    game.RunUntil([&] { return game.server.Calls(endpoint) > 0; });
    state.counters["bodyBytes"] = static_cast<double>(game.server.Requests(endpoint).back().body.size());
  }
}
BENCHMARK_CAPTURE(RecordAtTheTimeLimit, Raid, BattleType::BossRaid, "end-boss-raid-attack")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(RecordAtTheTimeLimit, Arena, BattleType::Arena, "end-arena")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(RecordAtTheTimeLimit, Dojo, BattleType::ChallengeDojo, "end-challenge")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace wendle
