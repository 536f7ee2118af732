/*
 * Builds the mini game's scene: a zoomed world with a spawner, ground, ceiling and bird, and above
 * it the back button and a hint. The spawner is given a function that builds a pair of pillars,
 * and rests until the bird's first flap switches it on and hides the hint. Whatever the bird can
 * hit is made by `AddSolid`, whose marker the bird looks for.
 */
#include "screens/demos/demo_kit.h"
#include "screens/demos/demo_scenes.h"
#include "screens/demos/mini_game/bird.h"
#include "screens/demos/mini_game/obstacles.h"
#include "screens/demos/mini_game/zibo_figure.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

// The lengths are in world units, of which the window is 5.4 high.
constexpr float ZOOM = 2;
constexpr float GAP = 2;
constexpr Vec2 PILLAR_SIZE{0.7F, 6};
constexpr Vec2 BOUNDARY_SIZE{20, 3};
// The heights at which the bird hits the ground and the ceiling, not the centres of those boxes.
constexpr float FLOOR = -2.4F;
constexpr float CEILING = 3.2F;

// What does not stretch of the two pictures.
constexpr Insets PILLAR_CAPITALS{0, 60};
constexpr Insets TURF{0, 50};

Node& AddSolid(Node& parent, std::string name, Vec2 centre, Vec2 size) {
  Node& node = parent.AddChild(std::move(name)).Anchor(Align::Center, WorldToCanvas(centre), WorldToCanvas(size));
  node.Add<Solid>();
  return node;
}

void AddPillar(Node& obstacle, std::string name, float y) {
  Node& solid = AddSolid(obstacle, std::move(name), {0, y}, PILLAR_SIZE);
  // The inverse of the zoom keeps the capitals from being enlarged along with the world.
  AddPicture(solid, "Picture", "Demos/Pillar").SetSlice(PILLAR_CAPITALS, 1 / ZOOM);
}

Node& BuildObstacle(Node& parent) {
  Node& obstacle = AddWorldNode(parent, "Obstacle");
  obstacle.Add<Obstacle>();
  // From the obstacle's centre to that of a pillar: (2 + 6) / 2 = 4. The upper pillar thus reaches
  // from 1 to 7 and the lower one from -7 to -1, which leaves 2 units between them.
  const float offset = (GAP + PILLAR_SIZE.y) / 2;
  AddPillar(obstacle, "Upper", offset);
  AddPillar(obstacle, "Lower", -offset);
  return obstacle;
}

}  // namespace

void BuildMiniGameScene(Node& root) {
  AddBackdrop(root, DEMO_BACKDROP);
  Node& world = AddWorldNode(root, "World").Scaled(ZOOM);

  auto& spawner = AddWorldNode(world, "Spawner", {7, 0.2F}).Add<Spawner>();
  spawner.obstacle = BuildObstacle;
  // Around the spawner's 0.2, the middle of the gap lies between -0.7 and 1.1. The opening
  // therefore stays within -1.7 and 2.1, clear of floor and ceiling.
  spawner.height = 0.9F;
  spawner.SetEnabled(false);
  // Half the height is taken off so that the top edge lies on `FLOOR`: the centre is at -2.4 - 1.5
  // = -3.9.
  Node& ground = AddSolid(world, "Ground", {0, FLOOR - BOUNDARY_SIZE.y / 2}, BOUNDARY_SIZE);
  AddPicture(ground, "Picture", "Demos/Ground").SetSlice(TURF, 1 / ZOOM);
  AddSolid(world, "Ceiling", {0, CEILING + BOUNDARY_SIZE.y / 2}, BOUNDARY_SIZE);

  Node& player = world.AddChild("Bird").Anchor(Align::Center, WorldToCanvas({-2, 0}), WorldToCanvas({0.5F, 0.6F}));
  auto& bird = player.Add<Bird>();
  // `Bird` uses this pointer without a check, so it has to be set before the first flap.
  bird.figure = &player.AddChild("ZiboFigure").Add<ZiboFigure>("1", PureBredGenes(CharacterClass::bird));

  Node& safeArea = AddSafeArea(root);
  AddDemoBackButton(safeArea).Anchor(Align::TopLeft, {0, -32});
  auto& hint = AddLabel(safeArea, "Text_Hint", "Tap or press Space to fly, A to roll", Type::TITLE);
  hint.Anchor(Align::Center, {0, 260}, {1200, 80});
  bird.tookOff.Add(&spawner, [&] {
    spawner.SetEnabled(true);
    hint.SetActive(false);
  });
}

}  // namespace wendle
