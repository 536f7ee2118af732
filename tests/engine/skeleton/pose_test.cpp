/*
 * Checks the skeleton's geometry against figures worked out by hand: bones placed by their
 * parents, reaches that bend them towards a target, keyed motions, and the meshes laid over the
 * result. Small rigs are built in code, PoseOf turns them into poses, and the tests read the bone
 * frames or pass the pose to RigMesher. Angles are in degrees and turn counter-clockwise, with y
 * pointing up.
 */
#include "engine/skeleton/pose.h"

#include <gmock/gmock.h>

#include "engine/skeleton/angles.h"
#include "engine/skeleton/rig_atlas.h"
#include "engine/skeleton/rig_mesher.h"

namespace wendle {
namespace {

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return (arg - Vec2{static_cast<float>(x), static_cast<float>(y)}).Length() < 1e-3F;
}

Pose PoseOf(Rig rig) { return Pose(std::make_shared<Rig>(std::move(rig))); }

Rig RigOf(std::vector<RigBone> bones) {
  Rig rig;
  rig.bones = std::move(bones);
  return rig;
}

// Gives each attachment a slot of its own on the first bone.
void Dress(Rig& rig, const std::vector<Attachment>& attachments) {
  rig.skins.push_back({"default"});
  for (const Attachment& attachment : attachments) {
    // Skin and rig list their slots in the same order, so both must grow together, or an
    // attachment lands on another slot.
    rig.slots.push_back({.attachment = "only"});
    rig.skins[0].slots.push_back({{"only", attachment}});
  }
}

std::vector<TriangleMesh> MeshesOf(const Pose& pose) {
  std::vector<TriangleMesh> meshes;
  // The mesh is copied since the mesher is a temporary, gone when this statement ends.
  RigMesher().ForEachPiece(pose, [&](const RigMesher::Piece& piece) { meshes.push_back(*piece.mesh); });
  return meshes;
}

float AreaOf(const TriangleMesh& mesh) {
  float area = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
    // The absolute value makes the winding irrelevant; triangles that overlap count twice and so
    // show up as too large an area.
    area += std::abs(Cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
  }
  return area;
}

TEST(Pose, EachInheritanceTakesItsShareOfATurnedStretchedAndReflectedParent) {
  // The parent's x axis is (0, 2) and its y axis (3, 0). The child is turned a quarter and is half as long.
  const struct {
    Inheritance inheritance;
    Vec2 xAxis, yAxis;
  } cases[] = {{Inheritance::Normal, {1.5, 0}, {0, -2}},
               {Inheritance::OnlyTranslation, {0, 0.5}, {-1, 0}},
               {Inheritance::NoRotationOrReflection, {0, 1.5}, {-2, 0}},
               {Inheritance::NoScale, {0.5, 0}, {0, -1}},
               {Inheritance::NoScaleOrReflection, {0.5, 0}, {0, 1}}};
  for (const auto& [inheritance, xAxis, yAxis] : cases) {
    SCOPED_TRACE(static_cast<int>(inheritance));
    const Pose pose = PoseOf(RigOf({{.rest = {{10, 20}, 90, {2, -3}}},
                                    {.parent = 0, .rest = {{1, 1}, 90, {0.5, 1}}, .inheritance = inheritance}}));
    // None of the inheritances changes the place: (10, 20) + 1 * (0, 2) + 1 * (3, 0) = (13, 22).
    EXPECT_THAT(pose.Frame(1).origin, IsAt(13, 22));
    EXPECT_THAT(pose.Frame(1).xAxis, IsAt(xAxis.x, xAxis.y));
    EXPECT_THAT(pose.Frame(1).yAxis, IsAt(yAxis.x, yAxis.y));
  }
}

TEST(Pose, ShearTurnsEachAxisOnItsOwn) {
  const Pose pose = PoseOf(RigOf({{.rest = {.rotation = 10, .shear = {20, -40}}}}));
  // The x axis stands at 10 + 20 = 30 degrees, the y axis at 90 + 10 - 40 = 60.
  EXPECT_THAT(pose.Frame(0).xAxis, IsAt(0.866, 0.5));
  EXPECT_THAT(pose.Frame(0).yAxis, IsAt(0.5, 0.866));
}

TEST(Pose, ReachesBendOrStretchTowardsTheirTarget) {
  const struct {
    // Bones of 3 and 4 cover distances from 1 to 7: a target at 5 makes a right triangle, one at
    // 50 stretches them straight, and one at the root leaves the hand 1 away. A single bone just
    // turns to face its target.
    std::vector<int> bones;
    Vec2 target, elbow, hand;
  } cases[] = {{{1}, {0, 9}, {0, 3}, {0, 7}},
               {{1, 2}, {5, 0}, {1.8, -2.4}, {5, 0}},
               {{1, 2}, {0, -50}, {0, -3}, {0, -7}},
               {{1, 2}, {0, 0}, {3, 0}, {-1, 0}}};
  for (const auto& [bones, target, elbow, hand] : cases) {
    Rig rig = RigOf({{.rest = {.scale = {2, 2}}},
                     {.parent = 0, .length = 3},
                     {.parent = 1, .rest = {{3, 0}}, .length = 4},
                     {.parent = 2, .rest = {{4, 0}}},
                     {.parent = 0, .rest = {target}}});
    rig.reaches = {{.bones = bones, .target = 4}};
    const Pose pose = PoseOf(std::move(rig));
    // Undoes the root's scale of 2, as the expected points are in its own units.
    EXPECT_THAT(pose.Frame(2).origin / 2, IsAt(elbow.x, elbow.y));
    EXPECT_THAT(pose.Frame(3).origin / 2, IsAt(hand.x, hand.y));
  }
}

TEST(KeyCurve, ShapesTheWayBetweenTwoKeys) {
  EXPECT_EQ(KeyCurve{}.At(0.3F), 0.3F);
  EXPECT_EQ(KeyCurve{KeyCurve::Shape::Stepped}.At(0.99F), 0);
  // At the curve's parameter 1/4: x = 0.2266, y = 0.1563.
  EXPECT_NEAR((KeyCurve{KeyCurve::Shape::Bezier, {0.25, 0}, {0.75, 1}}.At(0.2265625F)), 0.15625, 1e-3);
  // Flat at its start, where x = t^3.
  EXPECT_NEAR((KeyCurve{KeyCurve::Shape::Bezier, {0, 1 / 3.0F}, {0, 2 / 3.0F}}.At(0.027F)), 0.3, 1e-3);
}

TEST(Motion, AddsToTheRestPoseButMultipliesItsScale) {
  Pose pose = PoseOf(RigOf({{.rest = {{10, 0}, 30, {2, 2}}}}));
  using enum Motion::BoneProperty;
  const Motion motion{.bones = {{0, Rotation, {{0, {0, 0}}, {2, {-360, 0}}}},
                                {0, Position, {{0, {1, 1}}, {0.25, {4, 8}}}},
                                {0, Scale, {{0, {1, 1}}, {1, {3, 0}}}},
                                {0, Shear, {{1, {45, 45}}}}}};
  motion.Apply(pose, 0.5);
  // A quarter of the way to -360 is -90, added to 30; the full turn is not shortened to none.
  EXPECT_FLOAT_EQ(pose.Placement(0).rotation, -60);
  EXPECT_THAT(pose.Placement(0).position, IsAt(14, 8)) << "held after the last key";
  // Halfway the keys give (2, 0.5), times the rest scale of 2.
  EXPECT_THAT(pose.Placement(0).scale, IsAt(4, 1));
  EXPECT_THAT(pose.Placement(0).shear, IsAt(0, 0)) << "untouched before the first key";
}

TEST(RigMesher, PlacesQuadsAndWeightedPoints) {
  const RigRegion region;
  Rig rig = RigOf({{.rest = {{100, 0}}}, {.rest = {{0, 40}, 90}}});
  // The first point mixes both bones: 0.25 * (104, 0) + 0.75 * (0, 44) = (26, 33). The second
  // takes the one influence left.
  const BoundPoints weighted{.influenceCounts = {2, 1}, .influences = {{0, {4, 0}, 0.25}, {1, {4, 0}, 0.75}, {1, {}}}};
  Dress(rig, {PictureQuad::Centred(region, {0, 10}, {4, 2}, 90), PictureMesh{&region, weighted, {{0, 0}, {1, 1}}}});

  const auto meshes = MeshesOf(PoseOf(std::move(rig)));
  EXPECT_THAT(meshes[0].vertices[0].position, IsAt(99, 8)) << "the picture's top left corner";
  EXPECT_THAT(meshes[0].vertices[0].uv, IsAt(0, 0));
  EXPECT_THAT(meshes[1].vertices[0].position, IsAt(26, 33));
  EXPECT_THAT(meshes[1].vertices[1].position, IsAt(0, 40));
}

TEST(RigMesher, ClipsToAConcaveOutlineUpToItsLastSlot) {
  const RigRegion region;
  const PictureQuad square = PictureQuad::Centred(region, {2, 2}, {4, 4}, 0);
  const ClippingOutline clockwiseL{{{{-1, -1}, {-1, 9}, {1, 9}, {1, 1}, {9, 1}, {9, -1}}}, 1};
  Rig rig = RigOf({{}});
  Dress(rig, {clockwiseL, square, square});

  const auto meshes = MeshesOf(PoseOf(std::move(rig)));
  ASSERT_EQ(meshes.size(), 2U);
  // Inside the square the L covers two strips of 4 by 1 that share a unit square: 4 + 4 - 1 = 7.
  // The second square, past slot 1, stays whole.
  EXPECT_NEAR(AreaOf(meshes[0]), 7, 1e-3);
  EXPECT_NEAR(AreaOf(meshes[1]), 16, 1e-3);
  // Corners made by the cut need texture coordinates of their own, in step with their position; v
  // runs downwards.
  for (const auto& [position, uv] : meshes[0].vertices) EXPECT_THAT(uv, IsAt(position.x / 4, 1 - position.y / 4));
}

}  // namespace
}  // namespace wendle
