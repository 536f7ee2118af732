#include "base/files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/base/temporary_folder.h"

namespace wendle {
namespace {

namespace fs = std::filesystem;

TEST(Files, AreReplacedWholeAndKeptPrivate) {
  const TemporaryFolder folder;
  const std::string path = folder / "new/state";
  EXPECT_FALSE(ReadFile(path));
  ASSERT_TRUE(ReplaceFile(path, "a long first text") && ReplaceFile(path, "short"));
  EXPECT_EQ(ReadFile(path), "short");
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  EXPECT_FALSE(ReplaceFile(folder / "new", "a folder is in the way"));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST(Files, APartIsReadFromItsOffset) {
  const TemporaryFolder folder;
  ASSERT_TRUE(ReplaceFile(folder / "text", "0123456789"));
  EXPECT_EQ(ReadFilePart(folder / "text", 3, 4), "3456");
  EXPECT_EQ(ReadFilePart(folder / "text", 8, 4), "89");
  EXPECT_EQ(ReadFilePart(folder / "text", 12, 4), "");
  EXPECT_FALSE(ReadFilePart(folder / "missing", 0, 4));
  const auto version = VersionOf(folder / "text");
  EXPECT_EQ(ReadFilePart(folder / "text", 3, 4, version), "3456");
  ASSERT_TRUE(ReplaceFile(folder / "text", "0123456789"));
  EXPECT_FALSE(ReadFilePart(folder / "text", 3, 4, version));  // the same text, but another file
  // The system's own files say that they are empty, and are read whole.
  EXPECT_TRUE(ReadFile("/proc/self/stat").value_or("").starts_with(std::to_string(getpid()) + " ("));
}

TEST(Files, SettingAsideNeverOverwrites) {
  const TemporaryFolder folder;
  for (const char* content : {"first", "second"}) {
    ASSERT_TRUE(ReplaceFile(folder / "state", content) && SetFileAside(folder / "state"));
  }
  EXPECT_EQ(ReadFile(folder / "state.unreadable"), "first");
  EXPECT_EQ(ReadFile(folder / "state.unreadable-2"), "second");
}

}  // namespace
}  // namespace wendle
