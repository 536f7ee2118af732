#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>

#include "base/log.h"
#include "platform/c_handle.h"
#include "platform/resource_store.h"
#include "platform/sdl/sdl_subsystem.h"

namespace wendle {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int VOICES = 24;
constexpr int ANY_VOICE = -1;
constexpr int FOREVER = -1;

}  // namespace

class SdlAudio::Mixer {
 public:
  explicit Mixer(const ResourceStore& resources)
      : resources_(resources),
        open_(audio_.IsRunning() && Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) == 0) {
    if (open_) Mix_AllocateChannels(VOICES);
  }

  ~Mixer() {
    music_.reset();
    sounds_.clear();
    if (open_) Mix_CloseAudio();
    Mix_Quit();
  }

  bool IsOpen() const { return open_; }

  void PlaySound(std::string_view name) {
    auto sound = sounds_.find(name);
    if (sound == sounds_.end()) sound = sounds_.emplace(name, Load("Sounds/" + std::string(name), Mix_LoadWAV)).first;
    if (sound->second) Mix_PlayChannel(ANY_VOICE, sound->second.get(), 0);
  }

  void PlayMusic(const std::string& track, bool loop) {
    music_.reset(Load("Music/" + track, Mix_LoadMUS));
    if (music_ && Mix_PlayMusic(music_.get(), loop ? FOREVER : 1) != 0) StopMusic();
  }

  void StopMusic() { music_.reset(); }
  bool HasMusicEnded() const { return music_ && Mix_PlayingMusic() == 0; }

 private:
  template <typename T>
  T* Load(const std::string& path, T* (*load)(const char*)) const {
    const auto file = resources_.Find(ResourceKind::Sound, path);
    T* loaded = file ? load(file->c_str()) : nullptr;
    if (!loaded) Log::Warning("Cannot load the sound " + path + ".");
    return loaded;
  }

  const ResourceStore& resources_;
  SdlSubsystem audio_{SDL_INIT_AUDIO};
  bool open_;
  std::map<std::string, CHandle<Mix_Chunk, Mix_FreeChunk>, std::less<>> sounds_;  // Null for one that did not load.
  CHandle<Mix_Music, Mix_FreeMusic> music_;
};

SdlAudio::SdlAudio(const ResourceStore& resources) : mixer_(std::make_unique<Mixer>(resources)) {
  if (mixer_->IsOpen()) return;
  mixer_.reset();
  Log::Info("There is no sound device; the game will be silent.");
}

SdlAudio::~SdlAudio() = default;

void SdlAudio::PlaySound(std::string_view name) {
  if (mixer_) mixer_->PlaySound(name);
}

void SdlAudio::StartPlaylist(std::vector<std::string> tracks, std::string_view firstTrack) {
  playlist_ = std::move(tracks);
  current_ = static_cast<std::size_t>(std::ranges::find(playlist_, firstTrack) - playlist_.begin());
  if (current_ == playlist_.size()) playlist_.emplace_back(firstTrack);
  PlayCurrentTrack();
}

void SdlAudio::StopPlaylist() {
  playlist_.clear();
  if (mixer_) mixer_->StopMusic();
}

std::string SdlAudio::CurrentTrack() const { return playlist_.empty() ? "" : playlist_[current_]; }

void SdlAudio::SetVolume(AudioBus bus, float volume) {
  if (!mixer_) return;
  const int level = static_cast<int>(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME);
  bus == AudioBus::Music ? Mix_VolumeMusic(level) : Mix_Volume(ANY_VOICE, level);
}

void SdlAudio::Update() {
  if (!mixer_ || !mixer_->HasMusicEnded()) return;
  current_ = (current_ + 1) % playlist_.size();
  PlayCurrentTrack();
}

void SdlAudio::PlayCurrentTrack() {
  if (mixer_) mixer_->PlayMusic(playlist_[current_], /*loop=*/playlist_.size() == 1);
}

}  // namespace wendle
