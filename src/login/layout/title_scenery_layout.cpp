#include <array>

#include "engine/motion/animator.h"
#include "login/layout/login_layout.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr Vec2 LOGO_PLACE{0, 210};

struct FloatingGem {
  const char* picture;
  Vec2 place;
  float size;
  float tilt;
  float secondsPerBob;
};

constexpr auto GEMS = std::to_array<FloatingGem>({
    {"Gems/Moon", {-690, 300}, 120, 14, 3.4f},
    {"Gems/Power", {-800, 90}, 84, -12, 2.7f},
    {"Gems/Sun", {690, 270}, 120, -10, 3.1f},
    {"Gems/Star", {810, 70}, 88, 16, 3.8f},
});

void Float(Node& node, Vec2 place, float reach, float seconds) {
  node.At(place)
      .Add<Animator>()
      .Define("Float", AnimationClip::Bob(seconds, place, {0, reach}))
      .PlayWhenEnabled("Float");
}

}  // namespace

void BuildTitleScenery(Node& scene) {
  AddBackdrop(scene, "Backdrops/Title");
  Node& scenery = scene.AddChild("Scenery");
  for (const FloatingGem& gem : GEMS) {
    Float(AddIcon(scenery, "Gem", gem.picture, gem.size).Rotated(gem.tilt), gem.place, 16, gem.secondsPerBob);
  }
  Float(AddPicture(scenery, "Logo", "UI/Logo").Anchor(Align::Center, {}, {1040, 380}), LOGO_PLACE, 8, 5);
}

}  // namespace wendle
