#include "base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "base/format.h"
#include "base/log.h"

namespace wendle {
namespace {

namespace fs = std::filesystem;

class OpenFile {
 public:
  explicit OpenFile(const std::string& path, int flags = 0) : number_(OpenToRead(path, flags)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (number_ >= 0) close(number_);
  }

  bool IsOpen() const { return number_ >= 0; }
  int Number() const { return number_; }

 private:
  int number_;
};

ssize_t ReadSome(int descriptor, char* into, std::size_t count) {
  ssize_t read = 0;
  do {
    read = ::read(descriptor, into, count);
  } while (read < 0 && errno == EINTR);
  return read;
}

void MakePrivateFolders(const fs::path& folder) {
  fs::path made;
  for (const fs::path& name : folder) mkdir((made /= name).c_str(), S_IRWXU);
}

FileVersion VersionFrom(const struct stat& status) {
  return {
      .device = static_cast<std::uint64_t>(status.st_dev),
      .inode = static_cast<std::uint64_t>(status.st_ino),
      .size = static_cast<std::int64_t>(status.st_size),
      .modifiedNanoseconds = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

bool WriteDurably(int descriptor, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(descriptor, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  return fsync(descriptor) == 0;
}

}  // namespace

// Never through a link, which may lead to another program's file.
int OpenToRead(const std::string& path, int flags) {
  return open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | flags);
}

FileKind KindOf(const std::string& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0)
    return errno == ENOENT || errno == ENOTDIR ? FileKind::Missing : FileKind::Other;
  if (S_ISLNK(status.st_mode)) return FileKind::Link;
  return S_ISREG(status.st_mode) ? FileKind::File : FileKind::Other;
}

std::optional<std::string> ReadFile(const std::string& path) {
  const OpenFile file(path);
  if (!file.IsOpen()) return std::nullopt;
  // Read straight into a string of the file's size, rather than into one that doubles as it fills, which would leave
  // the heap holding its smaller copies and the string up to twice the text.
  struct stat status {};
  std::string content;
  if (fstat(file.Number(), &status) == 0 && S_ISREG(status.st_mode)) {
    content.resize(static_cast<std::size_t>(status.st_size));
  }
  std::size_t filled = 0;
  ssize_t count = 0;
  while (filled < content.size() &&
         (count = ReadSome(file.Number(), content.data() + filled, content.size() - filled)) > 0) {
    filled += static_cast<std::size_t>(count);
  }
  content.resize(filled);
  // Whatever a file that grew has beyond that, or the whole of one that has no size, such as a pipe.
  char block[1 << 14];
  while (count >= 0 && (count = ReadSome(file.Number(), block, sizeof block)) > 0) {
    content.append(block, static_cast<std::size_t>(count));
  }
  if (count < 0) return std::nullopt;
  return content;
}

std::optional<FileVersion> VersionOf(const std::string& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0 || S_ISLNK(status.st_mode)) return std::nullopt;
  return VersionFrom(status);
}

std::optional<std::string> ReadFilePart(const std::string& path, std::size_t offset, std::size_t length,
                                        const std::optional<FileVersion>& version) {
  const OpenFile file(path);
  if (!file.IsOpen()) return std::nullopt;
  // Asked of the open file, so that one put in its place after the question is not read.
  struct stat status {};
  if (version && (fstat(file.Number(), &status) != 0 || VersionFrom(status) != *version)) return std::nullopt;
  std::string part(length, '\0');
  std::size_t filled = 0;
  bool failed = false;
  while (filled < length) {
    const ssize_t count =
        pread(file.Number(), part.data() + filled, length - filled, static_cast<off_t>(offset + filled));
    if (count < 0 && errno == EINTR) continue;
    failed = count < 0;
    if (count <= 0) break;  // An error, or the end of the file.
    filled += static_cast<std::size_t>(count);
  }
  if (failed) return std::nullopt;
  part.resize(filled);
  return part;
}

bool ReplaceFile(const std::string& path, std::string_view content) {
  MakePrivateFolders(fs::path(path).parent_path());
  std::string draft = path + ".XXXXXX";
  const int descriptor = mkstemp(draft.data());
  const bool done = descriptor >= 0 && WriteDurably(descriptor, content) && rename(draft.c_str(), path.c_str()) == 0;
  if (!done) Log::Warning(Format("Could not write {0}: {1}", path, std::strerror(errno)));
  if (descriptor >= 0) {
    close(descriptor);
    if (!done) unlink(draft.c_str());
  }
  return done;
}

bool SetFileAside(const std::string& path) {
  std::error_code ignored;
  const std::string what = KindOf(path) != FileKind::Link ? Format("{0} is unreadable", path)
                           : fs::is_directory(path, ignored)
                               ? Format("{0} is a link to another folder, which the game does not follow,", path)
                               : Format("{0} is a link to another file, which the game does not follow,", path);
  std::string aside = path + ".unreadable";
  for (int number = 2; KindOf(aside) != FileKind::Missing; ++number) aside = Format("{0}.unreadable-{1}", path, number);
  std::error_code error;
  fs::rename(path, aside, error);
  Log::Warning(error ? Format("{0} and could not be set aside: {1}", what, error.message())
                     : Format("{0} and was set aside as {1}", what, aside));
  return !error;
}

bool SetLinkedFoldersAside(const std::string& root, const std::string& folder) {
  fs::path base = fs::path(root).lexically_normal();
  if (!base.has_filename()) base = base.parent_path();  // After a closing "/".
  const fs::path target = fs::path(folder).lexically_normal();
  fs::path below = target.lexically_relative(base);
  fs::path at = base;
  if (below.empty() || below == "." || *below.begin() == "..") {
    at = target.parent_path();
    below = target.filename();
  }
  for (const fs::path& name : below) {
    if (name.empty()) continue;  // After a closing "/".
    at /= name;
    struct stat status {};
    if (lstat(at.c_str(), &status) != 0) return errno == ENOENT;
    // What lay below the link is not the game's, and once it is set aside nothing stands below its place.
    if (S_ISLNK(status.st_mode)) return SetFileAside(at);
    if (!S_ISDIR(status.st_mode)) {
      Log::Warning(Format("{0} is not a folder, and the game keeps nothing in it", at.string()));
      return false;
    }
  }
  return true;
}

std::optional<bool> KeepFileToOwner(const std::string& path) {
  // Asked and changed of the open file, so that nothing put in its place meanwhile is changed.
  const OpenFile file(path, O_NONBLOCK);
  struct stat status {};
  if (!file.IsOpen() || fstat(file.Number(), &status) != 0) return std::nullopt;
  constexpr mode_t OTHERS = S_IRWXG | S_IRWXO;
  if ((status.st_mode & OTHERS) == 0) return false;
  if (fchmod(file.Number(), status.st_mode & (S_IRWXU | S_ISVTX)) != 0) return std::nullopt;
  return true;
}

std::string ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

std::string ShareFolder() { return fs::path(ProgramFolder()).parent_path() / "share" / "wendle"; }

}  // namespace wendle
