#include <gmock/gmock.h>

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "base/crypto.h"
#include "base/files.h"
#include "platform/linux/loaded_library.h"
#include "platform/linux/loaded_network.h"
#include "platform/sdl/loadable/sound_mixer.h"
#include "support/base/test_environment.h"
#include "support/platform/real_system.h"

namespace wendle {
namespace {

TEST(LoadedLibraries, OpenOnceOnFirstUseAndSayWhy) {
  LoadedLibrary system("libc.so.6", "the test");
  EXPECT_EQ(CountLogged("libc.so.6"), 0);
  EXPECT_EQ(system.Find<pid_t()>("getpid")(), getpid());
  EXPECT_TRUE(system.Available());
  EXPECT_EQ(CountLogged("Loaded libc.so.6 for the test."), 1);

  // A missing function leaves the library open for the others.
  EXPECT_EQ(system.Find<void()>("no_such_function_here"), nullptr);
  EXPECT_EQ(CountLogged("libc.so.6 has no no_such_function_here: the test is not available."), 1);
  EXPECT_TRUE(system.Available());
}

TEST(LoadedLibraries, AMissingOneIsToldOnceAndFindsNothing) {
  LoadedLibrary missing("libwendle-nowhere.so.7", "the sky");
  EXPECT_FALSE(missing.Available());
  EXPECT_EQ(missing.Find<void()>("anything"), nullptr);
  EXPECT_FALSE(missing.Available());
  EXPECT_EQ(CountLogged("No libwendle-nowhere.so.7"), 1);
  EXPECT_EQ(CountLogged("the sky is not available."), 1);
}

// A module that the loader cannot map (a linker's faulty layout, a library gone) would leave the game silently
// without sound, codes or a network: every one that the build makes must map.
TEST(LoadedLibraries, EveryModuleThatTheBuildMakesMaps) {
  const std::filesystem::path folder = ProgramFolder() + "/../lib/wendle";
  std::set<std::string> mapped;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    void* module = dlopen(entry.path().c_str(), RTLD_NOW | RTLD_LOCAL);
    EXPECT_NE(module, nullptr) << dlerror();
    if (module != nullptr) mapped.insert(entry.path().filename().string());
  }
  EXPECT_THAT(mapped, testing::IsSupersetOf({"libwendle-network.so", "libwendle-qr.so", "libwendle-sound.so"}));
}

TEST(LoadedLibraries, APreparedOneIsMappedBeforeItsFirstUseWhichAloneIsLogged) {
  const std::string file = ProgramFolder() + "/" + SoundModule::FILE;
  const auto mapped = [&] { return dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD) != nullptr; };
  LoadedLibrary module(file, "the test");
  module.Prepare();
  EXPECT_TRUE(WaitUntil(mapped));
  EXPECT_TRUE(WaitUntil([&] { return module.IsPrepared(); }));
  EXPECT_EQ(CountLogged("libwendle-sound.so"), 0);

  EXPECT_NE(module.Find<SoundModule::Open>(SoundModule::OPEN), nullptr);
  EXPECT_EQ(CountLogged("Loaded " + file + " for the test."), 1);
}

TEST(LoadedLibraries, APreparedMissingOneIsToldOnceOnFirstUse) {
  LoadedLibrary missing("libwendle-nowhere.so.7", "the sky");
  missing.Prepare();
  missing.Prepare();
  EXPECT_EQ(missing.Find<void()>("anything"), nullptr);
  EXPECT_FALSE(missing.Available());
  EXPECT_EQ(CountLogged("No libwendle-nowhere.so.7"), 1);
}

// The game opens the cipher library by the name that the network module, which links it, finds it by: one mapping.
TEST(LoadedLibraries, TheCipherLibraryIsTheNetworkModulesOwn) {
  ASSERT_TRUE(AesEncrypt("text", std::string(16, 'k'), std::string(AES_BLOCK_BYTES, 'v')));
  ASSERT_TRUE(NetworkLibrary().Available());
  std::set<std::string> files;
  std::istringstream maps(ReadFile("/proc/self/maps").value_or(""));
  for (std::string line; std::getline(maps, line);) {
    if (line.find("/libcrypto.so") != std::string::npos) files.insert(line.substr(line.find('/')));
  }
  EXPECT_EQ(files.size(), 1) << testing::PrintToString(files);
}

}  // namespace
}  // namespace wendle
