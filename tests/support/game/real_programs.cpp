#include "support/game/real_programs.h"

#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "platform/linux/file_preferences.h"
#include "session/zibo_session_helper.h"
#include "support/game/battle_driver.h"

namespace wendle {
namespace {

// From the lobby into the next stage, and out of it again.
std::map<std::string, Vec2> Rehearse(const std::string& preferencesFile) {
  Game game;
  // Needed for its constructor alone, which sets the preference that hides the tips. The copy
  // below carries it over to the real game.
  const BattleDriver driver(game);
  game.SignIn("newcomer");

  std::map<std::string, Vec2> places;
  game.RunUntil([&] { return game.CanPress("Button_Gem"); });
  // Recorded but not pressed, so that the walk below still starts from the lobby.
  places["Button_Gem"] = game.ToPixels(game.Find("Button_Gem").WorldRect().Center());
  // The order matters: each button is waited for after the one before it has been pressed.
  for (const char* button : {"Button_WildHunt", "Button_Battle", "Button_Menu", "Button_GiveUp", "Button_Yes"}) {
    game.RunUntil([&] { return game.CanPress(button); });
    // Lets a panel that is still moving come to rest before the button's place is read.
    game.Settle();
    places[button] = game.ToPixels(game.Find(button).WorldRect().Center());
    game.Press(button);
  }

  // No tip and no dojo earnings are to cover the real game's buttons either.
  ZiboSessionHelper::SetLastCollectTimestamp(SystemClock().NowMs());
  FilePreferences preferences(preferencesFile);
  for (const auto& [key, value] : game.platform.preferences.All()) {
    // The first alternative of the stored value is the int; whatever else is there is read as a
    // string.
    value.index() == 0 ? preferences.SetInt(key, std::get<int>(value))
                       : preferences.SetString(key, std::get<std::string>(value));
  }
  // Belongs to the rehearsal and must not be carried into the real game.
  preferences.DeleteKey("transactionId");
  preferences.Save();
  return places;
}

}  // namespace

// `home_` is declared before `places_` and so exists when the rehearsal writes into it. The
// preferences are saved before any real game can start.
RealPrograms::RealPrograms() : places_(Rehearse(home_ / "data/wendle/local/preferences.json")) {
  // Port 0 lets the system choose a free port, which the greeting then tells. `environment_` is
  // still empty here, so the server starts without the addresses that the other programs get.
  const auto [server, greeting] = StartAndReadLine(
      children_, Command("wendle-devserver", {"--data", home_ / "server", "--port", "0", "--site-port", "0"}));
  running_.push_back(server);

  // "Serving the game at URL and its site at URL"
  const std::vector<std::string> words = Split(greeting, ' ');
  const std::string browser = home_ / "browser";
  // Each opening adds one line with the address to `openings` and one with the window's process id
  // to `browsers`. BrowserOpenings counts the first file and CloseBrowsers signals the processes
  // in the second.
  ReplaceFile(browser, Format(R"(#!/bin/sh
echo "$1" >> {0}/openings
setsid xmessage -name StandInBrowser -geometry 600x300+300+200 "The store" >/dev/null 2>&1 &
echo $! >> {0}/browsers
)",
                              home_.Path()));
  std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
  // Counted from zero, word 4 of the greeting is the game's URL and the last word is the site's.
  // The scheme is cut off because this variable takes a bare host and port.
  environment_ = {"BROWSER=" + browser, "WENDLE_LOCAL_HOST=" + ReplaceAll(words.at(4), "http://", ""),
                  "WENDLE_LOCAL_SITE_URL=" + words.back(),
                  "WENDLE_RESULT_KEY=" + ReadFile(home_ / "server/result-key").value()};
}

// Quit removes the entry each time, so the loop ends. Going from the back stops the server last,
// after the programs that talk to it.
RealPrograms::~RealPrograms() {
  while (!running_.empty()) Quit(running_.back());
}

void RealPrograms::StartWindowManager() {
  running_.push_back(children_.Start({"openbox", "--sm-disable"}).value());
  // It owns the screen once it answers for its settings.
  WaitUntil([] { return Contains(RunCommand("xprop -root _NET_SUPPORTING_WM_CHECK 2>&1"), "window id"); }, 10);
}

pid_t RealPrograms::StartGame(std::string_view username) {
  if (username.empty()) return Start("wendle", {"--local"});
  // The token is a file in the server's data folder, named after the player. An unknown name has
  // no such file, and value() throws.
  return Start("wendle", {"--local", "-token", ReadFile(home_ / ("server/tokens/" + std::string(username))).value()});
}

// The driver makes only the last folder of its cache's path.
pid_t RealPrograms::Start(const std::string& program, const std::vector<std::string>& arguments) {
  std::filesystem::create_directories(CacheOf(program));
  // Throws if the program could not be started, so `running_` holds only real processes.
  return running_.emplace_back(children_.Start(Command(program, arguments)).value());
}

bool RealPrograms::Quit(pid_t program) {
  children_.Stop(program);
  std::erase(running_, program);
  int status = 0;
  // Clean means a normal exit with status 0. A program that a signal ended answers false.
  return waitpid(program, &status, 0) == program && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void RealPrograms::Click(const std::string& button) {
  // Throws for a button that the rehearsal did not record. The command ends with a pause of half a
  // second, which also spaces out clicks in a row.
  const Vec2 place = places_.at(button);
  // Within the game's window, which a window manager moves away from the corner. Until it is shown nothing is clicked.
  RunCommand(
      Format("xdotool search --onlyvisible --name '^Wendle$' mousemove --window %1 {0:0} {1:0} click 1; sleep 0.5",
             place.x, place.y));
}

bool RealPrograms::ClickUntilCalled(const std::vector<std::string>& buttons, std::string_view endpoint) {
  constexpr int PATIENCE_SECONDS = 240;
  std::size_t turn = 0;
  const auto clickOrFinish = [&] {
    // The log is asked before each click, so nothing more is clicked once the answer is there.
    if (WasCalled(endpoint)) return true;
    // Two buttons are clicked as 0, 1, 0, 1 and so on. The list must not be empty, since its size
    // is the divisor.
    Click(buttons[turn++ % buttons.size()]);
    return false;
  };
  return WaitUntil(clickOrFinish, PATIENCE_SECONDS);
}

bool RealPrograms::WasCalled(std::string_view endpoint) const { return TimesCalled(endpoint) > 0; }

int RealPrograms::TimesCalled(std::string_view endpoint) const {
  const std::string log = Log();
  // The status in front leaves out calls that failed, and the line break behind keeps an endpoint
  // from matching a longer one that begins with the same name.
  const std::string line = Format("200 /game-services/{0}\n", endpoint);
  int count = 0;
  for (std::size_t at = 0; (at = log.find(line, at)) != std::string::npos; at += line.size()) ++count;
  return count;
}

int RealPrograms::BrowserOpenings() const {
  // No file yet means that the browser has not been opened, which counts as 0.
  return static_cast<int>(std::ranges::count(ReadFile(home_ / "openings").value_or(""), '\n'));
}

std::string RealPrograms::FocusedWindow() const {
  return Trim(RunCommand("xdotool getwindowfocus getwindowname 2>&1"));
}

void RealPrograms::CloseBrowsers() {
  for (const std::string& pid : Split(ReadFile(home_ / "browsers").value_or(""), '\n')) {
    if (!pid.empty()) kill(std::stoi(pid), SIGTERM);
  }
}

void RealPrograms::ForgetCaches(const std::string& program) {
  std::error_code ignored;
  // The error is taken and dropped, so a folder that cannot be removed does not throw.
  std::filesystem::remove_all(CacheOf(program), ignored);
}

std::string RealPrograms::Log() const { return ReadFile(home_ / "log").value_or(""); }

// Nothing of the user's own configuration, keyring or sound is reached. Leaks are left to the tests that run in
// process, because the graphics driver has some of its own.
std::vector<std::string> RealPrograms::Command(const std::string& program,
                                               const std::vector<std::string>& arguments) const {
  // The shell takes the word after the script as $0, here the log, and the rest as "$@", which
  // `env` reads as settings followed by the program. With `exec` the program keeps the process id
  // that was started, so signals and the exit status are its own. Appending lets all programs
  // share one log.
  std::vector<std::string> command{"sh",
                                   "-c",
                                   R"(exec env "$@" 2>>"$0")",
                                   home_ / "log",
                                   "XDG_CONFIG_HOME=" + home_ / "config",
                                   "XDG_DATA_HOME=" + home_ / "data",
                                   "XDG_CACHE_HOME=" + CacheOf(program),
                                   "MESA_SHADER_CACHE_DIR=" + CacheOf(program) + "/mesa",
                                   "XDG_RUNTIME_DIR=" + home_.Path(),
                                   "DBUS_SESSION_BUS_ADDRESS=disabled:",
                                   "SDL_AUDIODRIVER=dummy",
                                   "ASAN_OPTIONS=detect_leaks=0"};
  // These must stand before the program, because `env` takes the first word without an equals sign
  // as the command to run.
  command.insert(command.end(), environment_.begin(), environment_.end());
  command.push_back(ProgramFolder() + "/" + program);
  command.insert(command.end(), arguments.begin(), arguments.end());
  return command;
}

}  // namespace wendle
