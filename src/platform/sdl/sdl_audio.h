// Sounds and music on SDL's mixer, which lies in a module of its own. The module is mapped on a thread of its own as
// the adapter is made, and the device opened on the first sound or song, which waits for the module if need be.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/audio.h"
#include "platform/linux/loaded_library.h"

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

  // Null without the module or without a sound device. Opens them on the first call.
  Mixer* OpenMixer();
  void PlayCurrentTrack();

  const ResourceStore& resources_;
  LoadedLibrary module_;
  std::unique_ptr<Mixer> mixer_;
  bool tried_ = false;
  // The song is to start once the module is mapped.
  bool musicWaits_ = false;
  std::map<AudioBus, float> volumes_;  // As set before the device was open.
  std::vector<std::string> playlist_;
  std::size_t current_ = 0;
};

}  // namespace wendle
