// The folder in which the server keeps its state, the result key and the launcher tokens, all for the owner alone.
#pragma once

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
  // Writes nothing when nothing has changed.
  void Save(const State& state);
  State LastSaved() const;
  void WriteLauncherTokens(const State& state) const;

 private:
  void Write(const std::string& name, std::string_view content) const;

  std::string path_;
  std::string saved_;
  int lock_ = -1;
};

}  // namespace wendle::devserver
