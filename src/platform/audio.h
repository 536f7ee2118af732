// Plays named sounds and music. Without a sound device everything works, silently.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wendle {

enum class AudioBus { Effects, Music };

class Audio {
 public:
  virtual ~Audio() = default;

  // Plays the resource "Sounds/<name>" once.
  virtual void PlaySound(std::string_view name) = 0;

  // Plays the resources "Music/<track>" one after the other, round and round, beginning with `firstTrack`.
  virtual void StartPlaylist(std::vector<std::string> tracks, std::string_view firstTrack) = 0;
  virtual void StopPlaylist() = 0;

  // Empty when no playlist runs.
  virtual std::string CurrentTrack() const = 0;

  // From 0, silent, to 1.
  virtual void SetVolume(AudioBus bus, float volume) = 0;

  virtual void Update() = 0;
};

}  // namespace wendle
