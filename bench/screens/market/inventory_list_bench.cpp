// A frame of the scrolling inventory should cost about the same however many stacks are owned: compare 2,000 and
// 50,000 with 100.
#include <benchmark/benchmark.h>

#include "base/format.h"
#include "engine/ui/scroll_view.h"
#include "support/base/test_environment.h"
#include "support/game/game.h"
#include "support/scroll_frames.h"

namespace wendle {
namespace {

// All stacks share one base item and differ by id, so they are separate entries of the account.
// Quantities cycle through 1 to 50: index 49 gets 50, and index 50 gets 1 again.
void GiveStacks(devserver::Account& account, int count) {
  for (int index = 0; index < count; ++index) {
    account.accountItems.push_back(MakeRef<AccountItemObj>(AccountItemObj{.id = Format("bench-stack-{0}", index),
                                                                          .quantity = 1 + index % 50,
                                                                          .accountItemItemBaseId = "primal-dust",
                                                                          .accountItemAccountWalletId = account.id}));
  }
}

void ScrollInventory(benchmark::State& state) {
  constexpr float STEP = 40;
  const TestEnvironment environment;
  Game game;
  // Must come before the sign-in, which loads the account into the game.
  GiveStacks(game.server.Account("veteran"), static_cast<int>(state.range(0)));
  game.SignIn("veteran");
  game.Press("Button_Inventory");
  game.Settle();

  ScrollView& list = game.Find<ScrollView>("InventoryPanel/Items");
  // Reports how far the list can scroll down, read before the scrolling starts, so that a run
  // shows how its length grew with the number of stacks.
  state.counters["list_px"] = list.MaxOffset().y;
  ScrollBackAndForth(state, game.engine, list, {0, STEP});
}
BENCHMARK(ScrollInventory)->Arg(100)->Arg(2'000)->Arg(50'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wendle
