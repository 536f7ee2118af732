// Sounds and music on SDL's mixer.
#pragma once

#include <memory>

#include "platform/audio.h"

namespace wendle {

class ResourceStore;

class SdlAudio final : public Audio {
 public:
  explicit SdlAudio(const ResourceStore& resources);
  ~SdlAudio() override;

  void PlaySound(std::string_view name) override;
  void StartPlaylist(std::vector<std::string> tracks, std::string_view firstTrack) override;
  void StopPlaylist() override;
  std::string CurrentTrack() const override;
  void SetVolume(AudioBus bus, float volume) override;
  void Update() override;

 private:
  class Mixer;

  void PlayCurrentTrack();

  std::unique_ptr<Mixer> mixer_;  // Null without a sound device.
  std::vector<std::string> playlist_;
  std::size_t current_ = 0;
};

}  // namespace wendle
