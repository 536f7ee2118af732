#include "platform/linux/secret_arguments.h"

#include <cstdlib>
#include <cstring>

#include "base/text.h"

namespace wendle {
namespace {

constexpr auto TOKEN_OPTION = "-token";
constexpr auto TOKEN_VARIABLE = "WENDLE_LAUNCHER_TOKEN";
constexpr auto LINK_PREFIX = "wendle://";

void Blank(char* argument) { std::memset(argument, 0, std::strlen(argument)); }

}  // namespace

std::vector<std::string> TakeArguments(std::span<char*> arguments) {
  std::vector<std::string> taken(arguments.begin(), arguments.end());
  for (size_t i = 0; i < arguments.size(); ++i) {
    const bool isToken = i > 0 && taken[i - 1] == TOKEN_OPTION;
    if (isToken || StartsWithIgnoreCase(taken[i], LINK_PREFIX)) Blank(arguments[i]);
  }
  if (const char* token = std::getenv(TOKEN_VARIABLE)) {
    taken.insert(taken.end(), {TOKEN_OPTION, token});
    unsetenv(TOKEN_VARIABLE);
  }
  return taken;
}

}  // namespace wendle
