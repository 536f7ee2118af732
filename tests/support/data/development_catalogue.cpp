/*
 * Reads the client's asset and the development world from the share folder and turns them into
 * catalogue services and account wallets. The wallets take their bases from the database helper,
 * so a DevelopmentCatalogue should be alive before an account is loaded.
 */
#include "support/data/development_catalogue.h"

#include "base/files.h"
#include "base/record_json.h"
#include "data/catalogue/get_all_response.h"

namespace wendle {
namespace {

std::string SharedText(const std::string& path) {
  const auto text = ReadFile(ShareFolder() + '/' + path);
  if (!text) throw std::runtime_error(path + " cannot be read");
  return *text;
}

// Unlike SharedText, this passes a failed read on as an empty optional and leaves the decision to
// the database.
std::optional<std::string> ReadResource(const std::string& path) {
  return ReadFile(ShareFolder() + "/assets/" + path + ".json");
}

Ref<AccountWalletObj> ReadWallet(const Json& player) {
  const auto wallet = FromJson<Ref<AccountWalletObj>>(player);
  ZiboDatabaseHelper::FetchDatabase(wallet->accountZibos);
  // Creatures are completed in one call above, but items are looked up one by one through their
  // base id.
  for (const auto& item : wallet->accountItems)
    item->ItemBase = ZiboDatabaseHelper::GetItemBaseById(item->GetItemBaseId());
  return wallet;
}

}  // namespace

std::string AssetText() { return SharedText("assets/" + std::string(ZiboDatabaseHelper::ASSET_FILE)); }

std::string WorldText(const std::string& fileName) { return SharedText("world/" + fileName); }

ClientCatalogue::ClientCatalogue() : database(AssetText(), ReadResource) {}

// The base class has already constructed both services by the time this body hands them their
// data.
DevelopmentCatalogue::DevelopmentCatalogue() {
  ZiboFormulaHelper::SetFormula(ReadRecord<SettingList>(R"({"items": [{"name": "MAX_SKILL_LEVEL", "value": "10"}]})"));
  if (!ZiboDatabaseHelper::SetGetAllData(ReadRecord<GetAllResponse>(WorldText("catalogue.json"))->data)) {
    throw CatalogueError("The development catalogue is unusable");
  }
}

std::vector<Ref<AccountWalletObj>> LoadAccounts() {
  const Json players = Json::Parse(WorldText("players.json"));
  std::vector<Ref<AccountWalletObj>> wallets;
  for (const char* group : {"accounts", "rivals"}) {
    for (const Json& player : players[group].Items()) wallets.push_back(ReadWallet(player));
  }
  return wallets;
}

// Parses the file anew on each call, so two loads of one account give separate wallets that a test
// can change freely.
Ref<AccountWalletObj> LoadAccount(const std::string& username) {
  const Json players = Json::Parse(WorldText("players.json"));
  for (const Json& player : players["accounts"].Items()) {
    if (player["username"].AsText() == username) return ReadWallet(player);
  }
  throw std::runtime_error("The development world has no account " + username);
}

}  // namespace wendle
