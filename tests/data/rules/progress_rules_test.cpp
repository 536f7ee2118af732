/*
 * Checks the rules that move progress along: which scroll a morphed part yields, how points and
 * exp turn into levels, and how a training is graded and its result recomputed. Rules that need a
 * table or base records take them from the catalogue object that the test creates first and keeps
 * in scope. The season table starts at level 0 and the part table at level 1, which matters when
 * tracing the numbers.
 */
#include <gtest/gtest.h>

#include <climits>

#include "base/record_json.h"
#include "data/records/replies/dojo_replies.h"
#include "data/rules/morph_extraction_helper.h"
#include "data/rules/season_helper.h"
#include "data/rules/training_helper.h"
#include "support/data/development_catalogue.h"

namespace wendle {
namespace {

TEST(MorphExtraction, YieldsAScrollOnlyWhenExactlyOneFits) {
  // The part's id can name a scroll, and each scroll listed for the part adds its name; blanks and
  // repeats do not count. Two different names give none, as when "Other" is listed for
  // "horn-icy-thorn". With nothing listed, "Mystic" yields the general "Morph Scroll" and "Rare"
  // nothing.
  const struct {
    const char* partId;
    const char* specialType;
    std::vector<const char*> listedUnder;
    std::optional<std::string> scroll;
  } cases[] = {
      {"horn-icy-thorn", "", {}, "Winter Morph Scroll"},
      {"horn-icy-thorn", "", {"Winter Morph Scroll", "Winter Morph Scroll", " "}, "Winter Morph Scroll"},
      {"horn-icy-thorn", "Morph", {"Other"}, std::nullopt},
      {"horn-x", "", {"Other"}, "Other"},
      {"horn-x", "Morph", {"One", "Other"}, std::nullopt},
      {"horn-x", "Mystic", {}, "Morph Scroll"},
      {"horn-x", "Rare", {}, std::nullopt},
      {" ", "Morph", {}, std::nullopt},
  };
  for (const auto& [partId, specialType, listedUnder, scroll] : cases) {
    Entries<ScrollBaseObj> scrolls = {MakeRef<ScrollBaseObj>(ScrollBaseObj{.name = "Unrelated", .partId = "tail-y"})};
    for (const char* name : listedUnder)
      scrolls.push_back(MakeRef<ScrollBaseObj>(ScrollBaseObj{.name = name, .partId = partId}));
    const auto part = MakeRef<PartBase>(PartBase{.partId = partId, .specialType = specialType});
    EXPECT_EQ(MorphExtractionHelper::ResolveScrollName(part, scrolls), scroll) << partId << ' ' << specialType;
  }
}

TEST(MorphExtraction, APartFallsBackToItsOwnSkill) {
  const DevelopmentCatalogue catalogue;
  const auto part = ReadRecord<Part>(R"({"id": "horn-halo", "morphPartId": "horn-icy-thorn", "skillIndex": 4})");
  // While a morph part is set, its skill is found ahead of the part's own.
  ASSERT_EQ(part->GetZiboSkillBase(false)->partName, "Icy Thorn");
  MorphExtractionHelper::ClearMorph(*part);
  EXPECT_EQ(part->skillIndex, 0);
  EXPECT_EQ(part->GetZiboSkillBase(false)->partName, "Halo");
}

TEST(MorphExtraction, SavedTeamsLoseOnlyTheChoiceOfAMissingMorph) {
  const auto zibo = ReadRecord<Zibo>(R"({"parts": [{"morphPartId": " "}, {"morphPartId": "horn-x"}, {}]})");
  // Choice 4 needs a morph: the first part's is blank, so its 4 becomes 0, and the second part
  // keeps its 4. An entry with too few choices, one for the unknown id "8" and one without an id
  // stay as they are.
  const auto find = [&](const std::string& id) { return id == "7" ? zibo : nullptr; };
  EXPECT_EQ(MorphExtractionHelper::NormalizeTeamSkills("4X:4X:1x,4:4,4:4:4,4:4:4", "7,7,8", find),
            "0X:4X:1x,4:4,4:4:4,4:4:4");
}

TEST(Season, PointsBecomeLevelsUpToTheLast) {
  const ZiboDatabaseHelper database(
      R"({"limits": {"maxSeasonLevel": 4}, "tables": {"seasonExpRequiredMap": [40, 50, 60, 70]}})");
  // Rows are level, points and gain, then the new level and points. First row: 140 less 50 for
  // level 1 and 60 for level 2 leaves 30 at level 3. The last level holds no points, and a level
  // above it is brought down to it.
  const int cases[][5] = {
      {1, 40, 100, 3, 30}, {1, 40, 9, 1, 49}, {1, 40, 10, 2, 0}, {0, 5, INT_MAX, 4, 0}, {9, 5, 1, 4, 0}};
  for (const auto& [level, points, gain, newLevel, newPoints] : cases) {
    AccountStatObj stat;
    stat.seasonLevel = level;
    stat.seasonPoint = points;
    SeasonHelper::UpdateSeasonPointGained(stat, gain);
    EXPECT_EQ(std::pair(stat.seasonLevel, stat.seasonPoint), std::pair(newLevel, newPoints)) << gain;
  }
}

// A catalogue whose level needs less than nothing leaves the points at an int's end rather than wrapped.
TEST(Season, ALevelThatNeedsLessThanNothingLeavesThePointsAtTheirEnd) {
  const ZiboDatabaseHelper database(
      R"({"limits": {"maxSeasonLevel": 2}, "tables": {"seasonExpRequiredMap": [-10, 2147483647]}})");
  AccountStatObj stat;
  // From level 0, the need of -10 would raise INT_MAX - 4 past an int's range. Held at INT_MAX,
  // the points pay for level 1 exactly and reach level 2 with 0.
  stat.seasonPoint = INT_MAX - 5;
  SeasonHelper::UpdateSeasonPointGained(stat, 1);
  EXPECT_EQ(std::pair(stat.seasonLevel, stat.seasonPoint), std::pair(2, 0));
}

TEST(Training, ATrainerEarnsAPointForEachThingThatSuits) {
  const DevelopmentCatalogue catalogue;
  const auto pupil = ReadRecord<Zibo>(R"({"type": "Plant", "parts": [{"id": "x", "type": "Horn", "level": 2}]})");
  for (const auto& [text, grade] : {
           std::pair(R"({"type": "Reptile", "parts": [{"id": "x-2", "type": "Horn", "level": 3}]})", 4),
           {R"({"type": "Reptile", "parts": [{"id": "y", "type": "Horn", "level": 2}]})", 2},
           {R"({"type": "Bird", "parts": [{"id": "x", "type": "Tail", "level": 9}]})", 1},
       }) {
    const auto trainer = ReadRecord<Zibo>(text);
    ZiboDatabaseHelper::FetchDatabase(std::vector{pupil, trainer});
    EXPECT_EQ(TrainingHelper::GetTrainingGrade(*pupil, *pupil->parts[0], *trainer), grade) << text;
  }
}

TEST(Training, TheResultIsTheOldPartAdvancedByTheBaseRewardAlone) {
  const ZiboDatabaseHelper database(R"({"tables": {"partLevelExpRequiredMap": [0, 300, 500, 800, 900, 1000]}})");
  // First row: 100 + 1000 less need(3), 500, leaves 600 at level 4. Held exp above the need counts
  // as the need, so 900 with a reward of 10 leaves 10, but without a reward the 900 stays. What a
  // reward brings beyond level 7 is dropped.
  const int cases[][5] = {{3, 100, 1000, 4, 600}, {3, 100, 400, 4, 0}, {3, 900, 10, 4, 10},
                          {3, 900, 0, 3, 900},    {0, -5, 10, 2, 10},  {6, 0, INT_MAX, 7, 0}};
  for (const auto& [level, exp, reward, newLevel, newExp] : cases) {
    const auto data = ReadRecord<InitiateTrainingResponseData>(
        R"({"trainingSession": {"bonusExpReward": 99}, "newZiboPartExtData": {"id": "new", "level": 7}})");
    data->trainingSession->expReward = reward;
    data->oldZiboPartExtData = MakeRef<ZiboPartExtDataObj>(ZiboPartExtDataObj{.level = level, .exp = exp});
    TrainingHelper::RemoveBonusExpFromTrainingResult(data);
    const auto result = data->newZiboPartExtData;
    // The answer's own level 7 is replaced by the recomputed one, while its id is kept.
    EXPECT_EQ(std::pair(result->level, result->exp), std::pair(newLevel, newExp)) << level << ' ' << reward;
    EXPECT_EQ(result->id, "new");
    EXPECT_EQ(data->trainingSession->bonusExpReward, 0);
  }
}

// What a reload shows of a training whose answer was lost: the experience between the part as it was and as it is,
// which is the reward that advanced it, up to what the last level takes.
TEST(Training, TheExperienceBetweenTwoStatesOfAPartIsWhatAdvancedIt) {
  const ZiboDatabaseHelper database(R"({"tables": {"partLevelExpRequiredMap": [0, 300, 500, 800, 900, 1000]}})");
  // Rows are the old level and exp, the new ones, and the gain. Level 3 with 100 lacks 400, and
  // 600 into level 4 makes 1000. A part that went backwards gives 0, and the last row adds up the
  // whole table, 3500.
  const int cases[][5] = {{3, 100, 4, 600, 1000}, {3, 100, 4, 0, 400}, {3, 900, 4, 10, 10}, {3, 900, 3, 900, 0},
                          {0, -5, 2, 10, 10},     {6, 0, 7, 0, 1000},  {4, 200, 3, 100, 0}, {1, 0, 7, 0, 3500}};
  for (const auto& [level, exp, newLevel, newExp, gained] : cases) {
    EXPECT_EQ(TrainingHelper::ExpBetween({.level = level, .exp = exp}, {.level = newLevel, .exp = newExp}), gained)
        << level << ' ' << exp << " to " << newLevel << ' ' << newExp;
  }
}

}  // namespace
}  // namespace wendle
