/*
 * Puts a file beside a given path, makes that path a symbolic link to it, and later tells whether
 * the file and the link were treated as they should be. The constructor needs the path to be free,
 * and the checks compare with the content and mode set there.
 */
#include "support/base/other_programs_file.h"

#include <filesystem>

#include "base/files.h"

namespace wendle {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms READABLE_BY_ALL =
    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;

}  // namespace

OtherProgramsFile::OtherProgramsFile(const std::string& link)
    : path_(fs::path(link).parent_path() / "other-program.json"), link_(link) {
  fs::create_directories(fs::path(link).parent_path());
  ReplaceFile(path_, CONTENT);
  // Set explicitly, since the mode a new file gets depends on the process.
  fs::permissions(path_, READABLE_BY_ALL);
  fs::create_symlink(path_, link);
}

testing::AssertionResult OtherProgramsFile::IsUntouched() const {
  if (ReadFile(path_) != CONTENT) return testing::AssertionFailure() << path_ << " was changed";
  if (fs::status(path_).permissions() != READABLE_BY_ALL) return testing::AssertionFailure() << "its mode changed";
  return testing::AssertionSuccess();
}

testing::AssertionResult OtherProgramsFile::WasSetAside() const {
  const std::string aside = link_ + ".unreadable";
  std::error_code error;
  // On an error read_symlink gives an empty path, so a link that is absent or has become a plain
  // file fails here too.
  if (fs::read_symlink(aside, error) != path_) return testing::AssertionFailure() << "the link is not " << aside;
  return testing::AssertionSuccess();
}

}  // namespace wendle
