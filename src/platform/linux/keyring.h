// The desktop's keyring, through libsecret, which is opened on the first call. Each call waits for the keyring's
// answer.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/linux/loaded_library.h"

namespace wendle {

class Keyring {
 public:
  // Each profile has secrets of its own.
  explicit Keyring(std::string profile);
  ~Keyring();

  // Where no keyring runs or the library is missing, nothing is found and nothing can be stored or erased.
  std::optional<std::string> Find(const std::string& key);
  bool Store(const std::string& key, const std::string& secret);
  bool Erase(const std::string& key);

 private:
  struct Calls;

  // Null where the library or one of its functions is missing.
  const Calls* Open();

  std::string profile_;
  bool reachable_;
  LoadedLibrary library_{"libsecret-1.so.0", "the desktop's keyring"};
  std::unique_ptr<Calls> calls_;
  bool opened_ = false;
};

}  // namespace wendle
