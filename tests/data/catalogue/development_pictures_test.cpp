// Every picture that the development catalogue or the client's asset names is there to be shown.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/files.h"
#include "base/json.h"
#include "data/catalogue/get_all_response.h"
#include "support/data/development_catalogue.h"

namespace wendle {
namespace {

using Db = ZiboDatabaseHelper;

// Paths are relative to the share folder, and a failure prints the path that was looked for.
void ExpectFile(const std::string& path) { EXPECT_TRUE(std::filesystem::exists(ShareFolder() + '/' + path)) << path; }
void ExpectPicture(const std::string& path) { ExpectFile("assets/" + path + ".svg"); }
// Cuts the name at its last space, so "Some Core 3" gives "Some Core". A name without a space
// comes back whole, because substr then gets npos as its length.
std::string WithoutTier(const std::string& name) { return name.substr(0, name.rfind(' ')); }

TEST(DevelopmentPictures, OfItemsAndEquipment) {
  // Not used by name: it is built before the first static lookup and stays alive until the test
  // ends.
  const DevelopmentCatalogue catalogue;
  for (const auto& item : Db::GetItemBaseList()) {
    ExpectPicture("Item/" + item->imageUrl);
    ExpectPicture(Db::GetItemRankSprite(item->rank));
    for (const auto& metadata : EntriesOf(item->metadatas)) {
      // Metadata named Primal has its picture in another folder than the rest.
      ExpectPicture((metadata->name == "Primal" ? "Effect/" : "Stats/") + metadata->imageUrl);
    }
    // The tiers of one core share a picture, so the last word of the name is dropped first.
    if (item->type == "PrimalCore") ExpectPicture("Primal/" + WithoutTier(item->name));
    if (item->type == "ManaCore") ExpectPicture("Mana/" + WithoutTier(item->name));
    for (const auto& enchant : Db::GetPrimalEnchantBasesByKey(item->type)) ExpectPicture("Enchant/" + enchant->type);
  }
  for (const auto& meta : Db::GetMetaBaseList()) {
    ExpectPicture("Meta/" + meta->name);
    ExpectPicture("Gems/" + meta->affinity);
  }
  for (const auto& accessory : Db::GetAccessoryBaseList()) ExpectPicture("Accessory/" + accessory->key);
}

TEST(DevelopmentPictures, OfTheLobby) {
  const DevelopmentCatalogue catalogue;
  // The filter accepts everything, so no icon is left out of the check.
  for (const auto& icon : Db::GetGlobalAndAccountProfileIconList([](const auto&) { return true; })) {
    ExpectPicture("ProfileIcon/" + icon->profileIconId);
  }
  for (const auto& type : Db::GetQuestTypes()) ExpectPicture("Quests/" + type);
  for (const auto& land : Db::GetLandBaseList()) {
    ExpectPicture("Lands/" + land->imageUrl);
    ExpectPicture("LandIcons/" + land->iconUrl);
  }
  ExpectPicture("Item/" + Db::GetActiveSeason()->type + "Off");
  // This image name is used as it stands, without the assets folder or an added .svg, so it goes
  // through ExpectFile.
  ExpectFile("world/resources/" + Db::GetActiveSeason()->infoImageUrl);

  // Modes and gyms are read from the players' file and not from the catalogue.
  const Json players = Json::Parse(WorldText("players.json"));
  for (const Json& mode : players["modes"].Items()) ExpectPicture("Modes/" + mode["type"].AsText());
  for (const Json& gym : players["gyms"].Items()) ExpectPicture("Dojo/" + gym["image"].AsText());
}

TEST(DevelopmentPictures, OfCreaturesAndMonsters) {
  const DevelopmentCatalogue catalogue;
  for (const ZiboClass ziboClass : EnumValues<ZiboClass>()) {
    ExpectPicture(Db::GetPartGemSprite(ziboClass));
    // None needs a gem sprite like the others, but its class record is not looked up.
    if (ziboClass != ZiboClass::None) ExpectPicture(Db::GetZiboBase(ziboClass)->classSprite);
  }
  for (const auto& part : Db::GetOriginalPartBaseList()) ExpectPicture(part->image);
  for (const auto& monster : Db::GetMonsterList()) {
    ExpectPicture("Monsters/" + monster->image);
    // The image name is also the key of the monster's chimera, so a picture alone is not enough.
    EXPECT_TRUE(Db::GetChimera(monster->image)) << monster->image;
  }
  for (const auto& boss : Db::GetBossRaidBaseList()) {
    ExpectPicture("BossArts/" + boss->bossKey);
    ExpectPicture("BossIcons/" + boss->bossKey);
  }
}

}  // namespace
}  // namespace wendle
