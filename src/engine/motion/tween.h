// Eased changes over time, for routines.
#pragma once

#include "engine/nodes/node.h"
#include "engine/time.h"

namespace wendle {

class FadeGroup;

enum class Ease { Linear, InQuad, OutQuad, InCubic, OutCubic, InOutSine, OutBack, OutBounce };

// From 0 at t = 0 to 1 at t = 1.
float Eased(Ease ease, float t);

// for (Tween tween(0.3f, Ease::OutCubic); tween.Step(); co_await NextFrame()) glow.alpha = tween.Value();
class Tween {
 public:
  explicit Tween(float seconds, Ease ease = Ease::Linear, TimeBase base = TimeBase::Scaled)
      : seconds_(seconds), ease_(ease), base_(base) {}

  // Adds this frame's time. The last step that answers true has the value 1.
  bool Step();
  float Value() const;
  // Ends exactly on `to`.
  template <class T>
  T Between(const T& from, const T& to) const {
    return finished_ ? to : Lerp(from, to, Value());
  }

 private:
  float seconds_;
  Ease ease_;
  TimeBase base_;
  float elapsed_ = 0;
  bool finished_ = false;
};

// To await or to start. They run on game time and end early when their target is destroyed.
Routine MoveTo(Handle<Node> node, Vec2 position, float seconds, Ease ease = Ease::OutCubic);
Routine ScaleTo(Handle<Node> node, float scale, float seconds, Ease ease = Ease::OutCubic);
Routine RotateTo(Handle<Node> node, float degrees, float seconds, Ease ease = Ease::OutCubic);
Routine FadeTo(Handle<FadeGroup> group, float alpha, float seconds, Ease ease = Ease::Linear);

}  // namespace wendle
