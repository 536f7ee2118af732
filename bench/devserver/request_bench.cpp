// The development server answers each request under one lock, so no body may keep it busy for long: checking a body
// with many keys should take time in proportion to them.
#include <benchmark/benchmark.h>

#include <string>

#include "base/clock.h"
#include "devserver/server.h"

namespace wendle {
namespace {

std::string QueryWithKeys(int keys) {
  std::string body = R"({"query":"{ zibo (ziboId: \"100\") { id }}")";
  for (int i = 0; i < keys; ++i) body += ",\"k" + std::to_string(i) + "\":0";
  return body + "}";
}

void CreatureQueryWithManyKeys(benchmark::State& state) {
  const SystemClock clock;
  devserver::Server server(devserver::World::Installed(), clock);
  const devserver::Request request{devserver::Method::Post,
                                   "/graphql",
                                   {{"Content-Type", "application/json"}},
                                   QueryWithKeys(static_cast<int>(state.range(0)))};
  for (auto _ : state) {
    if (server.Handle(request).status != devserver::Status::OK) state.SkipWithError("refused");
  }
}
BENCHMARK(CreatureQueryWithManyKeys)->Arg(40'000)->Arg(300'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wendle
