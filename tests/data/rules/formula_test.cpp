/*
 * Checks how fetched name and value rows become settings, how a creature's spirit grade limits
 * skill levels, and how a short skill choice is read and written. Fetch wraps rows in a
 * SettingList and hands them to the static SetFormula, and the getters are static too, so a second
 * Fetch within a test builds on what the first one left.
 */
#include <gtest/gtest.h>

#include "base/record_json.h"
#include "data/records/creature/zibo.h"
#include "data/rules/skill_selection_codec.h"
#include "data/rules/zibo_formula_helper.h"

namespace wendle {
namespace {

using Formula = ZiboFormulaHelper;
using Codec = SkillSelectionCodec;

void Fetch(std::initializer_list<std::pair<const char*, const char*>> rows) {
  const auto settings = MakeRef<SettingList>();
  for (const auto& [name, value] : rows) settings->items.push_back({.name = name, .value = value});
  Formula::SetFormula(settings);
}

TEST(SettingList, NumbersSkipUnreadableRowsWhileTextsDoNot) {
  const auto settings = ReadRecord<SettingList>(R"({"items": [
      {"name": "A", "value": null}, {"name": "A", "value": "ten"}, {"name": "A", "value": "1.5"},
      {"name": "A", "value": "5000000000"}, {"name": "A", "value": " 12 "},
      {"name": "B", "value": "NaN"}, {"name": "B", "value": "1,5"}, {"name": "B", "value": "inf"}]})");
  // The text getter stops at the first row of the name, here null. Each number getter goes on to
  // the first row that fits its type: 5000000000 is too large for an int, so the int is 12, its
  // blanks ignored.
  EXPECT_EQ(settings->GetStringValue("A"), std::nullopt);
  EXPECT_EQ(settings->GetFloatValue("A"), 1.5F);
  EXPECT_EQ(settings->GetLongValue("A"), 5'000'000'000);
  EXPECT_EQ(settings->GetIntValue("A"), 12);
  // Names are case-sensitive, and -999 is the answer when no row can be read.
  EXPECT_EQ(settings->GetIntValue("a"), -999);
  EXPECT_EQ(settings->GetFloatValue("B"), -999);
}

TEST(Formula, AnOmittedFactorStaysWhileTheBonusesAndTheSkillCapAreReset) {
  const Formula formula;
  Fetch({{"BOSS_MODIFIER", "1.5"},
         {"EVENT_TYPE", ""},
         {"BOOST_ZXP_ISMERE", "1"},
         {"MAX_SKILL_LEVEL", "15"},
         {"XP_BONUS_ENABLED", "1"},
         {"XP_BONUS_FACTOR", "2.5"},
         {"SHARD_BONUS_ENABLED", "2"},
         {"SHARD_BONUS_FACTOR", "0.8"}});
  // 15 is cut to 10 and, further down, -3 is raised to 1, while a missing value gives 7.
  EXPECT_EQ(Formula::GetMaxSkillLevel(), 10);
  EXPECT_TRUE(Formula::IsXpBonusEnabled());
  EXPECT_EQ(Formula::GetXpBonusFactor(), 2.5F);
  EXPECT_FALSE(Formula::IsShardBonusEnabled());
  EXPECT_EQ(Formula::GetShardBonusFactor(), 1);

  Formula::SetFormula(nullptr);
  EXPECT_EQ(Formula::GetBossModifier(), 1.5F);
  EXPECT_EQ(Formula::GetEventType(), "");
  EXPECT_TRUE(Formula::GetBoosZxpIsmere());
  EXPECT_EQ(Formula::GetMaxSkillLevel(), 7);
  EXPECT_FALSE(Formula::IsXpBonusEnabled());
  EXPECT_EQ(Formula::GetXpBonusFactor(), 1);

  Fetch({{"MAX_SKILL_LEVEL", "-3"}});
  EXPECT_EQ(Formula::GetMaxSkillLevel(), 1);
}

TEST(Formula, TheTopSkillLevelsNeedSpiritGrades) {
  const Formula formula;
  Fetch({{"MAX_SKILL_LEVEL", "10"}});
  Zibo zibo;
  // Grades 2, 4 and 6 each add one level to the 7 that need no grade.
  for (const auto& [grade, cap] : {std::pair(-1, 7), {1, 7}, {2, 8}, {3, 8}, {4, 9}, {5, 9}, {6, 10}}) {
    zibo.spiritGrade = grade;
    EXPECT_EQ(Formula::GetMaxSkillLevelForZibo(&zibo), cap);
    EXPECT_TRUE(Formula::MeetsSkillLevelSpiritGrade(&zibo, cap));
    // A grade 6 creature passes for level 11 too, so this check does not enforce the overall
    // maximum.
    EXPECT_EQ(Formula::MeetsSkillLevelSpiritGrade(&zibo, cap + 1), cap == 10);
  }
  EXPECT_FALSE(Formula::MeetsSkillLevelSpiritGrade(nullptr, 8));
  Fetch({{"MAX_SKILL_LEVEL", "8"}});
  EXPECT_EQ(Formula::GetMaxSkillLevelForZibo(&zibo), 8);
}

TEST(SkillSelectionCodec, ReadsAnyTokenAndWritesItsCanonicalForm) {
  // The first character is the choice and the rest the level, with X for 10. Decode keeps a level
  // as it reads it, and writing brings it into 0 to 10: "112" decodes to 12 and becomes "1X",
  // "1-2" decodes to -2 and becomes "10".
  const struct {
    const char* text;
    SkillSelectionToken token;
    const char* canonical;
  } cases[] = {{"23", {2, 3}, "23"},   {"4x", {4, 10}, "4X"}, {"1", {1, 0}, "10"},    {"", {0, 0}, "00"},
               {"null", {0, 0}, "00"}, {"a5", {0, 5}, "05"},  {"112", {1, 12}, "1X"}, {"1-2", {1, -2}, "10"}};
  for (const auto& [text, token, canonical] : cases) {
    EXPECT_EQ(Codec::Decode(text), token) << text;
    EXPECT_EQ(Codec::Normalize(text), canonical) << text;
  }
  EXPECT_EQ(Codec::Encode(-3, 4), "04");
}

TEST(SkillSelectionCodec, ALevelIsBoundedByThePartAndTheCreature) {
  const Formula formula;
  Fetch({{"MAX_SKILL_LEVEL", "10"}});
  Part part;
  Zibo zibo;
  zibo.spiritGrade = 4;
  // Each row is part level, chosen level, level used. A choice of 0 or less takes the highest
  // usable level, which grade 4 holds at 9 for a level 10 part; a level 0 part still gives 1.
  const int cases[][3] = {{5, 0, 5}, {5, 3, 3}, {10, 10, 9}, {10, -4, 9}, {0, 6, 1}};
  for (const auto& [partLevel, chosen, used] : cases) {
    part.level = partLevel;
    EXPECT_EQ(Codec::ResolveLevelIndex(chosen, &part, &zibo), used) << partLevel << ' ' << chosen;
  }
  EXPECT_EQ(Codec::GetMaxUsableSkillLevel(nullptr, nullptr), 10);
}

}  // namespace
}  // namespace wendle
