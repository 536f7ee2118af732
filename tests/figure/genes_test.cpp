/*
 * Follows genes from text to bits, from bits to a body structure and from there to a combo of
 * sample names, and then back again through made-up genes. The tables that translate between
 * numbers and names come from a small JSON text in which the order of rows matters, since the
 * first match wins. One busy genes text serves both the decoding test and the logging test, so its
 * field values have to agree with both.
 */
#include <gmock/gmock.h>

#include "base/json.h"
#include "figure/genes/fake_zibo512.h"
#include "figure/genes/genes_layout.h"
#include "figure/genes/genes_lite.h"
#include "figure/genes/zibo_genes_stuff.h"
#include "support/base/test_environment.h"

namespace wendle {
namespace {

using testing::ElementsAre;
using enum ZiboPartType;

// A different value in every field, and ones in all the reserved bits.
constexpr const char* BUSY_GENES =
    "0x8fffffffffffeb8080405ff0c41461ff80109603224126ff80239687264126ff"
    "8034970b2a4126ff8047978f2e4126ff80589813324126ff806b9897364126ff";

// A value of -1 matches anything, as does the class "any". The mystic row stands before the spiky
// one and so wins when both match. The empty third ear skin and the shorter second list provide
// the gaps that the fallback tests need.
ZiboGenesStuff Tables() {
  ZiboGenesStuff stuff;
  stuff.Load(R"({"version": 3, "items": {
    "colors": [{"class": "bug", "color_value": -1},
               {"class": "plant", "color_value": 2, "primary1": "ff", "partColorShift": "0100001"},
               {"class": "plant", "color_value": -1}, {"class": "any", "skin": 1, "color_value": -1}],
    "bodies": [{"skin": 0, "bodyValue": -1, "mysticValue": 1, "bodyName": "mystic"},
               {"skin": 0, "bodyValue": 7, "mysticValue": -1, "bodyName": "spiky"},
               {"skin": 0, "bodyValue": -1, "mysticValue": 0, "bodyName": "normal"},
               {"skin": 1, "bodyValue": -1, "mysticValue": -1, "bodyName": "frosty"}],
    "parts": [{"class": "beast", "partType": "ears", "skins": ["e0", "e1", "", "e3"], "skinsLv2": ["E0", "E1"]},
              {"class": "dusk", "partType": "tail", "partValue": 4, "skins": ["t0"], "skinsLv2": ["T0"]}]}})");
  return stuff;
}

TEST(Genes, EveryFieldIsReadFromItsPlace) {
  const ZiboBodyStructure body = DecodeGenes(ParseGenes(BUSY_GENES));
  EXPECT_EQ(body.characterClass, CharacterClass::dawn);
  EXPECT_EQ(body.contribution, 21);
  EXPECT_EQ(body.bodySkin, 257);
  EXPECT_THAT(body.body, ElementsAre(1, 2, 511));
  EXPECT_THAT(body.primaryColors, ElementsAre(3, 4, 5));
  EXPECT_THAT(body.secondaryColors, ElementsAre(6, 7, 63));
  // Each field grows by one from part to part, so two parts read in the wrong order cannot pass
  // for each other.
  for (int i = 0; const ZiboPartType type : {eyes, mouth, ears, horn, back, tail}) {
    const ZiboPartGroupStructure first{static_cast<CharacterClass>(i), 200 + i};
    const ZiboPartStructure expected{
        2, i, 2049 + i, i % 2 == 1, 300 + i, {first, {CharacterClass::dusk, 9}, {CharacterClass::none, 255}}};
    EXPECT_EQ(body.parts.At(type), expected) << i;
    // Counted here and not in the line above, because the failure message uses the same number.
    ++i;
  }
}

TEST(Genes, TextsOfAnyLengthReadAndOthersAreZero) {
  EXPECT_EQ(ParseGenes("0xAb"), GenesValue(0xab));
  // There are 129 digits, one more than 512 bits can hold. The leading f drops out and the 1 at
  // the end remains.
  EXPECT_EQ(ParseGenes("f" + std::string(127, '0') + "1"), GenesValue(1));
  // Only a lowercase "0x" counts as a prefix, and one bad character spoils the whole text. The
  // last sample is a byte outside ASCII, which is negative where char is signed.
  for (const char* text : {"", "0x", "12g4", "-1", "1 2", "0X12", "\xff"}) EXPECT_TRUE(ParseGenes(text).none()) << text;

  // Only the lowest six of the seven bits are used, 101011, read from the top. Peeking at 1010
  // does not move on, so the next read still gets all six; once nothing is left the answer is -1.
  BitExtractor reader(GenesValue(0b110'1011), 6);
  EXPECT_EQ(reader.peek(4), 0b1010);
  EXPECT_EQ(reader.extract(6), 0b101011);
  EXPECT_EQ(reader.extract(1), -1);
}

TEST(GenesStuff, ComboNamesTheBodyAndTheParts) {
  // Stage 1 reads the second list. Ear skin 1 makes the body mystic even where value 7 would make
  // it spiky, and the body skin 1 row ignores both. Ear skin 2 is empty and skin 3 is absent from
  // the second list, so each falls back to the first entry of its own list.
  const struct {
    int bodySkin, bodyValue, stage, skin;
    const char *body, *ear;
  } cases[] = {{0, 0, 0, 0, "normal", "e0"}, {0, 7, 1, 0, "spiky", "E0"},  {0, 7, 0, 1, "mystic", "e1"},
               {1, 0, 2, 1, "frosty", "e1"}, {9, 0, 0, 2, "mystic", "e0"}, {0, 0, 1, 3, "normal", "E0"}};
  for (const auto& [bodySkin, bodyValue, stage, skin, body, ear] : cases) {
    ZiboBodyStructure structure{.body = {bodyValue}, .bodySkin = bodySkin};
    structure.parts[ears] = {.stage = stage, .skin = skin};
    // Compares the whole map, so parts without a table row must be present with an empty name. The
    // ears appear under "ears" and "ear" alike.
    EXPECT_EQ(Tables().GetAdultCombo(structure), (AdultCombo{{"back", ""},
                                                             {"body", body},
                                                             {"ears", ear},
                                                             {"eyes", ""},
                                                             {"horn", ""},
                                                             {"mouth", ""},
                                                             {"tail", ""},
                                                             {"body-class", "beast"},
                                                             {"ear", ear}}));
  }
}

TEST(GenesStuff, OverridesMoveBetweenStagesAndSkins) {
  // A stage or skin of -1 keeps what the name already has. From "e0", skin 2 finds an empty name
  // and gives that back, or the basic "e0" when falling back is allowed. "t0" belongs to the tail,
  // so as an ear it is unknown and returned unchanged.
  const struct {
    const char* name;
    int stage, skin;
    bool fallback;
    const char* expected;
  } cases[] = {{"e1", -1, -1, false, "e1"}, {"e1", 1, -1, false, "E1"}, {"E1", 0, -1, false, "e1"},
               {"E1", -1, 0, false, "E0"},  {"e0", 0, 3, false, "e3"},  {"e0", 0, 2, false, ""},
               {"e0", 0, 2, true, "e0"},    {"e3", 5, -1, true, "E0"},  {"t0", 1, 0, true, "t0"},
               {"", 0, 0, true, ""}};
  for (const auto& [name, stage, skin, fallback, expected] : cases) {
    EXPECT_EQ(Tables().OverridePartSample(ears, name, stage, skin, fallback), expected) << name << stage << skin;
  }
}

TEST(GenesStuff, TheFirstMatchingColourRowIsTheVariant) {
  const ZiboGenesStuff stuff = Tables();
  // The answer is the row's index and the class is compared without regard to case. Colour 5
  // misses the plant row for colour 2 and lands on the next one; where no row matches the answer
  // is 0.
  EXPECT_EQ(stuff.GetZiboColorVariant(2, 0, "Plant"), 1);
  EXPECT_EQ(stuff.GetZiboColorVariant(5, 0, "plant"), 2);
  EXPECT_EQ(stuff.GetZiboColorVariant(5, 1, "mech"), 3);
  EXPECT_EQ(stuff.GetZiboColorVariant(5, 0, "mech"), 0);
  EXPECT_EQ(stuff.ziboSkinColors[1].primary1, 255);
  // The digits are binary: 0100001 is 32 + 1. Row numbers outside the four rows, below, give no
  // shift.
  EXPECT_EQ(stuff.GetZiboColorPartShift(1), 33);
  EXPECT_EQ(stuff.GetZiboColorPartShift(-1) + stuff.GetZiboColorPartShift(4), 0);
}

TEST(GenesStuff, ARejectedTextLeavesWhatWasReadBeforeTheFault) {
  ZiboGenesStuff stuff;
  // Another version is turned down without an exception and nothing of it is kept.
  stuff.Load(R"({"version": 2, "items": {"bodies": [{"bodyName": "b"}], "parts": [], "colors": []}})");
  EXPECT_EQ(stuff.GetBodySample(0, 0, false), "");
  EXPECT_THROW(stuff.Load(R"({"version": 3, "items": {"bodies": []}})"), JsonError);
  // The digit 2 is not binary. The bodies were read before the fault and stay, while the faulty
  // colour row is not added.
  EXPECT_THROW(
      stuff.Load(R"({"version": 3, "items": {"bodies": [{}], "parts": [], "colors": [{"partColorShift": "2"}]}})"),
      JsonError);
  EXPECT_EQ(stuff.bodySamples.size(), 1U);
  EXPECT_TRUE(stuff.ziboSkinColors.empty());
}

TEST(GenesStuff, MadeUpGenesGiveTheirComboBack) {
  const ZiboGenesStuff stuff = Tables();
  const AdultCombo combo = {{"body", "spiky"}, {"ears", "e3"}, {"tail", "T0"}, {"body-class", "mech"}};
  const AdultCombo decoded = stuff.GetAdultCombo(DecodeGenes(ParseGenes(Genes::FakeZibo512(stuff, combo))));
  // Checks only the keys that went in, because decoding adds the remaining parts.
  for (const auto& [key, value] : combo) EXPECT_EQ(decoded.At(key), value);
}

TEST(GenesLite, LogsTheColourAndTheLastMatchingPart) {
  // These rows fit the mouth of the busy genes, whose value is 201 and skin 301. Both match
  // equally, so the later one decides.
  const Json parts = Json::Parse(R"([
    {"class": "bug", "part_type": "mouth", "part_value": 201, "part_skin": 301, "part_id": "first"},
    {"class": "bug", "part_type": "mouth", "part_value": 201, "part_skin": 301, "part_id": "last"}])");
  const Json colors =
      Json::Parse(R"([{"primary1": "0"}, {"class": "none", "skin": 257, "color_value": 3, "primary1": "f"}])");
  GenesLite::GetZiboBodyStructure512(ParseGenes(BUSY_GENES), parts, colors);
  std::vector<std::string> lines;
  for (const auto& line : TestEnvironment::Instance().lines) lines.push_back(line.text);
  // The colour comes first, then one line for each part in the order of the genes, empty where no
  // row fits. The mouth is second.
  EXPECT_THAT(lines, ElementsAre("primaryColor: f", "", "last", "", "", "", ""));
}

}  // namespace
}  // namespace wendle
