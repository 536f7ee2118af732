#include "devserver/core/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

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

// Every value that a save writes, folded into 128 bits without writing any of it: far cheaper than the text, and with
// no memory of its own. Equal states give equal digests; a change gives another one but for a chance that is nil in
// practice, all the more as the lanes start from drawn values that nobody outside knows. A value's kind and length
// go in before it, so that a text cannot end where its neighbour begins.
class Digest {
 public:
  explicit Digest(const std::array<std::uint64_t, 2>& seeds) : lanes_(seeds) {}

  std::array<std::uint64_t, 2> Lanes() const { return lanes_; }

  // As a record's fields are visited.
  template <class... Values>
  void operator()(std::string_view, const Values&... values) {
    (Add(values), ...);
  }

  template <class T>
  void Add(const T& value) {
    if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
      Word(static_cast<std::uint64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
      Word(std::bit_cast<std::uint64_t>(static_cast<double>(value)));
    } else if constexpr (std::is_same_v<T, std::string>) {
      Text(value);
    } else if constexpr (std::is_same_v<T, Json>) {
      AddJson(value);
    } else {
      const_cast<T&>(value).VisitFields(*this);  // visiting changes nothing
    }
  }
  template <class T>
  void Add(const Ref<T>& value) {
    Word(value ? 1 : 0);
    if (value) Add(*value);
  }
  template <class T>
  void Add(const std::optional<T>& value) {
    Word(value ? 1 : 0);
    if (value) Add(*value);
  }
  template <class T>
  void Add(const std::vector<T>& values) {
    Word(values.size());
    for (const T& value : values) Add(value);
  }
  template <class T, std::size_t N>
  void Add(const std::array<T, N>& values) {
    for (const T& value : values) Add(value);
  }

 private:
  void AddJson(const Json& json) {
    Word(static_cast<std::uint64_t>(json.GetKind()));
    switch (json.GetKind()) {
      case Json::Kind::Null: break;
      case Json::Kind::Bool: Word(json.AsBool() ? 1 : 0); break;
      case Json::Kind::Integer: Word(static_cast<std::uint64_t>(json.AsInt64())); break;
      case Json::Kind::Real: Word(std::bit_cast<std::uint64_t>(json.AsDouble())); break;
      case Json::Kind::Text: Text(json.AsText()); break;
      case Json::Kind::Array: Add(json.Items()); break;
      case Json::Kind::Object:
        Word(json.Members().size());
        for (const auto& member : json.Members()) {
          Text(member.key);
          AddJson(member.value);
        }
        break;
    }
  }

  void Text(std::string_view text) {
    Word(text.size());
    std::uint64_t word = 0;
    for (; text.size() >= sizeof word; text.remove_prefix(sizeof word)) {
      std::memcpy(&word, text.data(), sizeof word);
      Word(word);
    }
    if (text.empty()) return;
    word = 0;
    std::memcpy(&word, text.data(), text.size());
    Word(word);
  }

  // Each step is a bijection of the lane for a given word and of the word for a given lane, so that one word's change
  // always changes the lane that it enters.
  void Word(std::uint64_t word) {
    std::uint64_t& first = lanes_[0];
    std::uint64_t& second = lanes_[1];
    first = (first ^ word) * 0x9e3779b97f4a7c15U;
    first ^= first >> 29;
    second = std::rotl(second + word, 23) * 0xc2b2ae3d27d4eb4fU;
    second ^= second >> 31;
  }

  std::array<std::uint64_t, 2> lanes_;
};

std::array<std::uint64_t, 2> DrawSeeds() {
  std::array<std::uint64_t, 2> seeds{};
  const std::string drawn = RandomBytes(sizeof seeds);
  std::memcpy(seeds.data(), drawn.data(), sizeof seeds);
  return seeds;
}

}  // namespace

DataFolder::DataFolder(std::string path) : path_(std::move(path)), seeds_(DrawSeeds()) {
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
  savedDigest_.reset();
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

std::array<std::uint64_t, 2> DataFolder::DigestOf(const State& state) const {
  Digest digest(seeds_);
  digest.Add(state);
  return digest.Lanes();
}

bool DataFolder::Save(const State& state) {
  const auto digest = DigestOf(state);
  if (digest == savedDigest_) return false;
  std::string text = WriteRecord(state, {.omitAbsent = true});
  // The first save after a start knows no digest yet, and finds the file as it was read.
  const bool changed = text != saved_;
  if (changed) Write(STATE_FILE, text);
  saved_ = std::move(text);
  savedDigest_ = digest;
  return changed;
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
