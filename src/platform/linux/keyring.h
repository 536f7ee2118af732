// The desktop's keyring, through libsecret. Each call waits for the keyring's answer.
#pragma once

#include <optional>
#include <string>

namespace wendle {

class Keyring {
 public:
  // Each profile has secrets of its own.
  explicit Keyring(std::string profile);

  // Where no keyring runs, nothing is found and nothing can be stored or erased.
  std::optional<std::string> Find(const std::string& key);
  bool Store(const std::string& key, const std::string& secret);
  bool Erase(const std::string& key);

 private:
  std::string profile_;
  bool reachable_;
};

}  // namespace wendle
