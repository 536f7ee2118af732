/*
 * Moves motions along their tracks, announces what happened on the way and applies them to a pose.
 * `Advance` moves every track first, then emits the cues reached, then goes through the tracks
 * again to start what is queued and announce completions. `Apply` goes from track 0 upwards, so
 * higher tracks blend over the lower ones.
 */
#include "engine/skeleton/motion_player.h"

#include <cmath>
#include <limits>

namespace wendle {

void MotionPlayer::Play(int track, const Motion& motion, Repeat repeat) {
  tracks_.at(track).queue.clear();
  Start({&motion, track, repeat});
}

void MotionPlayer::Queue(int track, const Motion& motion, Repeat repeat) {
  Track& target = tracks_.at(track);
  // A fading track whose motion has not ended still counts as busy, so what is queued here starts
  // when the fade is over.
  if (target.current && !target.hasEnded) {
    target.queue.push_back({&motion, track, repeat});
  } else {
    Start({&motion, track, repeat});
  }
}

void MotionPlayer::FadeOut(int track, float seconds) {
  Track& target = tracks_.at(track);
  if (!target.current || seconds <= 0) return Clear(track);
  target.queue.clear();
  // A second call does not restart a fade that is under way.
  if (target.fadeLength == 0) target.fadeLeft = target.fadeLength = seconds;
}

void MotionPlayer::Clear(int track) { tracks_.at(track) = {}; }

void MotionPlayer::ClearAll() { tracks_ = {}; }

const Playback* MotionPlayer::On(int track) const {
  const auto& current = tracks_.at(track).current;
  return current ? &*current : nullptr;
}

// Every track moves before anyone is told, so that a motion which a listener starts is first seen at its beginning.
void MotionPlayer::Advance(float seconds) {
  std::array<std::optional<Playback>, TRACK_COUNT> completions;
  std::array<bool, TRACK_COUNT> isDue{};
  reachedCues_.clear();
  for (int index = 0; index < TRACK_COUNT; ++index) {
    Track& track = tracks_[index];
    if (!track.current) continue;
    if (track.fadeLength > 0) {
      track.fadeLeft -= seconds * timeScale;
      isDue[index] = track.fadeLeft <= 0;
      if (isDue[index]) track.current.reset();
    } else if (MoveOn(track, seconds * timeScale)) {
      completions[index] = track.current;
      isDue[index] = true;
    }
  }

  // The noted cues point into the motions, which must therefore still exist here.
  for (const std::string* cue : reachedCues_) cueReached.Emit(*cue);
  for (int index = 0; index < TRACK_COUNT; ++index) {
    auto& queue = tracks_[index].queue;
    if (isDue[index] && !queue.empty()) {
      // Copied, because erasing the front would leave a reference to it dangling.
      const Playback next = queue.front();
      queue.erase(queue.begin());
      Start(next);
    }
    if (completions[index]) completed.Emit(*completions[index]);
  }
}

void MotionPlayer::Apply(Pose& pose) const {
  for (const Track& track : tracks_) {
    if (!track.current) continue;
    const float weight = track.fadeLength > 0 ? track.fadeLeft / track.fadeLength : 1;
    track.current->motion->Apply(pose, track.current->time, weight);
  }
}

void MotionPlayer::Start(const Playback& playback) {
  Track& track = tracks_[playback.track];
  track.current = playback;
  track.hasEnded = false;
  track.fadeLength = 0;
  started.Emit(playback);
}

// True when the track's motion completes.
bool MotionPlayer::MoveOn(Track& track, float seconds) {
  if (track.hasEnded) return false;
  Playback& playback = *track.current;
  const Motion& motion = *playback.motion;
  const float from = playback.time;
  playback.time += seconds;
  if (playback.time < motion.duration) {
    NoteCues(motion, from, playback.time);
    return false;
  }
  NoteCues(motion, from, std::numeric_limits<float>::infinity());
  // A loop without length ends like a single play, which keeps a zero divisor out of `fmod`.
  track.hasEnded = playback.repeat == Repeat::Once || motion.duration <= 0;
  // A loop of length 2 at 1.75, moved by 0.5, reaches 2.25 and wraps to 0.25: cues from 1.75 on
  // are noted, then those from 0 up to 0.25.
  playback.time = track.hasEnded ? motion.duration : std::fmod(playback.time, motion.duration);
  if (!track.hasEnded) NoteCues(motion, 0, playback.time);
  return true;
}

void MotionPlayer::NoteCues(const Motion& motion, float from, float before) {
  for (const auto& cue : motion.cues) {
    // The start counts and the end does not, so a cue on the border between two steps is noted
    // once.
    if (cue.time >= from && cue.time < before) reachedCues_.push_back(&cue.value);
  }
}

}  // namespace wendle
