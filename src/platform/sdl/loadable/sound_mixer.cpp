/*
 * Plays sounds and one music at a time through SDL_mixer, behind C functions found by name.
 * Opening comes first, and its `Device` goes to the other calls until it is closed. Sounds stay
 * loaded in the device for the next time, while a new music replaces the one before.
 */
#include "platform/sdl/loadable/sound_mixer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "platform/c_handle.h"

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;
// As many sounds can be heard at once; one more finds no free voice and is dropped.
constexpr int VOICES = 24;
constexpr int ANY_VOICE = -1;
constexpr int FOREVER = -1;

using Chunk = wendle::CHandle<Mix_Chunk, Mix_FreeChunk>;
using Music = wendle::CHandle<Mix_Music, Mix_FreeMusic>;

}  // namespace

namespace wendle::SoundModule {

struct Device {
  std::map<std::string, Chunk, std::less<>> sounds;  // Null for one that did not load.
  Music music;
};

}  // namespace wendle::SoundModule

using wendle::SoundModule::Bus;
using wendle::SoundModule::Device;

extern "C" {

[[gnu::visibility("default")]] Device* wendle_sound_open() {
  if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) != 0) {
    Mix_Quit();
    return nullptr;
  }
  Mix_AllocateChannels(VOICES);
  return new Device;
}

[[gnu::visibility("default")]] void wendle_sound_close(Device* device) {
  // Music and sounds must be freed while the mixer is still open, so they go before
  // `Mix_CloseAudio`.
  device->music.reset();
  device->sounds.clear();
  delete device;
  Mix_CloseAudio();
  Mix_Quit();
}

[[gnu::visibility("default")]] bool wendle_sound_play_sound(Device* device, const char* file) {
  auto sound = device->sounds.find(file);
  // A failed load is kept as null, so the file is not tried again and later calls return false at
  // once.
  if (sound == device->sounds.end()) sound = device->sounds.emplace(file, Chunk(Mix_LoadWAV(file))).first;
  if (sound->second) Mix_PlayChannel(ANY_VOICE, sound->second.get(), 0);
  return sound->second != nullptr;
}

[[gnu::visibility("default")]] bool wendle_sound_play_music(Device* device, const char* file, bool loop) {
  device->music.reset(Mix_LoadMUS(file));
  if (!device->music) return false;
  if (Mix_PlayMusic(device->music.get(), loop ? FOREVER : 1) != 0) device->music.reset();
  return true;
}

// Freeing the music also halts it.
[[gnu::visibility("default")]] void wendle_sound_stop_music(Device* device) { device->music.reset(); }

[[gnu::visibility("default")]] bool wendle_sound_has_music_ended(Device* device) {
  // The null check tells a music that ran out from one that was stopped or never loaded.
  return device->music && Mix_PlayingMusic() == 0;
}

[[gnu::visibility("default")]] void wendle_sound_set_volume(Device* /*device*/, Bus bus, float volume) {
  // The mixer counts to 128, so 0.5 becomes 64, and 1.5 is clamped to 128.
  const int level = static_cast<int>(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME);
  // For a volume, -1 means all voices rather than a free one.
  bus == Bus::Music ? Mix_VolumeMusic(level) : Mix_Volume(ANY_VOICE, level);
}

}  // extern "C"
