/*
 * Plays sounds and a playlist through the sound module, whose device is opened when the first
 * sound or track is played. `OpenMixer` does this once and then applies the volumes set so far.
 * The playlist is kept here rather than in the mixer, so it works the same without a sound device.
 * `Update` starts music that had to wait for the module, and moves to the next track when one has
 * ended.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>

#include "base/files.h"
#include "base/log.h"
#include "platform/driver_leaks.h"
#include "platform/resource_store.h"
#include "platform/sdl/loadable/sound_mixer.h"
#include "platform/sdl/sdl_subsystem.h"

namespace wendle {

// The module's functions on an open device.
class SdlAudio::Mixer {
 public:
  struct Functions {
    SoundModule::Close* close = nullptr;
    SoundModule::PlaySound* playSound = nullptr;
    SoundModule::PlayMusic* playMusic = nullptr;
    SoundModule::StopMusic* stopMusic = nullptr;
    SoundModule::HasMusicEnded* hasMusicEnded = nullptr;
    SoundModule::SetVolume* setVolume = nullptr;

    // Checked once on opening, so that the calls below need not test each pointer.
    bool Complete() const { return close && playSound && playMusic && stopMusic && hasMusicEnded && setVolume; }
  };

  // Null without a sound device, or with a module that lacks a function.
  static std::unique_ptr<Mixer> Open(LoadedLibrary& module, const ResourceStore& resources) {
    const Functions functions{.close = module.Find<SoundModule::Close>(SoundModule::CLOSE),
                              .playSound = module.Find<SoundModule::PlaySound>(SoundModule::PLAY_SOUND),
                              .playMusic = module.Find<SoundModule::PlayMusic>(SoundModule::PLAY_MUSIC),
                              .stopMusic = module.Find<SoundModule::StopMusic>(SoundModule::STOP_MUSIC),
                              .hasMusicEnded = module.Find<SoundModule::HasMusicEnded>(SoundModule::HAS_MUSIC_ENDED),
                              .setVolume = module.Find<SoundModule::SetVolume>(SoundModule::SET_VOLUME)};
    auto* const open = module.Find<SoundModule::Open>(SoundModule::OPEN);
    if (!open || !functions.Complete()) return nullptr;
    // The constructor is private, out of reach of `make_unique`.
    auto mixer = std::unique_ptr<Mixer>(new Mixer(functions, resources));
    if (mixer->audio_.IsRunning()) mixer->device_ = open();
    // The half-made mixer is destroyed here; its destructor sees the null device and leaves
    // `close` alone.
    if (!mixer->device_) return nullptr;
    return mixer;
  }

  // The body runs before the members are destroyed, so the device closes while `audio_` still
  // keeps SDL's audio running.
  ~Mixer() {
    if (device_) functions_.close(device_);
  }

  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  void PlaySound(std::string_view name) {
    auto sound = sounds_.find(name);
    // The path is looked up once for each name. One that the resources lack is kept as empty, so
    // the warning comes only the first time.
    if (sound == sounds_.end()) sound = sounds_.emplace(name, FileOf("Sounds/" + std::string(name))).first;
    if (sound->second.empty()) return;
    if (!functions_.playSound(device_, sound->second.c_str())) {
      Log::Warning("Cannot load the sound Sounds/" + std::string(name) + ".");
      // Marks a file that did not load in the same way, and later calls return early.
      sound->second.clear();
    }
  }

  void PlayMusic(const std::string& track, bool loop) {
    const std::string file = FileOf("Music/" + track);
    if (file.empty()) {
      // Otherwise the track before would play on in place of the missing one.
      StopMusic();
    } else if (!functions_.playMusic(device_, file.c_str(), loop)) {
      Log::Warning("Cannot load the sound Music/" + track + ".");
    }
  }

  void StopMusic() { functions_.stopMusic(device_); }
  bool HasMusicEnded() const { return functions_.hasMusicEnded(device_); }

  void SetVolume(AudioBus bus, float volume) {
    functions_.setVolume(device_, bus == AudioBus::Music ? SoundModule::Bus::Music : SoundModule::Bus::Effects, volume);
  }

 private:
  Mixer(Functions functions, const ResourceStore& resources) : functions_(functions), resources_(resources) {}

  // Empty, and said so, for a file that the resources lack.
  std::string FileOf(const std::string& path) const {
    const auto file = resources_.Find(ResourceKind::Sound, path);
    if (!file) Log::Warning("Cannot load the sound " + path + ".");
    return file ? file->string() : "";
  }

  Functions functions_;
  const ResourceStore& resources_;
  SdlSubsystem audio_{SDL_INIT_AUDIO};
  SoundModule::Device* device_ = nullptr;
  std::map<std::string, std::string, std::less<>> sounds_;  // The file of each sound, empty for one that did not load.
};

SdlAudio::SdlAudio(const ResourceStore& resources)
    : resources_(resources), module_(ProgramFolder() + "/" + SoundModule::FILE, "playing sounds and music") {
  module_.Prepare();
}

// Defined here because deleting the mixer needs the complete `Mixer` type.
SdlAudio::~SdlAudio() = default;

SdlAudio::Mixer* SdlAudio::OpenMixer() {
  // The flag is set before the attempt, so a failure is final: later calls get null without
  // another try or log line.
  if (std::exchange(tried_, true)) return mixer_.get();
  {
    const IgnoreDriverLeaks ignoreDriverLeaks;
    mixer_ = Mixer::Open(module_, resources_);
  }
  if (!mixer_) {
    Log::Info("There is no sound device; the game will be silent.");
    return nullptr;
  }
  for (const auto& [bus, volume] : volumes_) mixer_->SetVolume(bus, volume);
  return mixer_.get();
}

void SdlAudio::PlaySound(std::string_view name) {
  if (Mixer* mixer = OpenMixer()) mixer->PlaySound(name);
}

void SdlAudio::StartPlaylist(std::vector<std::string> tracks, std::string_view firstTrack) {
  playlist_ = std::move(tracks);
  // A first track that is not in the list gives the index just past its end, which the next line
  // makes valid by appending it. From A and B with C first, the index is 2, the list becomes A, B,
  // C, and A follows C.
  current_ = static_cast<std::size_t>(std::ranges::find(playlist_, firstTrack) - playlist_.begin());
  if (current_ == playlist_.size()) playlist_.emplace_back(firstTrack);
  PlayCurrentTrack();
}

void SdlAudio::StopPlaylist() {
  // A start that still waits for the module then finds an empty list and does nothing.
  playlist_.clear();
  if (mixer_) mixer_->StopMusic();
}

std::string SdlAudio::CurrentTrack() const { return playlist_.empty() ? "" : playlist_[current_]; }

void SdlAudio::SetVolume(AudioBus bus, float volume) {
  // Kept for a mixer that opens later, since setting a volume does not open the device.
  volumes_[bus] = volume;
  if (mixer_) mixer_->SetVolume(bus, volume);
}

void SdlAudio::Update() {
  // Lowered before the try; `PlayCurrentTrack` raises it again while the module is not ready, so
  // it is asked once a frame.
  if (std::exchange(musicWaits_, false)) {
    PlayCurrentTrack();
    return;
  }
  if (!mixer_ || playlist_.empty() || !mixer_->HasMusicEnded()) return;
  // Wraps round: with three tracks, 2 is followed by 0.
  current_ = (current_ + 1) % playlist_.size();
  PlayCurrentTrack();
}

// The title's music starts as its scene is built, while the module may still be being mapped: it then starts at the
// first frame that finds the module ready, rather than hold up the title's first picture.
void SdlAudio::PlayCurrentTrack() {
  if (playlist_.empty()) return;
  // Once a sound has opened the mixer, or failed to, there is nothing left to wait for.
  if (!tried_ && !module_.IsPrepared()) {
    musicWaits_ = true;
    return;
  }
  // A single track loops inside the mixer. With more, each plays once, so that `Update` can see it
  // end and go on.
  if (Mixer* mixer = OpenMixer()) mixer->PlayMusic(playlist_[current_], /*loop=*/playlist_.size() == 1);
}

}  // namespace wendle
