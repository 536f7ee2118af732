// Reading and indexing the development catalogue should take at most twice the bare parse of its text.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "base/record_json.h"
#include "data/catalogue/get_all_response.h"
#include "support/data/development_catalogue.h"

namespace wendle {
namespace {

void BareJsonParse(benchmark::State& state) {
  const std::string text = WorldText("catalogue.json");
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
}
BENCHMARK(BareJsonParse)->Unit(benchmark::kMillisecond);

void ReadAndIndexCatalogue(benchmark::State& state) {
  const ClientCatalogue catalogue;
  const std::string text = WorldText("catalogue.json");
  for (auto _ : state) {
    if (!ZiboDatabaseHelper::SetGetAllData(ReadRecord<GetAllResponse>(text)->data)) state.SkipWithError("unusable");
  }
}
BENCHMARK(ReadAndIndexCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wendle
