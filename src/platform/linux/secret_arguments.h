// The game's command line, as every local user sees it in the process list, without the secrets that it was started
// with: the launcher's token and a link that carries a sign-in.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace wendle {

// Copies the arguments, and then blanks the secrets among them where the process list reads them. A program that
// links this has its own blanked already as it is loaded, before any library or static starts its work; the copy
// gives them back as they were.
std::vector<std::string> TakeArguments(std::span<char*> arguments);

// The launcher's token and a link may also come in the environment, which only the user can read. Adds them to the
// arguments, and takes them out of the environment, which children would inherit.
void TakeSecretVariables(std::vector<std::string>& arguments);

// The other way, for a program that starts the game: the arguments without the token and the links, which are put
// into the environment, the first of each only, as the game would take them from its arguments.
std::vector<std::string> MoveSecretsToEnvironment(std::vector<std::string> arguments);

}  // namespace wendle
