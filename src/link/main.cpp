// wendle-link: what the desktop starts for the game and for a "wendle://" link. A link goes to the running game over
// its socket; otherwise the game is started, and finds the link in its environment, which only the user can read. So
// a link stands on a command line only while this small program loads, and never on that of the game.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "base/files.h"
#include "base/log.h"
#include "platform/linux/secret_arguments.h"
#include "platform/linux/socket_deep_links.h"
#include "platform/linux/user_folders.h"

int main(int argc, char** argv) {
  using namespace wendle;
  const std::string link = SocketDeepLinks::FindLink(TakeArguments({argv + std::min(argc, 1), argv + argc}));
  if (SocketDeepLinks::HandOver(UserFolders::Runtime(), link)) return EXIT_SUCCESS;
  if (!link.empty()) setenv(LINK_VARIABLE, link.c_str(), 1);
  const std::string game = ProgramFolder() + "/wendle";
  char name[] = "wendle";
  char* const arguments[] = {name, nullptr};
  execv(game.c_str(), arguments);
  Log::Error("Cannot start the game: " + game + " cannot be run.");
  return EXIT_FAILURE;
}
