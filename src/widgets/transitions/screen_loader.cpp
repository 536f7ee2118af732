/*
 * Builds a hidden curtain with three hopping gems and gives the node above it an animator with two
 * clips. The closing clip fades the curtain in and the opening one fades it out; each sets alpha,
 * input and activity itself. The animator sits outside the curtain, which it switches on and off.
 */
#include "widgets/transitions/screen_loader.h"

#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/ui/fade_group.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr float CLOSE_SECONDS = 0.45f;
constexpr float OPEN_SECONDS = 0.3f;
constexpr std::string_view GEMS[] = {"Gems/Moon", "Gems/Star", "Gems/Sun"};

// The gems stand at -130, 0 and 130 and hop in 0.6, 0.67 and 0.74 seconds, so they drift out of
// step.
void AddHoppingGems(Node& curtain) {
  float x = -130;
  float seconds = 0.6f;
  for (const std::string_view gem : GEMS) {
    Node& icon = AddIcon(curtain, "Gem", gem, 104).At({x, 0});
    icon.Add<Animator>().Define("Hop", AnimationClip::Bob(seconds, {x, 0}, {0, 22})).PlayWhenEnabled("Hop");
    x += 130;
    seconds += 0.07f;
  }
}

}  // namespace

void BuildScreenLoader(Node& parent) {
  Node& loader = parent.AddChild(std::string(ScreenLoader::NODE));
  Node& curtain = AddFill(loader, "Curtain", Palette::INK).Hidden();
  auto& fade = curtain.Add<FadeGroup>();
  AddHoppingGems(curtain);

  const auto close = [&curtain, &fade](Node&, float progress) {
    fade.alpha = Eased(Ease::InOutSine, progress);
    // Presses are taken from the first frame, while the curtain is still nearly clear.
    fade.blocksInput = true;
    curtain.SetActive(true);
  };
  const auto open = [&curtain, &fade](Node&, float progress) {
    fade.alpha = 1 - Eased(Ease::InOutSine, progress);
    fade.blocksInput = false;
    curtain.SetActive(progress < 1);
  };
  loader.Add<Animator>()
      .Define(std::string(ScreenLoader::CLOSE), {.seconds = CLOSE_SECONDS, .pose = close})
      .Define(std::string(ScreenLoader::OPEN), {.seconds = OPEN_SECONDS, .base = TimeBase::Unscaled, .pose = open});
}

}  // namespace wendle
