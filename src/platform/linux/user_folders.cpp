#include "platform/linux/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string_view>

#include "base/files.h"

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

std::string ConfigBase() { return PathIn("XDG_CONFIG_HOME").value_or(Home() + "/.config"); }
std::string DataBase() { return PathIn("XDG_DATA_HOME").value_or(Home() + "/.local/share"); }
std::string CacheBase() { return PathIn("XDG_CACHE_HOME").value_or(Home() + "/.cache"); }

constexpr std::string_view OWN = "/wendle";

}  // namespace

std::string Config() { return ConfigBase() + std::string(OWN); }

std::string Data() { return DataBase() + std::string(OWN); }

std::string Cache() { return CacheBase() + std::string(OWN); }

// Without a runtime folder the game keeps its sockets among the user's own files: a name under /tmp could have been
// taken by anyone before the game came to make it.
std::string Runtime() {
  if (const auto runtime = PathIn("XDG_RUNTIME_DIR")) return *runtime + std::string(OWN);
  return Cache() + "/runtime";
}

bool SetLinksAside(const std::string& folder) {
  std::string root;
  for (const std::optional<std::string>& base : {std::optional(ConfigBase()), std::optional(DataBase()),
                                                 std::optional(CacheBase()), PathIn("XDG_RUNTIME_DIR")}) {
    if (base && base->size() > root.size() && folder.starts_with(*base + "/")) root = *base;
  }
  return SetLinkedFoldersAside(root, folder);
}

}  // namespace wendle::UserFolders
