#include "base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "base/format.h"
#include "base/log.h"

namespace wendle {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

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

std::optional<std::string> ReadFile(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rbe"), &std::fclose);
  if (!file) return std::nullopt;
  // Read straight into a string of the file's size, rather than into one that doubles as it fills, which would leave
  // the heap holding its smaller copies and the string up to twice the text.
  struct stat status {};
  std::string content;
  if (fstat(fileno(file.get()), &status) == 0 && S_ISREG(status.st_mode)) {
    content.resize(static_cast<std::size_t>(status.st_size));
    content.resize(std::fread(content.data(), 1, content.size(), file.get()));
  }
  // Whatever a file that grew has beyond that, or the whole of one that has no size, such as a pipe.
  char block[1 << 14];
  while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) content.append(block, count);
  if (std::ferror(file.get())) return std::nullopt;
  return content;
}

std::optional<FileVersion> VersionOf(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return VersionFrom(status);
}

std::optional<std::string> ReadFilePart(const std::string& path, std::size_t offset, std::size_t length,
                                        const std::optional<FileVersion>& version) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  // Asked of the open file, so that one put in its place after the question is not read.
  struct stat status {};
  if (version && (fstat(descriptor, &status) != 0 || VersionFrom(status) != *version)) {
    close(descriptor);
    return std::nullopt;
  }
  std::string part(length, '\0');
  std::size_t filled = 0;
  bool failed = false;
  while (filled < length) {
    const ssize_t count = pread(descriptor, part.data() + filled, length - filled, static_cast<off_t>(offset + filled));
    if (count < 0 && errno == EINTR) continue;
    failed = count < 0;
    if (count <= 0) break;  // An error, or the end of the file.
    filled += static_cast<std::size_t>(count);
  }
  close(descriptor);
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
  std::error_code error;
  std::string aside = path + ".unreadable";
  for (int number = 2; fs::exists(aside, error); ++number) aside = Format("{0}.unreadable-{1}", path, number);
  fs::rename(path, aside, error);
  Log::Warning(error ? Format("{0} is unreadable and could not be set aside: {1}", path, error.message())
                     : Format("{0} is unreadable and was set aside as {1}", path, aside));
  return !error;
}

std::string ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

std::string ShareFolder() { return fs::path(ProgramFolder()).parent_path() / "share" / "wendle"; }

}  // namespace wendle
