#include "platform/linux/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

namespace wendle::UserFolders {
namespace {

// The conventions have a relative path ignored.
std::optional<std::string> PathIn(const char* variable) {
  const char* path = std::getenv(variable);
  if (!path || *path != '/') return std::nullopt;
  return path;
}

std::string Home() {
  if (const auto home = PathIn("HOME")) return *home;
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_dir : ".";
}

}  // namespace

std::string Config() { return PathIn("XDG_CONFIG_HOME").value_or(Home() + "/.config") + "/wendle"; }

std::string Data() { return PathIn("XDG_DATA_HOME").value_or(Home() + "/.local/share") + "/wendle"; }

std::string Cache() { return PathIn("XDG_CACHE_HOME").value_or(Home() + "/.cache") + "/wendle"; }

// Without a runtime folder the game keeps its sockets among the user's own files: a name under /tmp could have been
// taken by anyone before the game came to make it.
std::string Runtime() {
  if (const auto runtime = PathIn("XDG_RUNTIME_DIR")) return *runtime + "/wendle";
  return Cache() + "/runtime";
}

}  // namespace wendle::UserFolders
