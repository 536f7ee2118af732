// A frame of the scrolling primal-core forge should cost about the same however many cores are owned: compare 2,000
// with 100.
#include <benchmark/benchmark.h>

#include "base/format.h"
#include "engine/ui/scroll_view.h"
#include "support/base/test_environment.h"
#include "support/game/game.h"
#include "support/scroll_frames.h"

namespace wendle {
namespace {

// Each core is an item of its own, with a distinct id and quantity 1, so the count is also the
// number of items added. The grades cycle through 0 to 15, as text in `value` and as a number in
// `factor`: index 37 gets "5" and 5.0.
void GiveCores(devserver::Account& account, int count) {
  for (int index = 0; index < count; ++index) {
    auto core = MakeRef<AccountItemObj>(AccountItemObj{.id = Format("bench-core-{0}", index),
                                                       .quantity = 1,
                                                       .accountItemItemBaseId = "fang-core-i",
                                                       .accountItemAccountWalletId = account.id});
    core->ItemMetadatas = MakeRef<AccountItemMetadataObjList>();
    core->ItemMetadatas->items.push_back(MakeRef<AccountItemMetadataObj>(
        AccountItemMetadataObj{.name = "Grade", .value = Format("{0}", index % 16), .factor = float(index % 16)}));
    account.accountItems.push_back(core);
  }
}

void ScrollPrimalForge(benchmark::State& state) {
  constexpr float STEP = 40;
  const TestEnvironment environment;
  Game game;
  // The cores go into the server's account before the sign-in, so that the account which the game
  // then loads already holds them.
  GiveCores(game.server.Account("veteran"), static_cast<int>(state.range(0)));
  game.SignIn("veteran");
  game.Press("Button_Forge");
  game.Settle();
  game.Press("ButtonPrimal");
  game.Settle();

  // Looked up after the forge has opened and settled; all the steps above run before the
  // benchmark's loop and stay out of its time.
  ScrollView& list = game.Find<ScrollView>("PrimalForgePanel/Cores");
  ScrollBackAndForth(state, game.engine, list, {0, STEP});
}
BENCHMARK(ScrollPrimalForge)->Arg(100)->Arg(2'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wendle
