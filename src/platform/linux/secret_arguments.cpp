/*
 * Keeps the launcher's token and deep links out of the command line that the process list shows.
 * Secrets are blanked in two passes: the first, as the program is loaded, remembers each original
 * by its address, and `TakeArguments` later puts these into its copy and blanks what is still
 * readable. Between programs the same secrets travel in two environment variables, which
 * `MoveSecretsToEnvironment` fills and `TakeSecretVariables` empties.
 */
#include "platform/linux/secret_arguments.h"

#include <strings.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace wendle {
namespace {

constexpr auto TOKEN_OPTION = "-token";
constexpr auto TOKEN_VARIABLE = "WENDLE_LAUNCHER_TOKEN";
constexpr auto LINK_VARIABLE = "WENDLE_LINK";
constexpr std::string_view LINK_PREFIX = "wendle://";

bool IsLink(const char* argument) { return strncasecmp(argument, LINK_PREFIX.data(), LINK_PREFIX.size()) == 0; }

bool IsSecret(const char* previous, const char* argument) {
  return (previous && std::strcmp(previous, TOKEN_OPTION) == 0) || IsLink(argument);
}

// Overwrites the text in place; the pointer stays the same, and `HiddenOriginal` finds the copy by
// it.
void Blank(char* argument) { std::memset(argument, 0, std::strlen(argument)); }

// An argument that was blanked as the program was loaded, found again by its place.
struct Hidden {
  const char* place;
  char* original;
};

// Constant initial values need no constructor, which would otherwise run after the early pass and
// wipe what it stored.
Hidden* hidden = nullptr;
int hiddenCount = 0;

const char* HiddenOriginal(const char* place) {
  for (int i = 0; i < hiddenCount; ++i) {
    if (hidden[i].place == place) return hidden[i].original;
  }
  return nullptr;
}

void TakeVariable(const char* variable, std::vector<std::string>& arguments, const char* option) {
  const char* value = std::getenv(variable);
  if (!value) return;
  if (option) arguments.emplace_back(option);
  arguments.emplace_back(value);
  // Only after the copy above, since `value` points into the environment.
  unsetenv(variable);
}

}  // namespace

// Nothing of the C++ runtime has started yet, so this keeps to the C library's plain functions.
void HideSecretArgumentsAtStart(int argc, char** argv, char**) {
  hidden = static_cast<Hidden*>(std::calloc(static_cast<std::size_t>(argc), sizeof(Hidden)));
  for (int i = 1; i < argc; ++i) {
    if (!IsSecret(argv[i - 1], argv[i])) continue;
    // Without room for a copy the argument is lost: that is better than left for others to read.
    if (char* original = hidden ? strdup(argv[i]) : nullptr) hidden[hiddenCount++] = {argv[i], original};
    Blank(argv[i]);
  }
}

std::vector<std::string> TakeArguments(std::span<char*> arguments) {
  std::vector<std::string> taken;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (const char* original = HiddenOriginal(arguments[i])) {
      taken.emplace_back(original);
      continue;
    }
    taken.emplace_back(arguments[i]);
    // Asks the copy for the previous argument, as the one in place may be blank already.
    if (IsSecret(i > 0 ? taken[i - 1].c_str() : nullptr, arguments[i])) Blank(arguments[i]);
  }
  return taken;
}

void TakeSecretVariables(std::vector<std::string>& arguments) {
  TakeVariable(TOKEN_VARIABLE, arguments, TOKEN_OPTION);
  TakeVariable(LINK_VARIABLE, arguments, nullptr);
}

std::vector<std::string> MoveSecretsToEnvironment(std::vector<std::string> arguments) {
  std::vector<std::string> kept;
  bool hasToken = false;
  bool hasLink = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // With "-token a -token b", `a` goes into the environment and `b` is dropped. A "-token" at
    // the very end has no value and is kept like an ordinary argument.
    if (arguments[i] == TOKEN_OPTION && i + 1 < arguments.size()) {
      if (!hasToken) setenv(TOKEN_VARIABLE, arguments[i + 1].c_str(), 1);
      hasToken = true;
      ++i;
    } else if (IsLink(arguments[i].c_str())) {
      if (!hasLink) setenv(LINK_VARIABLE, arguments[i].c_str(), 1);
      hasLink = true;
    } else {
      kept.push_back(std::move(arguments[i]));
    }
  }
  return kept;
}

}  // namespace wendle
