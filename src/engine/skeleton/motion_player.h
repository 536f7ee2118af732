// Plays motions on numbered tracks. A higher track overrides the lower ones in whatever its motion keys.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/signal.h"
#include "engine/skeleton/motion.h"

namespace wendle {

enum class Repeat { Once, Loop };

struct Playback {
  const Motion* motion = nullptr;
  int track = 0;
  Repeat repeat = Repeat::Once;
  float time = 0;
};

// Listeners may change any track. A motion played once holds its last pose until its track is cleared or replaced.
class MotionPlayer {
 public:
  static constexpr int TRACK_COUNT = 8;

  // Replaces all that the track plays and has queued.
  void Play(int track, const Motion& motion, Repeat repeat);
  // Starts when what the track has before it next completes; at once when there is nothing to wait for.
  void Queue(int track, const Motion& motion, Repeat repeat);
  // Hands the pose back to the lower tracks gradually, and drops the queue.
  void FadeOut(int track, float seconds);
  void Clear(int track);
  void ClearAll();

  // Null for an empty track.
  const Playback* On(int track) const;

  void Advance(float seconds);
  void Apply(Pose& pose) const;

  float timeScale = 1;
  Signal<const Playback&> started;
  Signal<const Playback&> completed;  // At the end of a motion played once, and of every round of a loop.
  Signal<const std::string&> cueReached;

 private:
  struct Track {
    std::optional<Playback> current;
    std::vector<Playback> queue;
    bool hasEnded = false;
    float fadeLength = 0;  // Above zero while it fades out.
    float fadeLeft = 0;
  };

  void Start(const Playback& playback);
  bool MoveOn(Track& track, float seconds);
  void NoteCues(const Motion& motion, float from, float before);

  std::array<Track, TRACK_COUNT> tracks_;
  std::vector<const std::string*> reachedCues_;
};

}  // namespace wendle
