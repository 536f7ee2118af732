// Finds the game's pictures, texts and sounds by their path without extension, such as "Stats/Damage".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wendle {

enum class ResourceKind {
  Picture,  // .svg, .png, .jpg
  Text,     // .json, .txt, .atlas
  Sound,    // .ogg, .wav
};

// Texts from the server become resource paths, so a path that is absolute or holds ".." or NUL finds nothing.
class ResourceStore {
 public:
  explicit ResourceStore(std::filesystem::path root);

  // The assets that were installed with the running program.
  static std::filesystem::path InstalledRoot();

  std::optional<std::filesystem::path> Find(ResourceKind kind, std::string_view path) const;
  bool Has(ResourceKind kind, std::string_view path) const { return Find(kind, path).has_value(); }
  std::optional<std::string> Read(ResourceKind kind, std::string_view path) const;

  // The paths of the resources that lie directly in a folder, sorted.
  std::vector<std::string> List(ResourceKind kind, std::string_view folder) const;

 private:
  std::filesystem::path root_;
};

}  // namespace wendle
