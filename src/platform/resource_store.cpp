/*
 * Maps a kind and a path without extension to a file under one root, and back. `Find` tries the
 * kind's extensions in turn and `Read` builds on it, while `List` strips the extensions from what
 * a folder holds. The same path check guards them.
 */
#include "platform/resource_store.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "base/files.h"

namespace wendle {
namespace {

namespace fs = std::filesystem;

// The order is the preference: where both a .svg and a .png exist, `Find` takes the .svg. The
// arrays are static, so the span stays valid after the return.
std::span<const std::string_view> Extensions(ResourceKind kind) {
  static constexpr std::array<std::string_view, 3> PICTURE{".svg", ".png", ".jpg"};
  static constexpr std::array<std::string_view, 3> TEXT{".json", ".txt", ".atlas"};
  static constexpr std::array<std::string_view, 2> SOUND{".ogg", ".wav"};
  switch (kind) {
    case ResourceKind::Picture: return PICTURE;
    case ResourceKind::Text: return TEXT;
    case ResourceKind::Sound: return SOUND;
  }
  return {};
}

bool StaysInsideRoot(std::string_view path) {
  // Joining an absolute path to the root would replace the root. The test for ".." is broad and
  // refuses a name such as "a..b" too.
  return !path.empty() && !path.starts_with('/') && path.find("..") == std::string_view::npos &&
         path.find('\0') == std::string_view::npos;
}

}  // namespace

ResourceStore::ResourceStore(fs::path root) : root_(std::move(root)) {}

fs::path ResourceStore::InstalledRoot() { return ShareFolder() + "/assets"; }

std::optional<fs::path> ResourceStore::Find(ResourceKind kind, std::string_view path) const {
  if (!StaysInsideRoot(path)) return std::nullopt;
  for (const std::string_view extension : Extensions(kind)) {
    fs::path file = root_ / path;
    // Appends to the name, where replacing the extension would turn "v1.2" into "v1.svg".
    file += extension;
    if (std::error_code error; fs::is_regular_file(file, error)) return file;
  }
  return std::nullopt;
}

std::optional<std::string> ResourceStore::Read(ResourceKind kind, std::string_view path) const {
  const auto file = Find(kind, path);
  return file ? ReadFile(*file) : std::nullopt;
}

std::vector<std::string> ResourceStore::List(ResourceKind kind, std::string_view folder) const {
  std::vector<std::string> paths;
  if (!StaysInsideRoot(folder)) return paths;
  std::error_code error;
  // With `error` given, a folder that cannot be opened yields an empty list instead of an
  // exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(root_ / folder, error)) {
    if (std::ranges::count(Extensions(kind), entry.path().extension().string()) > 0) {
      paths.push_back((folder / entry.path().stem()).string());
    }
  }
  std::ranges::sort(paths);
  // "Hit.png" and "Hit.svg" both give "Hit". `unique` drops only neighbours, so the sort must come
  // first.
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  return paths;
}

}  // namespace wendle
