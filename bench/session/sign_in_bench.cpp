// Signing in with an account of many items, from the sign-in call to the lobby ready for the player: its time, and
// the memory that it takes at its peak and keeps (counters in MB, `rss_peak`, `rss_after` as the allocator keeps what
// was freed and `rss_returned` once that is handed back, over `rss_before`).
#include <benchmark/benchmark.h>

#include "base/format.h"
#include "platform/memory.h"
#include "support/base/test_environment.h"
#include "support/game/game.h"
#include "support/peak_memory.h"
#include "widgets/transitions/transition_helper.h"

namespace wendle {
namespace {

// The veteran's mix of stacks and equipment over and over, each under an id of its own.
void GiveItemsLikeTheVeterans(devserver::Account& account, std::size_t count) {
  const auto samples = account.accountItems;
  for (std::size_t index = samples.size(); index < count; ++index) {
    account.accountItems.push_back(MakeRef<AccountItemObj>(*samples[index % samples.size()]));
    account.accountItems.back()->id = Format("bench-item-{0}", index);
  }
}

void SignInWithItems(benchmark::State& state) {
  const TestEnvironment environment;
  double before = 0, peak = 0, after = 0, returned = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      Game game;
      GiveItemsLikeTheVeterans(game.server.Account("veteran"), static_cast<std::size_t>(state.range(0)));
      before = StatusMegabytes("VmRSS:");
      ResetPeak();
      state.ResumeTiming();
      game.SignIn("veteran");
      state.PauseTiming();
      if (Engine::SceneName() != Scene::LOBBY) state.SkipWithError("The account did not reach the lobby");
      peak = StatusMegabytes("VmHWM:");
      after = StatusMegabytes("VmRSS:");
      ReturnFreedMemory();
      returned = StatusMegabytes("VmRSS:");
    }
    state.ResumeTiming();
  }
  state.counters["rss_before"] = before;
  state.counters["rss_peak"] = peak;
  state.counters["rss_after"] = after;
  state.counters["rss_returned"] = returned;
}
BENCHMARK(SignInWithItems)->Arg(108)->Arg(10'000)->Arg(50'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wendle
