// wendle-game: the game, which `wendle` starts. Its arguments are listed in USAGE.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/app.h"
#include "app/configuration.h"
#include "app/main_loop.h"
#include "base/clock.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/random.h"
#include "engine/engine.h"
#include "figure/mixer.h"
#include "platform/linux/linux_platform.h"
#include "platform/linux/secret_arguments.h"
#include "platform/linux/user_folders.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/resource_store.h"
#include "widgets/transitions/transition_helper.h"

WENDLE_BLANKS_SECRET_ARGUMENTS_AS_IT_LOADS;

namespace wendle {
namespace {

using Arguments = std::vector<std::string>;

constexpr auto USAGE = R"(usage: wendle [--local] [--scene NAME] [-token TOKEN] [wendle://...]
  --local       plays against the local development server, in a profile of its own
  --scene NAME  starts with another scene than the sign-in
  -token TOKEN  signs in with a launcher's token; WENDLE_LAUNCHER_TOKEN may hold it instead, where no other user
                can read it
  wendle://...  a link for the game, which a running game takes over
  --print-host  only checks the configuration and prints the game server's host, if there is one
  --help        prints this and ends
)";

// The first "--scene" counts, and the argument after it is the name. Without the option the game
// starts at the main menu.
std::string FirstScene(const Arguments& arguments) {
  const auto option = std::ranges::find(arguments, "--scene");
  if (option == arguments.end()) return std::string(Scene::MAIN_MENU);
  // Keeps option[1] below from reading past the last argument.
  if (option + 1 == arguments.end()) throw std::runtime_error("--scene needs the name of a scene");
  return option[1];
}

// Turns a configuration error into one that also names the file, since the message alone may not
// tell where to look.
ApiSettings Configuration() {
  const std::string path = UserFolders::Config() + "/config.json";
  try {
    return LoadConfiguration(path);
  } catch (const ConfigurationError& error) {
    throw std::runtime_error(Format("Bad configuration ({0}, or the environment): {1}", path, error.what()));
  }
}

// Builds the game from the bottom up: clock and chance, platform, engine, app. Locals are
// destroyed in reverse, so each outlives what was built after it.
void Play(const Arguments& arguments, const ApiSettings& settings) {
  const bool local = Contains(arguments, std::string("--local"));
  const SystemClock clock;
  Chance chance;
  // The title shows a figure: its data is read while the window opens, and so is the catalogue.
  const ResourceStore installed(ResourceStore::InstalledRoot());
  std::future<ZiboMixerStuff> figureData = Mixer::ReadAhead(installed);
  std::future<ZiboDatabase> catalogue = App::ReadCatalogue(installed);
  // A local game keeps its profile in "/local" and every other in "/default", so the two never
  // mix.
  LinuxPlatform platform({.application = {.arguments = arguments},
                          .profileFolder = UserFolders::Data() + (local ? "/local" : "/default"),
                          .walletScheme = settings.walletScheme});
  // Needs the platform, whose preferences it writes, and is set before the engine and the app are
  // built.
  if (local) Platform::Instance().preferences.SetInt("LOCALHOST", 1);

  Engine engine(Platform::Instance());
  const App app(engine, settings, std::move(figureData), std::move(catalogue));
  const std::string scene = FirstScene(arguments);
  // Checked before loading, so that a mistyped name ends the game with a message that quotes it.
  if (!Engine::HasScene(scene)) throw std::runtime_error(Format("There is no scene \"{0}\"", scene));
  Engine::LoadScene(scene);
  RunMainLoop(engine);
}

void Run(const Arguments& arguments) {
  if (Contains(arguments, std::string("--help")) || Contains(arguments, std::string("-h"))) {
    std::fputs(USAGE, stdout);
    return;
  }
  // Comes before the configuration is read: a link handed to a running game needs none, and a bad
  // file cannot stop it.
  if (LinuxPlatform::HandOverDeepLink(arguments)) return;
  const ApiSettings settings = Configuration();
  // The configuration has been loaded by now, so a bad one has already thrown and the check ends
  // in failure.
  if (Contains(arguments, std::string("--print-host"))) {
    std::puts(settings.host.c_str());
  } else {
    Play(arguments, settings);
  }
}

}  // namespace
}  // namespace wendle

int main(int argc, char** argv) {
  try {
    // Skips the program's name. With an argc of 0 the minimum is 0, both ends are argv, and the
    // list is empty instead of starting past its end.
    std::vector<std::string> arguments = wendle::TakeArguments({argv + std::min(argc, 1), argv + argc});
    wendle::TakeSecretVariables(arguments);
    wendle::LinuxPlatform::PrepareProcess();
    wendle::Run(arguments);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    // Unwinding has already destroyed whatever Play had built when the message is logged.
    wendle::Log::Error(error.what());
    return EXIT_FAILURE;
  }
}
