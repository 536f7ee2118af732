#include "engine/motion/animator.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/log.h"

namespace wendle {
namespace {

// From 0 up to 1 and down again, smoothly.
float Swell(float progress) { return (1 - std::cos(2 * std::numbers::pi_v<float> * progress)) / 2; }

AnimationClip Loop(float seconds, std::function<void(Node&, float)> pose) {
  return {.seconds = seconds, .loops = true, .base = TimeBase::Unscaled, .pose = std::move(pose)};
}

}  // namespace

AnimationClip AnimationClip::Spin(float secondsPerTurn) {
  return Loop(secondsPerTurn, [](Node& node, float progress) { node.SetRotation(-360 * progress); });
}

AnimationClip AnimationClip::Pulse(float seconds, float peakScale) {
  return Loop(seconds, [=](Node& node, float progress) { node.SetScale(Lerp(1, peakScale, Swell(progress))); });
}

AnimationClip AnimationClip::Bob(float seconds, Vec2 rest, Vec2 reach) {
  return Loop(seconds, [=](Node& node, float progress) { node.SetPosition(rest + reach * Swell(progress)); });
}

Animator& Animator::Define(std::string name, AnimationClip clip) {
  clips_.push_back({std::move(name), std::move(clip)});
  return *this;
}

Animator& Animator::PlayWhenEnabled(std::string name) {
  defaultClip_ = std::move(name);
  if (IsActiveAndEnabled()) SetTrigger(defaultClip_);
  return *this;
}

void Animator::Play(std::string_view name) {
  if (!IsPlaying(name)) SetTrigger(name);
}

void Animator::SetTrigger(std::string_view name) {
  const auto found = std::ranges::find(clips_, name, &NamedClip::name);
  if (found == clips_.end()) {
    return Log::Warning(fmt::format("\"{}\" has no animation \"{}\"", GetNode().Path(), name));
  }
  playing_ = static_cast<int>(found - clips_.begin());
  elapsed_ = 0;
  if (IsActiveAndEnabled()) Advance(0);
}

bool Animator::IsPlaying(std::string_view name) const { return playing_ != NONE && clips_[playing_].name == name; }

void Animator::OnEnabled() {
  const bool triggeredMeanwhile = playing_ != NONE && elapsed_ == 0;
  if (triggeredMeanwhile) {
    Advance(0);
  } else if (!defaultClip_.empty()) {
    SetTrigger(defaultClip_);
  }
}

void Animator::OnUpdate() {
  if (playing_ != NONE) Advance(Time::Delta(clips_[playing_].clip.base));
}

void Animator::Advance(float seconds) {
  const AnimationClip& clip = clips_[playing_].clip;
  elapsed_ += seconds;
  if (clip.loops && clip.seconds > 0) elapsed_ = std::fmod(elapsed_, clip.seconds);
  const bool ended = elapsed_ >= clip.seconds;
  if (ended) Stop();
  if (clip.pose) clip.pose(GetNode(), ended ? 1 : elapsed_ / clip.seconds);
}

}  // namespace wendle
