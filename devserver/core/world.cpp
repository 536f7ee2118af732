/*
 * Builds the world from three JSON files under one folder and then shares it as a single constant
 * object. Load takes the players, modes and gem quests from the first file, the limits and tables
 * from the second, and the rule lists from the catalogue reply, whose text it also keeps. A file
 * that cannot be read ends the load with an exception, so callers never get a half-filled world.
 */
#include "devserver/core/world.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/files.h"
#include "base/record_json.h"

namespace wendle::devserver {
namespace {

std::string ReadRequired(const std::string& path) {
  auto text = ReadFile(path);
  if (!text) throw std::runtime_error("Cannot read " + path);
  return std::move(*text);
}

// T is deduced from the member passed in, so the calls in Load need not name a record type.
template <class T>
void ReadList(const Json& list, Entries<T>& entries) {
  entries = FromJson<Entries<T>>(list["items"]);
}

}  // namespace

World World::Load(const std::string& shareFolder) {
  World world;
  world.folder = shareFolder;
  world.players = Json::Parse(ReadRequired(shareFolder + "/world/players.json"));
  world.modes = FromJson<std::vector<ModeBaseObj>>(world.players["modes"]);
  world.gemQuests = FromJson<std::vector<Ref<ProgressionCampaignQuestObj>>>(world.players["gemQuests"]);

  const Json asset = Json::Parse(ReadRequired(shareFolder + "/assets/Catalogue/database.json"));
  world.limits = FromJson<CatalogueLimits>(asset["limits"]);
  world.tables = FromJson<CatalogueTables>(asset["tables"]);

  world.catalogueReply = ReadRequired(shareFolder + "/world/catalogue.json");
  // Parsed from the very text that get-all sends, so the rules and the client work from the same
  // catalogue.
  const Json reply = Json::Parse(world.catalogueReply);
  const Json& lists = reply["data"];
  ReadList(lists["listStages"], world.stages);
  ReadList(lists["listItemBases"], world.items);
  ReadList(lists["listGymBases"], world.gymBases);
  ReadList(lists["listBossRaidBases"], world.bosses);
  ReadList(lists["listStarterZibos"], world.starters);
  ReadList(lists["listProfileIconBases"], world.profileIcons);
  ReadList(lists["listOfferBases"], world.offers);
  ReadList(lists["listPrimalCoreBases"], world.primalCores);
  ReadList(lists["listManaCoreBases"], world.manaCores);
  ReadList(lists["listMetaBases"], world.metaBases);
  ReadList(lists["listPrimalEnchantBases"], world.enchants);
  ReadList(lists["listZiboBases"], world.ziboBases);
  ReadList(lists["listPartBases"], world.parts);
  ReadList(lists["listScrollBases"], world.scrolls);
  ReadList(lists["listLandBases"], world.lands);
  ReadList(lists["listAccessoryBases"], world.accessories);
  ReadList(lists["listQuestBases"], world.quests);
  ReadList(lists["listSeasonEntries"], world.seasons);
  return world;
}

const World& World::Installed() {
  // A function-local static is built once, even when threads race for it; if Load throws, the next
  // call tries again.
  static const World world = Load(ShareFolder());
  return world;
}

bool World::IsStarter(std::string_view ziboId) const {
  return std::ranges::any_of(starters, [&](const auto& starter) { return starter->zibo->id == ziboId; });
}

}  // namespace wendle::devserver
