#include "engine/motion/tween.h"

#include <cmath>
#include <numbers>

#include "engine/ui/fade_group.h"

namespace wendle {
namespace {

float OutBack(float t) {
  constexpr float OVERSHOOT = 1.7f;
  const float rest = t - 1;
  return 1 + rest * rest * ((OVERSHOOT + 1) * rest + OVERSHOOT);
}

// A fall and two ever smaller hops under one gravity.
float OutBounce(float t) {
  constexpr float LANDING = 0.5f;
  constexpr float SECOND_LANDING = 0.82f;
  constexpr float GRAVITY = 1 / (LANDING * LANDING);
  if (t < LANDING) return GRAVITY * t * t;
  const bool firstHop = t < SECOND_LANDING;
  return 1 - GRAVITY * (t - (firstHop ? LANDING : SECOND_LANDING)) * ((firstHop ? SECOND_LANDING : 1) - t);
}

}  // namespace

float Eased(Ease ease, float t) {
  t = Clamp01(t);
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    case Ease::OutBack: return OutBack(t);
    case Ease::OutBounce: return OutBounce(t);
  }
  return t;
}

bool Tween::Step() {
  if (finished_) return false;
  elapsed_ += Time::Delta(base_);
  finished_ = !(elapsed_ < seconds_);
  return true;
}

float Tween::Value() const { return finished_ ? 1 : Eased(ease_, elapsed_ / seconds_); }

Routine MoveTo(Handle<Node> node, Vec2 position, float seconds, Ease ease) {
  const Vec2 from = node ? node->Position() : position;
  for (Tween tween(seconds, ease); node && tween.Step(); co_await NextFrame()) {
    node->SetPosition(tween.Between(from, position));
  }
}

Routine ScaleTo(Handle<Node> node, float scale, float seconds, Ease ease) {
  const Vec2 to{scale, scale};
  const Vec2 from = node ? node->Scale() : to;
  for (Tween tween(seconds, ease); node && tween.Step(); co_await NextFrame()) {
    node->SetScale(tween.Between(from, to));
  }
}

Routine RotateTo(Handle<Node> node, float degrees, float seconds, Ease ease) {
  const float from = node ? node->Rotation() : degrees;
  for (Tween tween(seconds, ease); node && tween.Step(); co_await NextFrame()) {
    node->SetRotation(tween.Between(from, degrees));
  }
}

Routine FadeTo(Handle<FadeGroup> group, float alpha, float seconds, Ease ease) {
  const float from = group ? group->alpha : alpha;
  for (Tween tween(seconds, ease); group && tween.Step(); co_await NextFrame()) {
    group->alpha = tween.Between(from, alpha);
  }
}

}  // namespace wendle
