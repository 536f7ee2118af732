// Secrets in the desktop's keyring or, where none runs, in a file that only its owner can read.
#pragma once

#include <map>

#include "platform/linux/file_preferences.h"
#include "platform/linux/keyring.h"
#include "platform/protected_storage.h"

namespace wendle {

class DesktopProtectedStorage final : public ProtectedStorage {
 public:
  explicit DesktopProtectedStorage(const std::string& profileFolder);

  std::optional<std::string> Get(std::string_view key) override;
  void Set(std::string_view key, std::string_view value) override;
  void Delete(std::string_view key) override;

 private:
  Keyring keyring_;

  // What the keyring could not take or erase. It is newer than anything the keyring holds under the same key.
  FilePreferences file_;

  // The game asks for its token before every call, and the keyring is slow.
  std::map<std::string, std::optional<std::string>, std::less<>> known_;
};

}  // namespace wendle
