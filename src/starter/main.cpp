// wendle: what a player, a launcher or the desktop starts. A small program, quickly loaded, that keeps the secrets
// off every command line that lasts: it hands a link to the running game over its socket, or else starts the game
// (`wendle-game`, beside it) with the other arguments, and the launcher's token and the link in its environment,
// which only the user can read.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/files.h"
#include "base/log.h"
#include "platform/linux/secret_arguments.h"
#include "platform/linux/socket_deep_links.h"
#include "platform/linux/user_folders.h"

WENDLE_BLANKS_SECRET_ARGUMENTS_AS_IT_LOADS;

int main(int argc, char** argv) {
  using namespace wendle;
  std::vector<std::string> arguments = TakeArguments({argv + std::min(argc, 1), argv + argc});
  TakeSecretVariables(arguments);  // A link in the environment, as `./play` gives it, also goes to a running game.
  if (SocketDeepLinks::HandOver(UserFolders::Runtime(), SocketDeepLinks::FindLink(arguments))) return EXIT_SUCCESS;

  arguments = MoveSecretsToEnvironment(std::move(arguments));
  const std::string game = ProgramFolder() + "/wendle-game";
  arguments.insert(arguments.begin(), game);
  std::vector<char*> line;
  for (std::string& argument : arguments) line.push_back(argument.data());
  line.push_back(nullptr);
  execv(game.c_str(), line.data());
  Log::Error("Cannot start the game: " + game + " cannot be run.");
  return EXIT_FAILURE;
}
