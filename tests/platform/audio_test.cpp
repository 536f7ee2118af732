#include <gtest/gtest.h>

#include "base/files.h"
#include "platform/driver_leaks.h"
#include "platform/resource_store.h"
#include "platform/sdl/sdl_audio.h"
#include "support/base/temporary_folder.h"
#include "support/base/test_environment.h"
#include "support/platform/real_system.h"

namespace wendle {
namespace {

using namespace std::string_literals;

// A tenth of a second of silence: 8 bits, one channel, 8,000 samples a second.
const std::string SHORT_WAVE =
    "RIFF\x44\x03\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1F\0\0\x40\x1F\0\0\x01\0\x08\0"
    "data\x20\x03\0\0"s +
    std::string(800, '\x80');

class RealAudio : public testing::Test {
 protected:
  RealAudio() {
    for (const char* file : {"Sounds/Click.wav", "Music/One.wav", "Music/Two.wav"})
      ReplaceFile(assets / file, SHORT_WAVE);
  }

  IgnoreDriverLeaks ignoreDriverLeaks;
  TemporaryFolder assets;
  ResourceStore resources{assets.Path()};
};

TEST_F(RealAudio, APlaylistGoesRoundAndAMissingSoundIsMentionedOnce) {
  const ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
  SdlAudio audio(resources);
  for (const char* sound : {"Click", "Missing", "Missing"}) audio.PlaySound(sound);
  EXPECT_EQ(CountLogged("Cannot load the sound"), 1);

  audio.StartPlaylist({"One", "Two"}, "Two");
  EXPECT_EQ(audio.CurrentTrack(), "Two");
  EXPECT_TRUE(WaitUntil([&] {
    audio.Update();
    return audio.CurrentTrack() == "One";
  }));
  audio.StopPlaylist();
  audio.Update();
  EXPECT_EQ(audio.CurrentTrack(), "");
}

// The first song may come before the module is mapped: it waits for a later frame rather than hold this one up, and
// then plays.
TEST_F(RealAudio, ASongStartedBeforeTheModuleIsMappedPlaysOnceItIs) {
  const ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
  SdlAudio audio(resources);
  audio.StartPlaylist({"One", "Two"}, "One");
  EXPECT_TRUE(WaitUntil([&] {
    audio.Update();
    return audio.CurrentTrack() == "Two";
  }));
}

TEST_F(RealAudio, WithoutADeviceItIsSilentButKeepsTrack) {
  const ScopedVariable driver("SDL_AUDIODRIVER", "no-such-driver");
  SdlAudio audio(resources);
  audio.PlaySound("Click");
  audio.SetVolume(AudioBus::Effects, 0);
  audio.StartPlaylist({"One", "Two"}, "One");
  audio.Update();
  EXPECT_EQ(audio.CurrentTrack(), "One");
}

}  // namespace
}  // namespace wendle
