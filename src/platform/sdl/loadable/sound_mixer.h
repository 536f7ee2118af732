// What the sound module offers the game. The module is built on its own, the only part that links SDL's mixer and the
// decoders behind it, so that the title does not wait for them to be mapped; the game opens it as it starts, on a
// thread of its own.
#pragma once

namespace wendle::SoundModule {

// Where the module lies, beside the programs' own folder.
constexpr const char* FILE = "../lib/wendle/libwendle-sound.so";

// The mixer of an open sound device.
struct Device;

// Opens the sound device, or gives null when there is none. SDL's audio must be running.
using Open = Device*();
using Close = void(Device* device);

// Plays a sound file once; false when it cannot be read. A file is read only the first time.
using PlaySound = bool(Device* device, const char* file);
// Plays a music file once or round and round, in place of the one that played; false when it cannot be played.
using PlayMusic = bool(Device* device, const char* file, bool loop);
using StopMusic = void(Device* device);
// True once a music that was played has come to its end.
using HasMusicEnded = bool(Device* device);

enum class Bus : int { Effects, Music };
// From 0, silent, to 1.
using SetVolume = void(Device* device, Bus bus, float volume);

constexpr const char* OPEN = "wendle_sound_open";
constexpr const char* CLOSE = "wendle_sound_close";
constexpr const char* PLAY_SOUND = "wendle_sound_play_sound";
constexpr const char* PLAY_MUSIC = "wendle_sound_play_music";
constexpr const char* STOP_MUSIC = "wendle_sound_stop_music";
constexpr const char* HAS_MUSIC_ENDED = "wendle_sound_has_music_ended";
constexpr const char* SET_VOLUME = "wendle_sound_set_volume";

}  // namespace wendle::SoundModule
