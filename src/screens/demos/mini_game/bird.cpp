/*
 * Moves the player by its climb rate and lets gravity eat that rate up. Input is read first, so
 * the flap that starts the flight already moves the bird in the same frame. Touching a solid loads
 * the current scene again, which starts the game over.
 */
#include "screens/demos/mini_game/bird.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "screens/demos/demo_kit.h"
#include "screens/demos/mini_game/zibo_figure.h"

namespace wendle {
namespace {

constexpr float GRAVITY = 6;

}  // namespace

void Bird::OnUpdate() {
  if (Input::PointerWentDown() || Input::KeyWentDown(Key::Space)) {
    Flap();
  } else if (Input::KeyWentDown(Key::A)) {
    figure->DoAttackMeleeAnim();
  }
  if (!isFlying_) return;
  climbRate_ -= GRAVITY * Time::Delta();
  GetNode().SetPosition(GetNode().Position() + WorldToCanvas({0, climbRate_ * Time::Delta()}));
  if (TouchesSolid()) Engine::LoadScene(Engine::SceneName());
}

void Bird::Flap() {
  // Replaces the rate instead of adding to it, so quick taps do not pile up. From 2.4, a gravity
  // of 6 brings the bird to its peak after 0.4 seconds, about 0.48 units higher.
  climbRate_ = velocity;
  figure->DoJumpAnim();
  // `exchange` gives back the old value, so the signal goes out at the first flap only.
  if (!std::exchange(isFlying_, true)) tookOff.Emit();
}

bool Bird::TouchesSolid() const {
  const Rect box = GetNode().WorldRect();
  // The search starts at the bird's parent, so solids have to lie somewhere below that node to be
  // hit.
  return std::ranges::any_of(GetNode().Parent()->FindAllInChildren<Solid>(),
                             [&](const Solid* solid) { return box.Overlaps(solid->GetNode().WorldRect()); });
}

}  // namespace wendle
