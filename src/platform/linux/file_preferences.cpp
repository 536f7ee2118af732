/*
 * Loads preferences from one JSON object of texts and numbers on construction, and Store writes
 * the whole set back. The constructor settles `mayWrite_`; once that is false, Store leaves the
 * disk alone.
 */
#include "platform/linux/file_preferences.h"

#include <filesystem>

#include "base/files.h"
#include "base/json.h"
#include "platform/linux/user_folders.h"

namespace wendle {
namespace {

std::optional<Preferences::Values> ReadValues(const std::string& path) {
  const auto json = Json::TryParse(ReadFile(path).value_or(""));
  if (!json || !json->IsObject()) return std::nullopt;
  Preferences::Values values;
  for (const auto& [key, value] : json->Members()) {
    if (value.IsText()) {
      values[key] = value.AsText();
    } else if (value.IsNumber()) {
      values[key] = value.AsInt();
    } else {
      // One value of another kind, such as true or a list, rejects the whole file: skipping it
      // would lose that entry at the next write.
      return std::nullopt;
    }
  }
  return values;
}

}  // namespace

FilePreferences::FilePreferences(std::string path)
    : path_(std::move(path)), folder_(std::filesystem::path(path_).parent_path()) {
  // Before the file is read: through a linked folder it would be another user's.
  if (!UserFolders::SetLinksAside(folder_)) {
    mayWrite_ = false;
    return;
  }
  if (KindOf(path_) == FileKind::Missing) return;
  if (auto values = ReadValues(path_)) {
    Restore(std::move(*values));
  } else {
    // Where the unreadable file could not be moved away, it must not be overwritten by the next
    // save.
    mayWrite_ = SetFileAside(path_);
  }
}

void FilePreferences::Store(const Values& values) {
  if (!mayWrite_ || !UserFolders::SetLinksAside(folder_)) return;
  Json json = Json::Object();
  for (const auto& [key, value] : values) json.Set(key, std::visit([](const auto& held) { return Json(held); }, value));
  ReplaceFile(path_, json.Dump());
}

}  // namespace wendle
