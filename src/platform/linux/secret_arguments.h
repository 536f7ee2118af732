// The game's command line, as every local user sees it in the process list, without the secrets that it was started
// with: the launcher's token and a link that carries a sign-in.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace wendle {

// Copies the arguments, and then blanks the secrets among them where the process list reads them. The launcher's token
// may also come in the environment, which only the user can read; it is taken out of there too.
std::vector<std::string> TakeArguments(std::span<char*> arguments);

}  // namespace wendle
