/*
 * Checks how a creature picks a skill for each part and adds up what its parts and crystal
 * contribute. Creatures are read from short JSON against a small catalogue, a selection is made by
 * text or by fields, and the chosen skill is compared as words such as "fang at 3". Selection
 * lives on the parts while the sums are asked of the creature, so several tests change a part
 * between two queries to show that the answer follows. The last two tests need no catalogue.
 */
#include <gmock/gmock.h>

#include "data/records/creature/zibo.h"
#include "data/records/replies/creature_replies.h"
#include "data/records/small_catalogue.h"
#include "support/base/test_environment.h"

namespace wendle {
namespace {

using testing::ElementsAre;
using Creature = WithSmallCatalogue;

// The text goes inside the array brackets, so several parts are separated by commas and an empty
// text makes a creature with no parts. The creature's own level is 8, independent of the levels of
// its parts.
Ref<Zibo> WithParts(const std::string& parts) { return ReadRecord<Zibo>(R"({"level": 8, "parts": [)" + parts + "]}"); }

std::string Describe(const Ref<const ZiboSkillBase>& skill) {
  return skill ? skill->skillName + " at " + std::to_string(skill->level) : "none";
}

std::string SkillOf(const Ref<Zibo>& zibo, int part = 0) {
  return Describe(zibo->parts.at(part)->GetZiboSkillBase(zibo->isMonster));
}

// The first character of a token picks the form and the second the level. A form the part has not
// reached is cut back: 3 becomes 2 at evolution 2, and 4 becomes 1 without a morph. In these cases
// an X or 0 in second place leaves the level to the part, so "13" gives level 3 and "10" gives the
// part's 5.
TEST_F(Creature, ASkillTokenIsCutToWhatThePartCanDo) {
  const auto evolved = R"({"id": "fang-2", "evoLevel": 2, "level": 5})";
  const auto morphed = R"({"id": "fang", "level": 5, "morphPartId": "morph"})";
  const struct {
    const char* part;
    const char* text;
    int storedIndex;
    const char* skill;
  } cases[] = {
      {evolved, "null", 0, "fang-2 at 5"},
      {evolved, "3X", 2, "fang-2 at 5"},
      {evolved, "13", 1, "fang at 3"},
      {morphed, "0", 4, "morph at 5"},
      {morphed, "42", 4, "morph at 2"},
      {morphed, "10", 1, "fang at 5"},
      {R"({"id": "fang", "level": 5})", "40", 1, "fang at 5"},
      {R"({"id": "fang", "level": 10})", "0X", 0, "fang at 7"},  // the server's cap
  };
  for (const auto& [part, text, storedIndex, skill] : cases) {
    const auto zibo = WithParts(part);
    zibo->SetSkill(text);
    EXPECT_EQ(zibo->parts[0]->skillIndex, storedIndex) << part << text;
    EXPECT_EQ(SkillOf(zibo), skill) << part << text;
  }
}

// Tokens are two characters long, so "12" covers the first part. The second part is reset to its
// default and loses the levelIndex 1 it came with, hence level 6.
TEST_F(Creature, AMissingTokenIsTheDefault) {
  const auto zibo = WithParts(R"({"id": "fang", "level": 4}, {"id": "fang", "level": 6, "levelIndex": 1})");
  zibo->SetSkill("12");
  EXPECT_EQ(SkillOf(zibo, 0), "fang at 2");
  EXPECT_EQ(SkillOf(zibo, 1), "fang at 6");
}

TEST_F(Creature, ASkillFollowsAnExtractedMorphAndClampedLevels) {
  const auto zibo = WithParts(R"({"id": "fang", "morphPartId": "morph", "skillIndex": 4}, {"id": "fang", "level": 6})");
  EXPECT_EQ(SkillOf(zibo), "morph at 1");
  // A blank morph id counts as no morph. The stored selection of 4 no longer applies, so the skill
  // falls back on the base form and the index is 0 afterwards.
  zibo->parts[0]->morphPartId = " ";
  EXPECT_EQ(SkillOf(zibo), "fang at 1");
  EXPECT_EQ(zibo->parts[0]->skillIndex, 0);

  EXPECT_EQ(SkillOf(zibo, 1), "fang at 6");
  // The skill was already asked for at level 6, so a result kept from that call would show here.
  // The maximum lowers 6 to 3 and leaves 1 alone; the minimum of 2 then raises 1 to 2 and leaves 3
  // alone.
  zibo->SetMaxLevels(5, 3);
  EXPECT_EQ(zibo->level, 5);
  EXPECT_EQ(SkillOf(zibo, 0) + ", " + SkillOf(zibo, 1), "fang at 1, fang at 3");
  zibo->SetMinLevels(6, 2);
  EXPECT_EQ(zibo->level, 6);
  EXPECT_EQ(SkillOf(zibo, 0) + ", " + SkillOf(zibo, 1), "fang at 2, fang at 3");
}

// A skill object in the server's reply must not stand in for the selected one, even when the part
// is marked as calculated. Asking for a preview at another level and evolution must not replace
// the selection either, so the same query is repeated after it.
TEST_F(Creature, NeitherAReplyNorAPreviewPassesForTheSelectedSkill) {
  const auto zibo = WithParts(R"({"id": "fang", "calculated": true, "ziboSkill": {}})");
  EXPECT_EQ(SkillOf(zibo), "fang at 1");
  EXPECT_EQ(Describe(zibo->parts[0]->GetStaticZiboSkillBase(7, 2)), "fang-2 at 7");
  EXPECT_EQ(SkillOf(zibo), "fang at 1");
}

// With the selection honoured this would be fang at 1; a monster uses its own part and level.
TEST_F(Creature, AMonsterIgnoresItsSelection) {
  const auto zibo = WithParts(R"({"id": "fang-2", "level": 3, "skillIndex": 1, "levelIndex": 1})");
  zibo->isMonster = true;
  EXPECT_EQ(SkillOf(zibo), "fang-2 at 3");
}

// A clone takes over remainZxp but starts with gainedZxp and zxpCap at 0. Its skill goes back to
// the part's own level 4, while the original keeps its selected level 2, so the parts are not
// shared.
TEST_F(Creature, ACloneHasItsOwnPartsAndNoSelection) {
  const auto zibo =
      ReadRecord<Zibo>(R"({"gainedZxp": 4, "remainZxp": 5, "zxpCap": 6, "parts": [{"id": "fang", "level": 4}]})");
  zibo->SetSkill("12");
  EXPECT_EQ(SkillOf(zibo), "fang at 2");

  const auto clone = zibo->Clone();
  EXPECT_THAT((std::array{clone->gainedZxp, clone->remainZxp, clone->zxpCap}), ElementsAre(0, 5, 0));
  EXPECT_EQ(SkillOf(clone), "fang at 4");
  EXPECT_EQ(SkillOf(zibo), "fang at 2");
}

TEST_F(Creature, SumsTheSkillsOfKnownPartsAndSkipsTheOthers) {
  // The unknown part logs an error, which has to be announced before the sums run. That part adds
  // nothing and does not stop the parts after it from being counted.
  ExpectError("Have you forgotten to resync database in Editor?");
  const auto zibo = WithParts(R"({"id": "fang", "level": 2}, {"id": "unheard-of"}, {"id": "fang", "level": 3})");
  EXPECT_EQ(zibo->GetPassiveBuffModifiers(), StatModifier{.healthModifier = 4});  // 2.5 rounds to even, twice
  EXPECT_EQ(zibo->GetPassiveEnemyDebuffModifiers(), StatModifier{.moraleModifier = -6});
  EXPECT_EQ(zibo->GetPassiveBoardModifiers().GetString(), "[0,4,0,0]");
  EXPECT_EQ(zibo->GetSkillRequirement().GetString(), "[5,0,2,0]");

  const auto swaps = zibo->GetPassiveSelfSwapModifiers();
  // An entry that swaps nothing stays in the list as a zero modifier, so the size is not the
  // number of real swaps. A swap takes from one stat what it gives to another, here 5 from health
  // to speed.
  ASSERT_EQ(swaps.size(), 8U);
  EXPECT_EQ(swaps[4], (StatModifier{.healthModifier = -5, .speedModifier = 5}));
  EXPECT_EQ(swaps[5], StatModifier{});
}

// Only some of the crystal's entries reach the buffs: IncDodgeRate adds 0.25, while Berserker adds
// nothing here and IncSpeed, filed under Specials, is not counted as a trait.
TEST_F(Creature, ACrystalCountsByTraitNameWhileItsHolderLives) {
  const auto zibo = WithParts("");
  {
    Meta holder;
    holder.metaObj =
        MakeRef<MetaObj>(ReadRecord<AccountItemObj>(R"({"ItemBase": {"type": "MetaCrystal", "name": "Ember"},
      "ItemMetadatas": {"items": [{"name": "Traits", "value": "IncDodgeRate", "factor": 0.25},
                                  {"name": "Traits", "value": "Berserker", "factor": 9},
                                  {"name": "Specials", "value": "IncSpeed", "factor": 9}, {"name": "Grade"}]}})"));
    zibo->meta = holder;
    EXPECT_EQ(holder.metaObj->specials.size(), 1U);
    EXPECT_EQ(zibo->GetPassiveBuffModifiers(), StatModifier{.dodgeFactorModifier = 0.25F});
    EXPECT_EQ(zibo->GetPassiveSelfSwapModifiers().size(), 2U);

    // Trait names are case-sensitive, and an unknown one is an error. Once the crystal has no base
    // it is not counted at all, and the bad trait no longer throws.
    holder.metaObj->traits.emplace_back().type = "incHealth";
    EXPECT_THROW(zibo->GetPassiveBuffModifiers(), std::invalid_argument);
    holder.metaObj->metaBaseObj = nullptr;
    EXPECT_EQ(zibo->GetPassiveBuffModifiers(), StatModifier{});
  }
  // The creature does not keep the crystal alive: when the holder leaves its scope the creature
  // has none.
  EXPECT_FALSE(zibo->GetMetaObj());
}

// Null entries are dropped, so the creature sent second is at index 0. The raw list must be read
// first, because the other query attaches the links. Replies without data give none or an empty
// list.
TEST_F(Creature, AListReplyAttachesCatalogueLinksOnlyWhenAsked) {
  const auto reply = ReadRecord<GetZiboListResponse>(R"({"data": [null, {"parts": [{"id": "fang"}]}]})");
  EXPECT_FALSE(reply->GetRawZiboList().at(0)->parts[0]->partBase);
  EXPECT_EQ(reply->GetZiboList().at(0)->parts[0]->partBase->partId, "fang");
  EXPECT_FALSE(GetZiboDetailResponse().GetZibo());
  EXPECT_TRUE(GetZiboBriefListResponse().GetZiboList().empty());
}

// Walks all twelve ordered pairs of different stats and builds the trait's name from the two. The
// factor 3.5 is rounded once to 4, so one stat loses exactly what the other gains.
TEST(PassiveEffect, EverySwapMovesPointsAsItsNameSays) {
  const std::pair<std::string, int StatModifier::*> stats[] = {{"Health", &StatModifier::healthModifier},
                                                               {"Speed", &StatModifier::speedModifier},
                                                               {"Skill", &StatModifier::skillModifier},
                                                               {"Morale", &StatModifier::moraleModifier}};
  for (const auto& [fromName, from] : stats) {
    for (const auto& [toName, to] : stats) {
      if (from == to) continue;
      MetaTraitObj trait;
      trait.type = "Swap" + fromName + "To" + toName;
      trait.factor = 3.5F;
      StatModifier expected;
      expected.*from = -4;
      expected.*to = 4;
      EXPECT_EQ(trait.GetPassiveSelfSwapModifiers(), expected) << trait.type;
    }
  }
}

TEST(SkillDescription, HasALineForEachEffect) {
  // The braces build a vector of two copies of one effect, so the description must have two lines.
  // With no active effects the text is None and not empty.
  const ZiboSkillBase skill{.triggerEffects = {2, {"", TriggerEventType::Dodge, ActiveSkillEffectType::GainSun, 2}}};
  EXPECT_EQ(skill.GetActiveSkillEffectDesc(), "None");
  EXPECT_THAT(skill.GetTriggerSkillEffectDesc(), testing::MatchesRegex("[^\n]+ [^\n]*2[^\n]*\n[^\n]+"));
}

}  // namespace
}  // namespace wendle
