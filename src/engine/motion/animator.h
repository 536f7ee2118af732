// Plays small named animations, one at a time.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nodes/node.h"
#include "engine/time.h"

namespace wendle {

struct AnimationClip {
  float seconds = 1;
  bool loops = false;
  TimeBase base = TimeBase::Scaled;
  // Poses the animator's node, or its fixed children, for a progress from 0 to 1.
  std::function<void(Node& node, float progress)> pose;

  // Loops on unscaled time.
  static AnimationClip Spin(float secondsPerTurn);
  static AnimationClip Pulse(float seconds, float peakScale);
  static AnimationClip Bob(float seconds, Vec2 rest, Vec2 reach);
};

class Animator final : public Component {
 public:
  Animator& Define(std::string name, AnimationClip clip);
  // Plays it now, and from its start whenever the animator is enabled.
  Animator& PlayWhenEnabled(std::string name);

  // Starts the clip, unless it is already playing. An unknown name is a warning.
  void Play(std::string_view name);
  // Starts the clip over. A disabled animator remembers this, as it does `Play`, until it is enabled.
  void SetTrigger(std::string_view name);
  void Stop() { playing_ = NONE; }
  bool IsPlaying(std::string_view name) const;

 private:
  static constexpr int NONE = -1;

  struct NamedClip {
    std::string name;
    AnimationClip clip;
  };

  void OnEnabled() override;
  void OnUpdate() override;
  void Advance(float seconds);

  std::vector<NamedClip> clips_;
  std::string defaultClip_;
  int playing_ = NONE;
  float elapsed_ = 0;
};

}  // namespace wendle
