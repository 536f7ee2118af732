// The programs as they are shipped, on a virtual display and talking over real sockets, with a home folder of their
// own.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "support/platform/virtual_display.h"

namespace wendle {

class RealPrograms {
 public:
  static constexpr PixelSize WINDOW_SIZE{1280, 720};

  // Starts the display and the development server.
  RealPrograms();
  ~RealPrograms();

  // A small window manager on the display, so that windows take and give back the focus as on a player's desktop.
  void StartWindowManager();
  // Without a name the game stays on its sign-in scene.
  pid_t StartGame(std::string_view username = {});
  // One of the build's programs. It is stopped with the others.
  pid_t Start(const std::string& program, const std::vector<std::string>& arguments = {});
  // Asks it to end, and answers whether it did so cleanly.
  bool Quit(pid_t program);
  // Each program keeps its caches, the graphics driver's compiled shaders among them, in a folder of its own. Without
  // them its next start is as the first after it was installed.
  void ForgetCaches(const std::string& program);
  // Where that program's caches are, as XDG_CACHE_HOME names them.
  std::string CacheOf(const std::string& program) const { return home_ / ("cache/" + program); }

  // A real window cannot be asked where its buttons are. The same screens, rehearsed in process, can.
  void Click(const std::string& button);
  // Clicks the buttons in turn, over and over, until the server has answered that endpoint.
  bool ClickUntilCalled(const std::vector<std::string>& buttons, std::string_view endpoint);
  bool WasCalled(std::string_view endpoint) const;
  int TimesCalled(std::string_view endpoint) const;

  // The system browser is a stand-in that notes the address and shows a window of its own, which takes the focus.
  int BrowserOpenings() const;
  std::string FocusedWindow() const;
  // As the player closes the browser. The window manager hands the focus back to the game.
  void CloseBrowsers();
  // What the programs have written to their error streams.
  std::string Log() const;

  VirtualDisplay display{WINDOW_SIZE};

 private:
  std::vector<std::string> Command(const std::string& program, const std::vector<std::string>& arguments) const;

  TemporaryFolder home_;
  std::map<std::string, Vec2> places_;
  std::vector<std::string> environment_;
  ChildProcesses children_;
  std::vector<pid_t> running_;
};

}  // namespace wendle
