// Keeps the parts' own looping animations on the upper tracks: some always, and some only while the figure idles.
#pragma once

#include "engine/skeleton/rig_view.h"

namespace wendle {

// For a world view, on whose node it lives. It listens from its construction on, even on a node that is not active.
class AutoBlendAnimController : public Component {
 public:
  explicit AutoBlendAnimController(RigView& view);

 protected:
  void OnStart() override;

  virtual void ChangeState(bool isIdle);
  virtual void StopLayer(MotionPlayer& player, int track);

 private:
  void HandleEvent(const Playback& trackEntry);

  RigView& view_;
};

// For an interface view: a start that leaves the idle state as it is does nothing, and a layer stops at once.
class AutoBlendAnimGraphicController final : public AutoBlendAnimController {
 public:
  using AutoBlendAnimController::AutoBlendAnimController;

 private:
  void ChangeState(bool isIdle) override;
  void StopLayer(MotionPlayer& player, int track) override { player.Clear(track); }

  bool isIdle_ = false;
};

}  // namespace wendle
