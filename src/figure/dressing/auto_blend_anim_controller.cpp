/*
 * Runs looping layers on the tracks from 1 up, one track to a bone combo, beside the main motion
 * on track 0. OnStart queues the layers that always play. Each later start on track 0 queues or
 * stops the "normal" layers, depending on whether the new motion is the idle one.
 */
#include "figure/dressing/auto_blend_anim_controller.h"

#include <fmt/format.h>

#include <utility>

#include "figure/mixing/zibo_mixer_stuff.h"

namespace wendle {
namespace {

constexpr float LAYER_FADE_SECONDS = 0.1F;

// Calls `act(track, motion)` for each bone combo whose layer the rig has.
template <typename Act>
void ForEachLayer(const Rig* rig, fmt::format_string<const std::string_view&> nameFormat, Act act) {
  if (!rig) return;
  for (int track = 1; const std::string_view& combo : BONE_NAMES) {
    if (const Motion* layer = rig->FindMotion(fmt::format(nameFormat, combo))) act(track, *layer);
    // The number advances even when the rig lacks the layer, so the third combo is on track 3
    // whether or not the first two have one.
    ++track;
  }
}

}  // namespace

AutoBlendAnimController::AutoBlendAnimController(RigView& view) : view_(view) {
  view.Player().started.Add(this, &AutoBlendAnimController::HandleEvent);
}

void AutoBlendAnimController::OnStart() {
  ForEachLayer(view_.GetRig(), "action/mix/{0}-animation",
               [this](int track, const Motion& layer) { view_.Player().Queue(track, layer, Repeat::Loop); });
}

void AutoBlendAnimController::HandleEvent(const Playback& trackEntry) {
  // The layers play on this same player, so a start on an upper track says nothing about idling.
  if (trackEntry.track == 0) ChangeState(trackEntry.motion->name == IDLE_ANIMATION);
}

void AutoBlendAnimController::ChangeState(bool isIdle) {
  ForEachLayer(view_.GetRig(), "action/mix/normal-{0}-animation", [&](int track, const Motion& layer) {
    if (isIdle) {
      view_.Player().Queue(track, layer, Repeat::Loop);
    } else {
      StopLayer(view_.Player(), track);
    }
  });
}

void AutoBlendAnimController::StopLayer(MotionPlayer& player, int track) { player.FadeOut(track, LAYER_FADE_SECONDS); }

void AutoBlendAnimGraphicController::ChangeState(bool isIdle) {
  // The flag begins false, so a first motion that is not idle changes nothing.
  if (std::exchange(isIdle_, isIdle) != isIdle) AutoBlendAnimController::ChangeState(isIdle);
}

}  // namespace wendle
