/*
 * Merges several sample skeletons into one, as named by a combo, and checks which sample each
 * bone, slot, skin and animation comes from. A store is loaded once from two JSON texts;
 * GenerateAssetLite then takes the combo and returns new data, leaving the loaded samples
 * unchanged. The samples share names such as root, body and shadow but differ in their numbers, so
 * a value in the result reveals its source.
 */
#include <gmock/gmock.h>

#include "base/json.h"
#include "figure/mixing/splat_skeleton_mixer.h"
#include "figure/mixing/zibo_mixer_stuff.h"

namespace wendle {
namespace {

using testing::ElementsAre;

// The body's x is 1 in b and 2 in t, to show whose bone is taken. The mesh in t has one vertex
// held by four bones: a count of 4, then an index, x, y and weight for each. Its indexes 4, 0, 2
// and 99 stand for "@tail-tip", the root, "stray" and no bone at all.
constexpr const char* SAMPLES = R"({"version": 1,
  "sortingRules": {"horn": ["tail-tip", "nothing"]},
  "accessoryAnims": {"body-air": {"kite": {"attachment": [{"name": "kite_00"}]}}},
  "items": {
  "b": {"ik": [{"name": "body-ik"}], "events": {"step": {}}, "keyAnimations": {"wave": "big"},
        "bones": [{"name": "root"}, {"name": "body", "parent": "root", "x": 1},
                  {"name": "@body-air", "parent": "body"}],
        "slots": [{"name": "shadow"}, {"name": "body"}, {"name": "body-air"}],
        "skins": [{"name": "default", "attachments": {"body-air": {"kite_00": {"width": 5}}, "horn": {"stub": {}}}}]},
  "t": {"ik": [{"name": "body-ik"}], "events": {"step": {}, "swish": {}}, "keyAnimations": {"wave": "small"},
        "bones": [{"name": "root"}, {"name": "body", "parent": "root", "x": 2}, {"name": "stray", "parent": "root"},
                  {"name": "tail", "parent": "body"}, {"name": "@tail-tip", "parent": "tail"}],
        "slots": [{"name": "shadow"}, {"name": "tail"}, {"name": "body"}, {"name": "tail-tip"}],
        "skins": [{"name": "default", "attachments": {"tail": {"t": {"type": "mesh", "uvs": [0, 0],
                   "vertices": [4, 4, 7, 7, 1, 0, 7, 7, 1, 2, 7, 7, 1, 99, 7, 7, 1]}}}}]},
  "h": {"ik": [{"name": "body-ik"}], "bones": [{"name": "root"}, {"name": "body"}, {"name": "horn", "parent": "body"}],
        "slots": [{"name": "shadow"}, {"name": "body"}, {"name": "horn"}]},
  "b-hd": {"ik": [{"name": "body-ik"}], "bones": [{"name": "fine"}], "slots": [{"name": "body"}]},
  "bare": {"bones": [{"name": "root"}], "slots": [{"name": "body"}]}}})";

// The angle tells the versions apart: 1 in plain, 2 in small and 3 in big. One header points to an
// animation that does not exist.
constexpr const char* ANIMATIONS = R"({"version": 1, "items": {
  "header": [{"name": "action/idle/random-04", "defaultKey": "missing"}, {"name": "wave", "defaultKey": "plain"},
             {"name": "action/mix/unwanted"}],
  "animations": {
    "plain": {"bones": {"body": {"rotate": [{"angle": 1}]}, "tail": {"rotate": [{"angle": 1}]},
                        "horn": {"rotate": [{"angle": 1}]}}},
    "small": {"bones": {"body": {"rotate": [{"angle": 2}]}, "tail": {"rotate": [{"angle": 2, "curve": 0.25}]}}},
    "big": {"bones": {"body": {"rotate": [{"angle": 3}]}},
            "drawOrder": [{"time": 1, "offsets": [{"slot": "shadow", "offset": 9}, {"slot": "horn", "offset": -1}]},
                          {}]}}}})";

template <typename Entry>
std::vector<std::string> NamesOf(const std::vector<Entry>& entries) {
  std::vector<std::string> names;
  for (const Entry& entry : entries) names.push_back(entry.name);
  return names;
}

// Each test gets a store and a combo of its own, so it may change either. Unused parts are listed
// with an empty name, because a key that is absent makes the merge throw.
class Mixing : public testing::Test {
 protected:
  Mixing() { store.Load(SAMPLES, ANIMATIONS); }

  ZiboMixerStuff store;
  AdultCombo combo = {{"body", "b"}, {"back", ""},  {"ear", ""},   {"eyes", ""},
                      {"horn", "h"}, {"tail", "t"}, {"mouth", ""}, {"body-air", "kite"}};
};

TEST_F(Mixing, EntriesComeFromTheirOwnersInAnOrderThatSuitsEverySample) {
  const BoneComboColor colors[] = {{BoneComboType::body, 5, 0}, {BoneComboType::tail, 6, 2}};
  const MixedSkeletonData mixed = store.GenerateAssetLite(combo, colors);

  // "body" comes once, from b, and "stray" is left out, since it hangs from the root and not from
  // the tail.
  EXPECT_THAT(NamesOf(mixed.bones), ElementsAre("root", "body", "@body-air", "horn", "tail", "@tail-tip"));
  EXPECT_EQ(mixed.bones[1].x, 1);
  // The tail goes behind the body as in its own sample. The sorting rule puts the horn after
  // "tail-tip", and its entry "nothing" matches no slot and has no effect.
  EXPECT_THAT(NamesOf(mixed.slots), ElementsAre("shadow", "tail", "body", "body-air", "tail-tip", "horn"));
  // The tip takes the tail's colour, while the horn has no colour given and takes the body's. The
  // plus signs turn the values into plain integers for the comparison.
  EXPECT_EQ(std::pair(+mixed.slots[4].colorVariant, +mixed.slots[4].colorShift), std::pair(6, 2));
  EXPECT_EQ(std::pair(+mixed.slots[5].colorVariant, +mixed.slots[5].colorShift), std::pair(5, 0));
  EXPECT_THAT(NamesOf(mixed.ik), ElementsAre("body-ik"));
  EXPECT_EQ(mixed.events.size(), 2U);
}

TEST_F(Mixing, SkinsFallBackToTheBodyAndFollowTheMergedBones) {
  const auto attachments = store.GenerateAssetLite(combo).skins.at(0).attachments;
  // The sample h has no skins, so the horn's attachment is the one that b holds for that slot.
  EXPECT_TRUE(attachments.At("horn").Contains("stub"));
  EXPECT_FALSE(attachments.Contains("shadow"));
  // The chosen accessory "kite_00" is stored under the slot's own name.
  EXPECT_EQ(attachments.At("body-air").At("body-air").width, 5);
  // "@tail-tip" moves from index 4 to 5 in the merged bones and the root stays 0. The dropped
  // "stray" and the index 99 both become -1.
  EXPECT_THAT(*attachments.At("tail").At("t").vertices,
              ElementsAre(4, 5, 7, 7, 1, 0, 7, 7, 1, -1, 7, 7, 1, -1, 7, 7, 1));
  // The stored sample must keep its old index, or a second merge would translate it again.
  EXPECT_EQ(store.sampleSkeletonMap.At("t").skins[0].attachments.At("tail").At("t").vertices->at(1), 4);
}

TEST_F(Mixing, EachBonePlaysTheVersionThatItsSampleAsksFor) {
  const auto animations = store.GenerateAssetLite(combo).animations;
  const SampleAnimationData& wave = animations.At("wave");
  // The body's sample asks for big and the tail's for small; h asks for nothing, so the horn gets
  // the default, plain.
  EXPECT_EQ(wave.bones.At("body")->rotate[0].angle, 3);
  EXPECT_EQ(wave.bones.At("tail")->rotate[0].angle, 2);
  EXPECT_EQ(wave.bones.At("tail")->rotate[0].curve, "0.25");
  EXPECT_EQ(wave.bones.At("horn")->rotate[0].angle, 1);
  ASSERT_EQ(wave.drawOrder.size(), 2U);
  // The offset 9 is cut down to 2, and the horn, which b has no slot for, is left out. The second
  // key has no offsets but still counts.
  EXPECT_THAT(wave.drawOrder[0].offsets, ElementsAre(SampleAnimationdrawOrderOffsetData{"shadow", 2}));

  EXPECT_TRUE(wave.slots.empty());
  // The accessory's frames go into this animation even though its default version is missing, and
  // not into the wave.
  EXPECT_TRUE(animations.At("action/idle/random-04").slots.Contains("body-air"));
  EXPECT_FALSE(animations.Contains("action/mix/unwanted"));
  EXPECT_THAT(store.GetAnimatioNames(false), ElementsAre("action/idle/random-04", "wave"));
}

TEST_F(Mixing, ASuffixPicksOtherSamples) {
  // Only b has a version with the suffix, so the other two parts have to be emptied.
  combo["horn"] = combo["tail"] = "";
  EXPECT_THAT(NamesOf(store.GenerateAssetLite(combo, {}, "hd").bones), ElementsAre("fine"));
}

TEST_F(Mixing, WhatCannotBeMergedThrows) {
  // In turn: no body at all, a sample that does not exist, and one that exists but lacks the
  // common ik and body bone.
  for (const auto& [key, value] : {std::pair("body", ""), {"horn", "unknown"}, {"horn", "bare"}}) {
    AdultCombo faulty = combo;
    faulty[key] = value;
    EXPECT_THROW(store.GenerateAssetLite(faulty), std::out_of_range) << key << value;
  }
  EXPECT_THROW(store.GenerateAssetLite({{"body", "b"}}), std::out_of_range);
  // A second header of the same name is refused, since the merged animations are looked up by
  // name.
  store.animationHeaders.push_back({"wave", "plain"});
  EXPECT_THROW(store.GenerateAssetLite(combo), std::invalid_argument);
  EXPECT_THROW(store.LoadSamples("[]"), JsonError);
}

TEST(CorrectBones, HoldsBackInOnePass) {
  const auto order = [](std::vector<SampleBoneData> bones) { return NamesOf(SplatSkeletonMixer::CorrectBones(bones)); };
  // Both b and c come ahead of their parents and are held back until a has been placed.
  EXPECT_THAT(order({{"root"}, {"b", "a"}, {"a", "root"}, {"c", "b"}}), ElementsAre("root", "a", "b", "c"));
  // Held bones follow in the order in which they were met, without another sort, so c stays ahead
  // of its parent b.
  EXPECT_THAT(order({{"root"}, {"c", "b"}, {"b", "a"}, {"a", "root"}}), ElementsAre("root", "a", "c", "b"));
}

}  // namespace
}  // namespace wendle
