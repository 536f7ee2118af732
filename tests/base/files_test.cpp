#include "base/files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "support/base/other_programs_file.h"
#include "support/base/temporary_folder.h"
#include "support/base/test_environment.h"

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

// A link in the place of a file of the game's may lead to any other file, which is never read, measured or changed.
TEST(Files, ALinkIsNeverFollowed) {
  struct Use {
    const char* what;
    std::function<void(const std::string& link)> use;
  };
  const Use uses[] = {
      {"read", [](const std::string& link) { EXPECT_FALSE(ReadFile(link)); }},
      {"read in part",
       [](const std::string& link) {
         EXPECT_FALSE(VersionOf(link));
         EXPECT_FALSE(ReadFilePart(link, 0, 4));
       }},
      {"kept to its owner", [](const std::string& link) { EXPECT_FALSE(KeepFileToOwner(link)); }},
      {"replaced",
       [](const std::string& link) {
         ASSERT_TRUE(ReplaceFile(link, "ours"));
         EXPECT_EQ(KindOf(link), FileKind::File);
         EXPECT_EQ(ReadFile(link), "ours");
       }},
      {"set aside",
       [](const std::string& link) {
         const std::string warning = link +
                                     " is a link to another file, which the game does not follow, and was set "
                                     "aside as " +
                                     link + ".unreadable";
         ASSERT_TRUE(SetFileAside(link));
         EXPECT_EQ(KindOf(link), FileKind::Missing);
         EXPECT_EQ(KindOf(link + ".unreadable"), FileKind::Link);
         EXPECT_EQ(CountLogged(warning), 1);
       }},
  };
  for (const Use& use : uses) {
    SCOPED_TRACE(use.what);
    const TemporaryFolder folder;
    const OtherProgramsFile theirs(folder / "state");
    EXPECT_EQ(KindOf(folder / "state"), FileKind::Link);
    use.use(folder / "state");
    EXPECT_TRUE(theirs.IsUntouched());
  }
}

// The user's own folder may be a link of theirs, which is followed; below it a link is set aside and the rest of the
// way is then the game's to make, while a file in the way leaves no folder to keep anything in.
TEST(Files, OnlyTheFoldersBelowTheUsersOwnAreKeptFreeOfLinks) {
  const TemporaryFolder folder;
  fs::create_directories(folder / "elsewhere/wendle");
  fs::create_directory_symlink(folder / "elsewhere", folder / "user");
  EXPECT_TRUE(SetLinkedFoldersAside(folder / "user", folder / "user/wendle/pictures"));
  EXPECT_EQ(KindOf(folder / "user"), FileKind::Link);

  fs::create_directory_symlink(folder / "elsewhere", folder / "elsewhere/wendle/local");
  EXPECT_TRUE(SetLinkedFoldersAside(folder / "user", folder / "user/wendle/local/"));
  EXPECT_EQ(KindOf(folder / "elsewhere/wendle/local.unreadable"), FileKind::Link);
  EXPECT_EQ(KindOf(folder / "elsewhere/wendle/local"), FileKind::Missing);

  ReplaceFile(folder / "elsewhere/wendle/cache", "");
  EXPECT_FALSE(SetLinkedFoldersAside(folder / "user", folder / "user/wendle/cache/pictures"));
  EXPECT_EQ(CountLogged(folder / "user/wendle/cache is not a folder"), 1);
  // Outside the root the folder's own place is looked at, and only that.
  EXPECT_TRUE(SetLinkedFoldersAside(folder / "other", folder / "user/wendle"));
  EXPECT_EQ(KindOf(folder / "user"), FileKind::Link);
  EXPECT_TRUE(SetLinkedFoldersAside(folder / "other", folder / "user"));
  EXPECT_EQ(KindOf(folder / "user.unreadable"), FileKind::Link);
}

}  // namespace
}  // namespace wendle
