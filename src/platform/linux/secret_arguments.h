// The game's command line, as every local user sees it in the process list, without the secrets that it was started
// with: the launcher's token and a link that carries a sign-in.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace wendle {

// Blanks the secrets among the arguments where the process list reads them, and keeps a copy of each. A program runs
// it as it is loaded, with WENDLE_BLANKS_SECRET_ARGUMENTS_AS_IT_LOADS, before any library or static of its own starts
// its work.
void HideSecretArgumentsAtStart(int argc, char** argv, char** environment);

// Copies the arguments, and then blanks the secrets among them where the process list reads them. The copy gives
// those that were blanked as the program loaded back as they were.
std::vector<std::string> TakeArguments(std::span<char*> arguments);

// The launcher's token and a link may also come in the environment, which only the user can read. Adds them to the
// arguments, and takes them out of the environment, which children would inherit.
void TakeSecretVariables(std::vector<std::string>& arguments);

// The other way, for a program that starts the game: the arguments without the token and the links, which are put
// into the environment, the first of each only, as the game would take them from its arguments.
std::vector<std::string> MoveSecretsToEnvironment(std::vector<std::string> arguments);

}  // namespace wendle

// Names the blanking in the program's first initialiser of all, which runs before those of the libraries that it
// loads. Only a program has such initialisers, and not a library: so the program says it, once, in its own sources.
#define WENDLE_BLANKS_SECRET_ARGUMENTS_AS_IT_LOADS                                                                \
  [[gnu::section(".preinit_array"), gnu::used]] static void (*wendleBlanksSecretArguments)(int, char**, char**) = \
      ::wendle::HideSecretArgumentsAtStart
