// wendle-title-pictures FOLDER: draws the title's first frame once, in a window that nobody sees and at the size that
// a first start opens, and leaves the vector art that it rasterised in FOLDER, in the picture cache's own form and
// with the list of what the frame asked for and of the states that it drew with. The build installs the folder beside
// the assets, so that the first start after installing reads the title's pictures as a later start reads its own cache.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/app.h"
#include "base/clock.h"
#include "base/files.h"
#include "base/random.h"
#include "engine/engine.h"
#include "platform/linux/linux_platform.h"
#include "platform/picture_cache.h"
#include "platform/platform.h"
#include "widgets/transitions/transition_helper.h"

namespace wendle {
namespace {

// Nothing of the user's own is read or written: the profile, the driver's cache and the sockets stay in a folder
// beside the pictures, which goes when they are made, and no sound is played.
void DrawTitle(const std::string& folder) {
  const std::string home = folder + ".home";
  for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
    setenv(variable, home.c_str(), 1);
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  std::filesystem::create_directories(home);
  {
    const SystemClock clock;
    Chance chance;
    LinuxPlatform platform({.profileFolder = home + "/profile", .offscreen = true, .pictureFolder = folder});
    Engine engine(Platform::Instance());
    const App app(engine, {});
    Engine::LoadScene(Scene::MAIN_MENU);
    // As the main loop times its first frame: from just before it. Some motions stand still on a frame of no time.
    const auto begun = std::chrono::steady_clock::now();
    engine.Frame(std::chrono::duration<float>(std::chrono::steady_clock::now() - begun).count());
    Platform::Instance().pictureCache.FirstFrameShown();
    const std::string states = folder + "/" + std::string(LinuxPlatform::FIRST_FRAME_STATES);
    if (!ReplaceFile(states, DrawingStatesText(platform.FirstFrameStates()))) {
      throw std::runtime_error("Cannot write " + states);
    }
  }
  std::filesystem::remove_all(home);
}

}  // namespace
}  // namespace wendle

int main(int argc, char** argv) {
  constexpr auto USAGE = "usage: wendle-title-pictures FOLDER\nRasterises the title's first frame into FOLDER.\n";
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(USAGE, stdout);
    return EXIT_SUCCESS;
  }
  if (argc != 2) {
    std::fputs(USAGE, stderr);
    return EXIT_FAILURE;
  }
  try {
    wendle::LinuxPlatform::PrepareProcess();
    wendle::DrawTitle(std::filesystem::absolute(argv[1]));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "wendle-title-pictures: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
