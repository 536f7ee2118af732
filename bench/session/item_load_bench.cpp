// Loading an account's items into the cache: ten times the items should cost at most twelve times as much.
#include <benchmark/benchmark.h>

#include "session/zibo_session_helper.h"
#include "support/base/test_environment.h"
#include "support/data/development_catalogue.h"
#include "support/platform/fake_platform.h"

namespace wendle {
namespace {

// The veteran's mix of stacks and equipment over and over, each under an id of its own.
std::vector<Ref<AccountItemObj>> ItemsLikeTheVeterans(size_t count) {
  const auto samples = LoadAccount("veteran")->accountItems;
  std::vector<Ref<AccountItemObj>> items;
  for (size_t i = 0; i < count; ++i) {
    items.push_back(MakeRef<AccountItemObj>(*samples[i % samples.size()]));
    items.back()->id = std::to_string(i);
  }
  return items;
}

void LoadItems(benchmark::State& state) {
  const TestEnvironment environment;
  FakePlatform platform;
  const DevelopmentCatalogue catalogue;
  const ZiboSessionHelper session(platform.preferences, platform.protectedStorage);
  const auto items = ItemsLikeTheVeterans(state.range(0));
  for (auto _ : state) {
    ZiboSessionHelper::SetAccountItemsList(items);
    benchmark::DoNotOptimize(ZiboSessionHelper::GetMetaList());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(LoadItems)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wendle
