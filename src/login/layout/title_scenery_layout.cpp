/*
 * Builds the title picture: a backdrop, four figures facing the middle, and a logo that floats
 * above them. The order of the calls is the drawing order, so the backdrop must come first and the
 * logo last. Nothing is handed to a controller, since the scenery runs by itself.
 */
#include <array>

#include "data/records/creature/zibo.h"
#include "engine/motion/animator.h"
#include "figure/zibo_mixer_controller.h"
#include "login/layout/login_layout.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr Vec2 LOGO_PLACE{0, 210};
constexpr Vec2 LOGO_SIZE{1040, 380};

// Size and place together give depth: the rear figures are 270 high with their feet at 110, the
// front ones 330 high with their feet at 50.
struct Greeter {
  Vec2 feet;  // From the middle of the lower edge.
  float height;
  const char* genes;
};

// From the back to the front.
constexpr auto GREETERS = std::to_array<Greeter>({
    // Plant
    {{-765, 110},
     270,
     "0x180000000000000000c00000000000000000000c006003000000000c00600300"
     "0000000c006003000000000c006003000000000c006003000000000c00600300"},
    // Beast
    {{-500, 50},
     330,
     "0x0000000000000000000000000000000000000000000000000000000000000000"
     "0000000000000000000000000000000000000000000000000000000000000000"},
    // Bird
    {{765, 110},
     270,
     "0x1000000000000000008000000000000000000008004002000000000800400200"
     "0000000800400200000000080040020000000008004002000000000800400200"},
    // Aquatic
    {{500, 50},
     330,
     "0x2000000000000000010000000000000000000010008004000000001000800400"
     "0000001000800400000000100080040000000010008004000000001000800400"},
});

void AddGreeter(Node& scenery, const Greeter& greeter) {
  const auto zibo = MakeRef<Zibo>();
  zibo->newGenes = greeter.genes;
  // A negative scale mirrors the figure. The one at -765 keeps 1 and the one at 765 gets -1, so
  // the two sides face each other.
  const float towardsTheMiddle = greeter.feet.x < 0 ? 1 : -1;
  AddFigure(scenery, "Greeter", greeter.height, FigureMotion::Lively)
      .Anchor(Align::Bottom, greeter.feet)
      .Scaled(towardsTheMiddle, 1)
      .Show(zibo);
}

}  // namespace

void BuildTitleScenery(Node& scene) {
  AddBackdrop(scene, "Backdrops/Title");
  Node& scenery = scene.AddChild("Scenery");
  for (const Greeter& greeter : GREETERS) AddGreeter(scenery, greeter);

  Node& logo = AddPicture(scenery, "Logo", "UI/Logo").Anchor(Align::Center, LOGO_PLACE, LOGO_SIZE);
  // The bob is given the same place as the anchor above. If the two differed, the logo would jump
  // when the animation starts.
  logo.Add<Animator>().Define("Float", AnimationClip::Bob(5, LOGO_PLACE, {0, 8})).PlayWhenEnabled("Float");
}

}  // namespace wendle
