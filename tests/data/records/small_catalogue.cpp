/*
 * Builds the catalogue download that the fixture loads before a test body runs. It starts from the
 * JSON of an empty response, adds the equipment rows and the generated part, skill and passive
 * rows to their lists, then reads the whole back as a record. Rows refer to one another by id, so
 * an id must be changed wherever it is used.
 */
#include <string>
#include <utility>

#include "data/records/small_catalogue.h"

namespace wendle {
namespace {

// The top-level keys must be lists of the response, as add dereferences what Find returns. Row
// order matters: damage-3a and damage-3b tie on kind, grade and threshold, and the tests expect
// the earlier one.
constexpr auto EQUIPMENT = R"({
  "listZiboBases": [{"id": "beast", "ziboClass": "Beast", "baseAffinity": "Sun"}],
  "listItemBases": [{"id": "rune", "name": "Tide Rune XII", "type": "ManaCore"}],
  "listMetaBases": [{"name": "Ember", "type": "Fiery"}],
  "listPrimalEnchantBases": [{"id": "enchant", "key": "PrimeCrystal", "type": "BreakSun", "factor": 3}],
  "listPrimalCoreBases": [{"name": "Fury Core IX", "primalEffectBases": {"items": [
    {"id": "fury-0", "grade": 0, "primalEffectType": "Damage"},
    {"id": "fury-2", "grade": 2, "primalEffectType": "Damage"}]}}],
  "listManaCoreBases": [{"name": "Tide Rune XII", "manaColor": "all", "manaCoreEffectBases": {"items": [
    {"id": "shield-0", "grade": 2, "effectType": "Shield", "threshold": 0},
    {"id": "damage-3a", "grade": 2, "effectType": "Damage", "threshold": 3},
    {"id": "damage-3b", "grade": 2, "effectType": "Damage", "threshold": 3},
    {"id": "damage-6", "grade": 2, "effectType": "Damage", "threshold": 6},
    {"id": "heal-0", "grade": 2, "effectType": "Heal", "threshold": 0},
    {"id": "star", "grade": 2, "effectType": "GainStar", "threshold": 0, "factor": 3.5},
    {"id": "late-moon", "grade": 2, "effectType": "GainMoon", "threshold": 2, "factor": 9},
    {"id": "tiny", "grade": 2, "effectType": "GainSun", "threshold": 0, "factor": 0.4},
    {"id": "random", "grade": 3, "effectType": "GainRandom", "threshold": 0, "factor": 2.5}]}}]
})";

constexpr std::pair<const char*, float> PASSIVES[] = {
    {"SwapHealthToSpeed", 5}, {"DecMorale", 3}, {"IncStar", 2}, {"IncHealth", 2.5F}};

Ref<GetAllResponseData> MakeDownload() {
  Json download = ToJson(GetAllResponseData{});  // every list, empty
  const auto add = [&](std::string_view list, const Json& item) { download.Find(list)->Find("items")->Add(item); };

  const Json equipment = Json::Parse(EQUIPMENT);
  for (const auto& [list, items] : equipment.Members()) {
    for (const Json& item : items.Items()) add(list, item);
  }
  for (const std::string part : {"fang", "fang-2", "morph"}) {
    add("listPartBases",
        Json::Object({{"id", part}, {"partId", part}, {"zibobaseID", "beast"}, {"partType", "Mouth"}}));
    // Three parts with seven levels make 21 skills, each with its own four passive rows, 84 in
    // all. An id such as "fang/3" joins a skill to its rows.
    for (int level = 1; level <= 7; ++level) {
      const std::string skill = part + "/" + std::to_string(level);
      add("listSkillBases",
          Json::Object({{"id", skill}, {"partbaseID", part}, {"level", level}, {"moonReq", level}, {"sunReq", 1}}));
      for (const auto& [type, factor] : PASSIVES) {
        add("listPassiveSkillEffectBases",
            Json::Object({{"skillbaseID", skill}, {"passiveEffectType", type}, {"factor", factor}}));
      }
    }
  }
  return FromJson<Ref<GetAllResponseData>>(download);
}

}  // namespace

// catalogue_ is constructed before this body runs. A failed EXPECT_TRUE is not fatal, so the test
// body would still run after it.
WithSmallCatalogue::WithSmallCatalogue() { EXPECT_TRUE(ZiboDatabaseHelper::SetGetAllData(MakeDownload())); }

}  // namespace wendle
