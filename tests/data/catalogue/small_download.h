// A catalogue download small enough to read, to be varied by each test.
#pragma once

#include <gtest/gtest.h>

#include "base/record_json.h"
#include "data/catalogue/get_all_response.h"
#include "data/catalogue/zibo_database.h"
#include "data/catalogue/zibo_database_helper.h"

namespace wendle {

// The asset's side of the catalogue, holding looks and chimera bindings. Bird has no counterpart
// in the download, and Blob's scale of 2 differs from the resource the fixture supplies, so a test
// can tell which source answered.
inline constexpr const char* SMALL_ASSET = R"({
  "ziboBaseList": [{"ziboClass": "Plant", "classSprite": "Classes/Plant", "baseColor": "#00ff00"},
                   {"ziboClass": "Beast", "classSprite": "Classes/Beast", "baseColor": "#ff0000"},
                   {"ziboClass": "Bird"}],
  "chimeraList": [{"monsterId": "Blob", "scale": 2}, {"monsterId": "Moth", "scale": 3}]})";

// The rows refer to each other by id: skills to parts, parts to classes, effects to skills, and
// the monster and offers to parts and items. Changing an id such as c1 or p1 therefore means
// changing its references too, or the whole download is refused. The repeated i1, the empty id and
// the repeated Fiery grade are what the tests of repeated keys rely on.
inline constexpr const char* SMALL_DOWNLOAD = R"({
  "listZiboBases": {"items": [{"id": "c1", "ziboClass": "BEAST", "baseAffinity": "sun", "baseHealth": 31, "spiritAddMorale": 2},
                              {"id": "c2", "ziboClass": "Plant", "baseAffinity": "Moon"}]},
  "listPartBases": {"items": [{"id": "p1", "zibobaseID": "c1", "partId": "fang", "partName": "Fang", "partType": "mouth"},
                              {"id": "p2", "zibobaseID": "c1", "partId": "fang-2", "partType": "Mouth"},
                              {"id": "p3", "zibobaseID": "c2", "partId": "leaf-4", "partType": "Ears"}]},
  "listSkillBases": {"items": [{"id": "s1", "partbaseID": "p1", "level": 10, "sunReq": 4}, {"id": "s2", "partbaseID": "p1", "level": 1}]},
  "listActiveSkillEffectBases": {"items": [{"skillbaseID": "s1", "activeEffectType": "Damage", "factor": 1.5},
                                           {"skillbaseID": "s1", "factor": 2}]},
  "listPassiveSkillEffectBases": {"items": []},
  "listTriggerSkillEffectBases": {"items": [{"skillbaseID": "s1", "triggerEventType": "Dodge", "triggerEffectType": "Heal"}]},
  "listMonsters": {"items": [{"id": "m1", "name": "Blob", "type": "beast", "level": 4, "parts": "fang_3,fang,fang,fang,fang,leaf-4"}]},
  "listStages": {"items": [{"stageNo": 1, "StageMonsters": {"items": [{"monsterID": "gone"}, {"monsterID": "m1"}]}}]},
  "listGymBases": {"items": [{"level": 1, "name": "Bamboo"}]},
  "listItemBases": {"items": [{"id": "i1", "name": "Pack", "type": "EnergyPack", "rank": 1,
                               "metadatas": {"items": [{"name": "energy", "factor": 1}, {"name": "Energy", "factor": 2}]}},
                              {"id": "i1", "name": "Pack", "type": "EnergyPack", "rank": 2}, {"id": "", "type": ""}]},
  "listOfferBases": {"items": [{"id": "o1", "offerBaseItemBaseId": "i1"}, {"id": "o2", "offerBaseItemBaseId": "i1"}, {"id": "o3"}]},
  "listPrimalCoreBases": {"items": [{"name": "Fang Core I", "primalEffectBases": {"items": [
      {"id": "e0", "grade": 0, "primalEffectType": "Damage"}, {"id": "e1", "grade": 1, "primalEffectType": "Shield", "factor": 0.5}]}}]},
  "listQuestBases": {"items": [{"type": "B", "sequence": 3}, {"type": "A"}, {"type": "B", "sequence": 1}, {"type": "B", "sequence": 2}]},
  "listMetaBases": {"items": [{"name": "Old", "type": "Fiery", "grade": 1}, {"name": "New", "type": "Fiery", "grade": 1, "craftable": 1}]},
  "listLandBases": {"items": []}, "listAccessoryBases": {"items": []}, "listScrollBases": {"items": []}})";

// Fixture that owns one database per test. GoogleTest builds a new fixture object for each test,
// so every test starts without a download and must call Download itself when it needs the server's
// lists.
class SmallCatalogue : public testing::Test {
 protected:
  // Downloads the small catalogue with the lists of `changes` in place of its own.
  static bool Download(const char* changes = "{}") {
    // The text is parsed anew on each call, so changes from an earlier call do not carry over into
    // the next.
    Json download = Json::Parse(SMALL_DOWNLOAD);
    const Json lists = Json::Parse(changes);
    // A list is replaced whole, not merged row by row: passing listItemBases with no items removes
    // all items and leaves the other lists as they were. Rows that others refer to must therefore
    // be repeated in the changes.
    for (const auto& list : lists.Members()) download.Set(list.key, list.value);
    return ZiboDatabaseHelper::SetGetAllData(FromJson<Ref<GetAllResponseData>>(download));
  }

  using Db = ZiboDatabaseHelper;
  // The loader stands for the game's resources. It knows one path, and its nullopt for any other
  // means that there is no such resource, which sends the lookup on to the asset's chimeraList.
  Db database{SMALL_ASSET, [](const std::string& path) -> std::optional<std::string> {
                if (path == "Chimeras/Blob") return R"({"monsterId": "Blob", "scale": 100})";
                return std::nullopt;
              }};
};

}  // namespace wendle
