// Preferences in a JSON file that only its owner can read and that is always replaced whole.
#pragma once

#include <string>

#include "platform/preferences.h"

namespace wendle {

class FilePreferences final : public Preferences {
 public:
  // A file that cannot be read is set aside, and the preferences start empty; so is a link, which would lead to
  // another program's file, and so is a link in the place of the file's folder or of a folder of the game's above it,
  // before the file is read and before every write.
  explicit FilePreferences(std::string path);
  FilePreferences(const FilePreferences&) = delete;
  FilePreferences& operator=(const FilePreferences&) = delete;
  ~FilePreferences() override { Save(); }

 private:
  void Store(const Values& values) override;

  std::string path_;
  std::string folder_;
  bool mayWrite_ = true;
};

}  // namespace wendle
