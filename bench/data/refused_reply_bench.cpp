// What a reply that the game refuses costs: the memory that it takes at its peak and keeps once it is refused, and the
// time that its parse holds the window for. The figures are counters, in MB: `rss_before`, `rss_peak`, `rss_after` as
// the allocator keeps what was freed, and `rss_returned` once it is handed back to the system, as the lobby does with
// a catalogue that it refuses.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "base/record_json.h"
#include "base/text.h"
#include "data/catalogue/get_all_response.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/replies/account_replies.h"
#include "support/data/development_catalogue.h"
#include "support/process_memory.h"

namespace wendle {
namespace {

std::string Repeated(std::size_t count, std::string_view entry) {
  std::string text;
  text.reserve(count * (entry.size() + 1));
  for (std::size_t index = 0; index < count; ++index) (text += index ? "," : "") += entry;
  return text;
}

// As many lists of empty rows as there are, each so long.
std::string CatalogueOfEmptyRows(int lists, std::size_t rows) {
  constexpr const char* KEYS[] = {"listZiboBases",       "listPartBases",     "listSkillBases",    "listStages",
                                  "listMonsters",        "listGymBases",      "listItemBases",     "listOfferBases",
                                  "listPrimalCoreBases", "listManaCoreBases", "listQuestBases",    "listStarterZibos",
                                  "listMetaBases",       "listLandBases",     "listAccessoryBases"};
  const std::string items = "[" + Repeated(rows, "{}") + "]";
  std::string text = R"({"resultCode":"0","data":{)";
  for (int list = 0; list < lists; ++list) {
    text += (list ? R"(,")" : R"(")") + std::string(KEYS[list]) + R"(":{"items":)" + items + "}";
  }
  return text + "}}";
}

// The catalogue is read, found unusable and let go, as a lobby does that then goes back to the sign-in.
void RefusedCatalogue(benchmark::State& state) {
  const ClientCatalogue catalogue;
  const std::string text = CatalogueOfEmptyRows(15, static_cast<std::size_t>(state.range(0)));
  MemoryCost memory;
  for (auto _ : state) {
    memory.Start();
    try {
      const auto reply = ReadRecord<GetAllResponse>(text);
      benchmark::DoNotOptimize(ZiboDatabaseHelper::SetGetAllData(reply->data));
    } catch (const JsonError&) {
      // refused as it is parsed
    }
    memory.Stop();
    malloc_trim(0);
    memory.Note("returned");
  }
  memory.Report(state);
}
// Lists of 65,000 empty rows, and lists as long as were allowed before.
BENCHMARK(RefusedCatalogue)->Arg(65'000)->Arg(8'192)->Iterations(1)->Unit(benchmark::kMillisecond);

void ReadAccountReply(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(ReadRecord<GetAccountWalletResponse>(text));
    } catch (const JsonError&) {
      // refused
    }
  }
}

// An account with a long name: a megabyte, and the longest text allowed.
void AccountWithALongName(benchmark::State& state) {
  const std::string name(static_cast<std::size_t>(state.range(0)), 'n');
  ReadAccountReply(state, R"({"data":{"getAccountWallet":{"nickname":")" + name + R"(","AccountStat":{}}}})");
}
BENCHMARK(AccountWithALongName)->Arg(1 << 20)->Arg(1 << 16)->Unit(benchmark::kMillisecond);

// An account with lists nested as deep as they may be, of so many values in all.
void AccountNestedDeeply(benchmark::State& state) {
  const std::size_t depth = static_cast<std::size_t>(state.range(0));
  const std::string nest = std::string(depth, '[') + std::string(depth, ']');
  const std::string nests = Repeated(static_cast<std::size_t>(state.range(1)) / depth - 1, nest);
  ReadAccountReply(state, R"({"data":{"getAccountWallet":{"accountMails":[)" + nests + "]}}}");
}
// A million values, and as many as were allowed before.
BENCHMARK(AccountNestedDeeply)->Args({120, 1 << 20})->Args({120, 1 << 18})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wendle
