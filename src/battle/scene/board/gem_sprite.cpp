/*
 * Moves one gem between cells. SlideTo and FallTo set a target, Advance steps the motion until it
 * arrives, and Pose turns the result into a node's position and scale without changing the motion.
 * One timer serves the slide, the delay before a fall and the wobble at rest, so a change of
 * motion has to set it afresh.
 */
#include "battle/scene/board/gem_sprite.h"

#include <numbers>

#include "engine/motion/tween.h"

namespace wendle {
namespace {

constexpr float SLIDE_SECONDS = 0.17f;
// In cells and seconds.
constexpr float GRAVITY = 62;
constexpr float FIRST_SPEED = 2;
constexpr float HARDEST_IMPACT_SPEED = 22;
constexpr float WOBBLE_SECONDS = 0.26f;
constexpr float NUDGE_REACH = 0.38f;
constexpr float PICKED_SCALE = 1.12f;

Vec2 PlaceOf(Cell cell) { return {static_cast<float>(cell.x), static_cast<float>(cell.y)}; }

}  // namespace

void GemSprite::SlideTo(Cell cell) {
  start_ = place_;
  target_ = PlaceOf(cell);
  motion_ = Motion::Slide;
  elapsed_ = 0;
}

void GemSprite::FallTo(Cell cell, float delay) {
  target_ = PlaceOf(cell);
  place_.x = target_.x;
  // A gem already falling keeps its speed and timer and only gets the new target, so a further
  // drop neither stalls it nor delays it again.
  if (motion_ == Motion::Fall) return;
  motion_ = Motion::Fall;
  elapsed_ = -delay;
  speed_ = place_.y > target_.y ? FIRST_SPEED : 0;
}

void GemSprite::Nudge(Vec2 direction) {
  if (motion_ != Motion::Rest) return;
  nudge_ = direction;
  impact_ = elapsed_ = 0;
}

bool GemSprite::Advance(float seconds) {
  elapsed_ += seconds;
  const bool arrived = motion_ == Motion::Slide ? AdvanceSlide() : motion_ == Motion::Fall && AdvanceFall(seconds);
  if (!arrived) return false;

  // A landing at speed 11 gives an impact of 0.5; from 22 upwards it stays at 1.
  impact_ = motion_ == Motion::Fall ? Clamp01(speed_ / HARDEST_IMPACT_SPEED) : 0;
  motion_ = Motion::Rest;
  place_ = target_;
  nudge_ = {};
  elapsed_ = 0;
  return true;
}

bool GemSprite::AdvanceSlide() {
  place_ = Lerp(start_, target_, Eased(Ease::InOutSine, Clamp01(elapsed_ / SLIDE_SECONDS)));
  return elapsed_ >= SLIDE_SECONDS;
}

bool GemSprite::AdvanceFall(float seconds) {
  if (elapsed_ > 0 && place_.y > target_.y) {
    speed_ += GRAVITY * seconds;
    place_.y -= speed_ * seconds;
  }
  return place_.y <= target_.y;
}

void GemSprite::Pose(Vec2 origin, float cellSize, bool picked) const {
  const float phase = motion_ == Motion::Rest ? Clamp01(elapsed_ / WOBBLE_SECONDS) : 1;
  const float swing = phase < 1 ? std::sin(phase * std::numbers::pi_v<float>) : 0;
  // A landing gem is squashed against the floor of its cell.
  const float squash = 0.24f * impact_ * swing * (1 - phase);
  // Lowering the centre by half the squash keeps the bottom edge still: at 0.12 the gem is 0.88
  // high and sits 0.06 lower.
  node_.SetPosition(origin + (place_ + nudge_ * (NUDGE_REACH * swing) - Vec2{0, squash / 2}) * cellSize);
  node_.SetScale(Vec2{1 + squash, 1 - squash} * (picked ? PICKED_SCALE : 1));
}

}  // namespace wendle
