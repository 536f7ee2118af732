/*
 * Feeds small hand-built skeletons to SkeletonMixed and checks the Rig that comes out. Each test
 * changes the fixture's shared data, either field by field or through JSON that the sample loader
 * parses, and then has Read turn it into a rig. The tests separate three outcomes: values that are
 * converted, faulty parts that are dropped with a logged warning, and unknown names that make the
 * whole read throw.
 */
#include "figure/mixing/skeleton_mixed.h"

#include <gmock/gmock.h>

#include "engine/skeleton/rig_atlas.h"
#include "figure/samples/sample_json_loader.h"
#include "support/base/test_environment.h"

namespace wendle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SkeletonMixedTest : public testing::Test {
 protected:
  // Builds a new atlas and reader on each call, so a test may change data and read again. The
  // atlas has one region, picture, and the scale of 0.5 must be set before the read because
  // lengths are halved during it.
  Rig Read() const {
    auto page = std::make_shared<RigMaterial>();
    page->textures[RigMaterial::MAIN_TEXTURE] = std::make_shared<VectorTexture>("page", "");
    const std::shared_ptr<const RigMaterial> pages[] = {page};
    SkeletonMixed reader(std::make_shared<RigAtlas>("page.png\npicture 0 0 4 4", pages));
    reader.Scale = 0.5;
    return reader.ReadSkeletonData(&data, true);
  }

  void SetAttachments(const std::string& json) {
    // Only the skins are taken from the parsed skeleton, so bones and slots that a test has set
    // stay as they are.
    const Json skeleton = Json::Parse(R"({"skins": [{"name": "default", "attachments": )" + json + "}]}");
    data.skins = SampleJSONLoader::LoadSampleSkeletonData(skeleton).skins;
  }

  void SetAnimation(const char* json) {
    // The name is fixed, so a second call replaces the animation of the first.
    data.animations["move"] = SampleJSONLoader::LoadSampleAnimationData(Json::Parse(json));
  }

  // The order matters: a to d get the slot indices 0 to 3, which the draw order tests count on.
  MixedSkeletonData data{.bones = {{"root"}},
                         .slots = {{{"a", "root"}}, {{"b", "root"}}, {{"c", "root"}}, {{"d", "root"}}}};
};

TEST_F(SkeletonMixedTest, LengthsAreScaledAndSlotColoursCarryThePalette) {
  data.bones.push_back({.name = "arm", .parent = "root", .length = 8, .x = 4, .scaleY = 0.5, .transform = "noscale"});
  // Red and green come from 51 and 2, giving 51 / 255 = 0.2, and blue becomes 1. Of the colour
  // text only the last pair, 80, survives as the alpha of 128 / 255.
  data.slots[0] = {{"a", "arm", "11223380", "", "additive"}, 51, 2};
  data.ik = {{"late", {"arm"}, "root", 2}, {"early", {}, "root"}};
  // There are more vertex numbers than uvs, so they are read as weighted: one influence, on bone
  // 1, at (6, 8) with weight 0.5. The position is halved to (3, 4), the weight is not.
  SetAttachments(R"({"a": {"m": {"type": "Mesh", "path": "picture", "uvs": [0, 1], "vertices": [1, 1, 6, 8, 0.5]}}})");
  const Rig rig = Read();

  EXPECT_EQ(rig.bones[1].length, 4);
  EXPECT_EQ(rig.bones[1].rest.position, (Vec2{2, 0}));
  EXPECT_EQ(rig.bones[1].rest.scale, (Vec2{1, 0.5}));
  EXPECT_EQ(rig.bones[1].inheritance, Inheritance::NoScale);
  EXPECT_EQ(rig.slots[0].color, (Color{0.2F, 2 / 255.0F, 1, 128 / 255.0F}));
  EXPECT_EQ(rig.slots[0].blend, BlendMode::Additive);
  EXPECT_EQ(rig.reaches[0].name, "early");
  const auto& influence = std::get<PictureMesh>(*rig.FindAttachment(0, "m")).points.influences.at(0);
  EXPECT_EQ(std::tuple(influence.bone, influence.position, influence.weight), std::tuple(1, Vec2{3, 4}, 0.5F));
}

TEST_F(SkeletonMixedTest, KeysKeepTheirCurvesAndMovedSlotsTakeTheNextFreePlace) {
  // Slot a moves from 0 to 2. Slot b would also land on 1 + 1 = 2, which is taken, so it goes to
  // 3, and c and d fill 0 and 1.
  SetAnimation(R"({"bones": {"root": {
      "translate": [{"x": 6, "curve": 0.25, "c3": 0.75}, {"time": 1, "curve": "stepped"}, {"time": 2}],
      "scale": [{"x": 3}]}},
    "drawOrder": [{"time": 3, "offsets": [{"slot": "a", "offset": 2}, {"slot": "b", "offset": 1}]}]})");
  const Rig rig = Read();
  const Motion& motion = rig.motions.at(0);

  // The draw order key at 3 ends the motion, later than the last bone key at 2.
  EXPECT_EQ(motion.duration, 3);
  EXPECT_THAT(motion.drawOrders[0].value, ElementsAre(2, 3, 0, 1));
  const auto& keys = motion.bones[0].keys;
  EXPECT_EQ(keys[0].value, (Vec2{3, 0}));
  // The curve gives only its first and third numbers; the second defaults to 0 and the fourth to
  // 1.
  EXPECT_EQ(std::pair(keys[0].curve.leave, keys[0].curve.arrive), std::pair(Vec2{0.25, 0}, Vec2{0.75, 1}));
  using enum KeyCurve::Shape;
  EXPECT_EQ(std::tuple(keys[0].curve.shape, keys[1].curve.shape, keys[2].curve.shape),
            std::tuple(Bezier, Stepped, Linear));
  // A scale key is not halved, and its absent y counts as 1, where a translate key's counts as 0.
  EXPECT_EQ(motion.bones[1].keys[0].value, (Vec2{3, 1}));
}

TEST_F(SkeletonMixedTest, AFaultyAttachmentIsLeftOutWithAWarning) {
  // Only picture is sound. The meshes fail on a bone index of -1, on two announced influences with
  // one given, on two uv pairs for one vertex, and on a triangle that names vertex 1 of a single
  // vertex.
  SetAttachments(R"({"nowhere": {"picture": {}}, "a": {
    "picture": {}, "unused": {"type": "path"}, "no-region": {}, "no-type": {"type": "blob", "path": "picture"},
    "no-end": {"type": "clipping", "end": "z"},
    "no-bone": {"type": "mesh", "path": "picture", "uvs": [0, 0], "vertices": [1, -1, 0, 0, 1]},
    "cut-short": {"type": "mesh", "path": "picture", "uvs": [0, 0], "vertices": [2, 0, 0, 0, 1]},
    "too-few": {"type": "mesh", "path": "picture", "uvs": [0, 0, 1, 1], "vertices": [1, 0, 0, 0, 1]},
    "no-vertex": {"type": "mesh", "path": "picture", "uvs": [0, 0], "vertices": [0, 0], "triangles": [0, 0, 1]}}})");
  EXPECT_EQ(Read().skins[0].slots[0].size(), 1U);
  EXPECT_EQ(CountLogged("Error reading attachment: "), 8);
}

TEST_F(SkeletonMixedTest, AnAnimationThatLeavesTheDrawOrderIsLeftOut) {
  // With four slots, the first case leads to place -1 and the second overflows an int when added
  // to 3. In the third, b finds 3 taken by a and the next place would be 4.
  for (const char* json :
       {R"({"drawOrder": [{"offsets": [{"slot": "a", "offset": -1}]}]})",
        R"({"drawOrder": [{"offsets": [{"slot": "d", "offset": 2147483647}]}]})",
        R"({"drawOrder": [{"offsets": [{"slot": "a", "offset": 3}, {"slot": "b", "offset": 2}]}]})"}) {
    SetAnimation(json);
    EXPECT_TRUE(Read().motions.empty()) << json;
  }
  EXPECT_EQ(CountLogged("Error reading animation: move"), 3);
}

TEST_F(SkeletonMixedTest, AnUnknownNameFailsTheRead) {
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { data.bones[0].parent = "x"; }, "Parent bone not found: x"},
      {[&] { data.bones[0].transform = "x"; }, "Unknown mode: x"},
      {[&] { data.slots[0].bone = "x"; }, "Slot bone not found: x"},
      {[&] { data.slots[0].color = "1234567"; }, "Color hexidecimal length must be 8, recieved: 1234567"},
      {[&] {
         data.ik = {{"ik", {"x"}, "root"}};
       },
       "IK bone not found: x"},
      {[&] {
         data.ik = {{"ik", {}, "x"}};
       },
       "IK target bone not found: x"},
      {[&] { SetAnimation(R"({"bones": {"x": {}}})"); }, "Error reading animation: move (Bone not found: x)"},
      {[&] { SetAnimation(R"({"events": [{"name": "x"}]})"); }, "Error reading animation: move (Event not found: x)"}};
  // Each case spoils the same fixture data, so it is put back before the next one; otherwise the
  // first fault would hide the later ones.
  const MixedSkeletonData sound = data;
  for (const auto& [spoil, message] : cases) {
    data = sound;
    spoil();
    EXPECT_THAT([&] { Read(); }, ThrowsMessage<std::exception>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace wendle
