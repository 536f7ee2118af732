// Frame time. Game time follows the time scale; unscaled time is what the player's watch shows.
#pragma once

#include <cstdint>

#include "base/service.h"

namespace wendle {

enum class TimeBase { Scaled, Unscaled };

class Time : public Service<Time> {
 public:
  // The length of this frame in seconds.
  static float Delta(TimeBase base = TimeBase::Scaled) { return Instance().Of(base).delta; }
  static float UnscaledDelta() { return Delta(TimeBase::Unscaled); }

  // Seconds since the game started, as of the start of this frame.
  static double Now(TimeBase base = TimeBase::Scaled) { return Instance().Of(base).now; }
  static double UnscaledNow() { return Now(TimeBase::Unscaled); }

  static std::int64_t FrameCount() { return Instance().frameCount_; }

  // Takes effect with the next frame and outlives the scene.
  static float Scale() { return Instance().scale_; }
  static void SetScale(float scale) { Instance().scale_ = scale > 0 ? scale : 0; }

  void BeginFrame(float seconds);

 private:
  struct Reading {
    double now = 0;
    float delta = 0;
  };

  const Reading& Of(TimeBase base) const { return base == TimeBase::Scaled ? scaled_ : unscaled_; }

  Reading scaled_;
  Reading unscaled_;
  float scale_ = 1;
  std::int64_t frameCount_ = 0;
};

}  // namespace wendle
