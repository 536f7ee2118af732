#include "devserver/core/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "base/crypto.h"
#include "base/encoding.h"
#include "base/files.h"
#include "base/json_limits.h"
#include "base/record_json.h"
#include "devserver/core/understood.h"

namespace wendle::devserver {
namespace {

constexpr auto STATE_FILE = "/state.json";
constexpr auto KEY_FILE = "/result-key";
constexpr auto LOCK_FILE = "/server.lock";
constexpr size_t KEY_BYTES = 32;
constexpr size_t DRAFT_SUFFIX = std::string_view(".XXXXXX").size();

// A file is written beside itself under a drawn suffix and then renamed, so a kill in between leaves the draft.
void RemoveDrafts(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
    const std::string name = entry.path().filename();
    const size_t dot = name.size() > DRAFT_SUFFIX ? name.size() - DRAFT_SUFFIX : name.npos;
    if (dot == name.npos || name[dot] != '.' || !entry.is_regular_file(error)) continue;
    const fs::path finished = entry.path().parent_path() / name.substr(0, dot);
    const bool isDraft = finished.filename() == &STATE_FILE[1] || finished.filename() == &KEY_FILE[1] ||
                         finished.parent_path().filename() == "tokens";
    if (isDraft) fs::remove(entry.path(), error);
  }
}

}  // namespace

DataFolder::DataFolder(std::string path) : path_(std::move(path)) {
  if (!std::filesystem::exists(path_ + LOCK_FILE)) Write(LOCK_FILE, "");
  lock_ = open((path_ + LOCK_FILE).c_str(), O_RDONLY | O_CLOEXEC);
  if (flock(lock_, LOCK_EX | LOCK_NB) == 0) {
    RemoveDrafts(path_);
    return;
  }
  close(lock_);
  throw std::runtime_error("Cannot lock " + path_ + ": is another server using it?");
}

DataFolder::~DataFolder() { close(lock_); }

std::string DataFolder::LoadResultKey() const {
  const auto stored = Base64Decode(ReadFile(path_ + KEY_FILE).value_or(""));
  if (stored && stored->size() == KEY_BYTES) return *stored;
  const std::string key = RandomBytes(KEY_BYTES);
  Write(KEY_FILE, Base64Encode(key));
  return key;
}

std::optional<State> DataFolder::LoadState() {
  const std::string path = path_ + STATE_FILE;
  if (!std::filesystem::exists(path)) return std::nullopt;
  saved_ = ReadFile(path).value_or("");
  // A value of the wrong type, or a null, would be read as a blank, and the blank saved over it.
  const Json json = Json::TryParse(saved_, json_limits::OWN_TEXT).value_or(nullptr);
  try {
    if (State state = FromJson<State>(json);
        !state.accounts.empty() && WasUnderstood(json, ToJson(state), SentNull::IsUnreadable)) {
      return state;
    }
  } catch (const UnfitValue&) {
    // set aside below, as any other damage
  }
  saved_.clear();
  if (!SetFileAside(path)) throw std::runtime_error("Cannot read " + path);
  return std::nullopt;
}

void DataFolder::Save(const State& state) {
  std::string text = WriteRecord(state, {.omitAbsent = true});
  if (text == saved_) return;
  Write(STATE_FILE, text);
  saved_ = std::move(text);
}

State DataFolder::LastSaved() const {
  return FromJson<State>(Json::TryParse(saved_, json_limits::OWN_TEXT).value_or(nullptr));
}

void DataFolder::WriteLauncherTokens(const State& state) const {
  for (const auto& account : state.accounts) {
    if (!account->launcherToken.empty()) Write("/tokens/" + account->username, account->launcherToken);
  }
}

void DataFolder::Write(const std::string& name, std::string_view content) const {
  if (!ReplaceFile(path_ + name, content)) throw std::runtime_error("Cannot write " + path_ + name);
}

}  // namespace wendle::devserver
