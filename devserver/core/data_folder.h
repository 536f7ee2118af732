// The folder in which the server keeps its state, the result key and the launcher tokens, all for the owner alone.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "devserver/core/state.h"

namespace wendle::devserver {

// Every operation throws when it cannot write.
class DataFolder {
 public:
  // Makes the folder and holds it against a second server, which would overwrite what this one saves.
  explicit DataFolder(std::string path);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  // Made on first use.
  std::string LoadResultKey() const;
  // None on the first start; a file that cannot be understood is set aside.
  std::optional<State> LoadState();
  // Writes nothing, and costs only a walk through the state, when nothing has changed since the last save; answers
  // whether it wrote.
  bool Save(const State& state);
  State LastSaved() const;
  void WriteLauncherTokens(const State& state) const;

 private:
  void Write(const std::string& name, std::string_view content) const;
  std::array<std::uint64_t, 2> DigestOf(const State& state) const;

  std::string path_;
  std::string saved_;
  std::array<std::uint64_t, 2> seeds_;
  std::optional<std::array<std::uint64_t, 2>> savedDigest_;  // Of the state that `saved_` holds, once known.
  int lock_ = -1;
};

}  // namespace wendle::devserver
