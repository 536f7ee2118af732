#include "platform/linux/desktop_protected_storage.h"

namespace wendle {
namespace {

// Stands in the file for a secret that the keyring could not be made to forget, or a logout would not last.
constexpr int DELETED = 1;

}  // namespace

DesktopProtectedStorage::DesktopProtectedStorage(const std::string& profileFolder)
    : keyring_(profileFolder), file_(profileFolder + "/secrets.json") {}

std::optional<std::string> DesktopProtectedStorage::Get(std::string_view key) {
  if (const auto entry = known_.find(key); entry != known_.end()) return entry->second;
  const std::string name(key);
  if (file_.GetInt(name) == DELETED) return std::nullopt;
  return known_[name] = file_.HasKey(name) ? file_.GetString(name) : keyring_.Find(name);
}

void DesktopProtectedStorage::Set(std::string_view key, std::string_view value) {
  if (Get(key) == value) return;
  const std::string name(key);
  known_[name] = value;
  keyring_.Store(name, std::string(value)) ? file_.DeleteKey(name) : file_.SetString(name, value);
  file_.Save();
}

void DesktopProtectedStorage::Delete(std::string_view key) {
  const std::string name(key);
  known_[name] = std::nullopt;
  keyring_.Erase(name) ? file_.DeleteKey(name) : file_.SetInt(name, DELETED);
  file_.Save();
}

}  // namespace wendle
