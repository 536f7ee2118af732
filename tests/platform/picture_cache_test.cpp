#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "base/crypto.h"
#include "base/encoding.h"
#include "base/files.h"
#include "platform/linux/folder_picture_cache.h"
#include "support/base/temporary_folder.h"

namespace wendle {
namespace {

namespace fs = std::filesystem;

Image Checks(int width, int height) {
  Image image(width, height, {10, 20, 30, 255});
  for (int x = 0; x < width; x += 2) image.At(x, height - 1) = {200, 100, 0, 128};
  return image;
}

std::vector<fs::path> FilesIn(const std::string& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
  return files;
}

TEST(PictureCache, FindsWhatAnEarlierStartStoredInAFolderForTheOwnerAlone) {
  const TemporaryFolder cache;
  const std::string folder = cache / "wendle/pictures";
  FolderPictureCache(folder).Store("32x8\n<svg/>", Checks(32, 8));

  FolderPictureCache again(folder);
  const std::optional<Image> found = again.Find("32x8\n<svg/>");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->Size(), (PixelSize{32, 8}));
  EXPECT_EQ(found->pixels, Checks(32, 8).pixels);
  EXPECT_FALSE(again.Find("32x9\n<svg/>"));
  EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
  for (const fs::path& file : FilesIn(folder)) {
    EXPECT_EQ(fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
  }
}

TEST(PictureCache, AFileThatIsCutShortOrForeignIsAMissAndGoes) {
  for (const auto damage : {+[](std::string& bytes) { bytes.pop_back(); }, +[](std::string& bytes) { bytes[0] = 'X'; },
                            +[](std::string& bytes) { bytes[4] = 0; }}) {
    const TemporaryFolder folder;
    FolderPictureCache cache(folder.Path());
    cache.Store("key", Checks(4, 4));
    const fs::path file = FilesIn(folder.Path()).at(0);
    std::string bytes = ReadFile(file).value();
    damage(bytes);
    ASSERT_TRUE(ReplaceFile(file, bytes));

    EXPECT_FALSE(cache.Find("key"));
    EXPECT_FALSE(fs::exists(file));
  }
}

// A link in a picture's place leads to another program's file, here one in the cache's own form: it is not read, and
// only the link goes.
TEST(PictureCache, ALinkIsAMissAndGoesAndWhatItLeadsToStays) {
  const TemporaryFolder folder;
  FolderPictureCache cache(folder / "pictures");
  cache.Store("key", Checks(4, 4));
  const fs::path file = FilesIn(folder / "pictures").at(0);
  fs::rename(file, folder / "theirs");
  fs::create_symlink(folder / "theirs", file);
  const std::optional<std::string> theirs = ReadFile(folder / "theirs");

  EXPECT_FALSE(cache.Find("key"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
  EXPECT_EQ(ReadFile(folder / "theirs"), theirs);
}

TEST(PictureCache, DropsTheOldestFilesWhenItHoldsTooMuch) {
  const TemporaryFolder folder;
  const auto now = fs::file_time_type::clock::now();
  const auto fileOf = [&](const char* key) { return folder / HexEncode(Sha256(key)); };
  int hoursAgo = 3;
  for (const char* key : {"old", "middle", "new"}) {
    FolderPictureCache(folder.Path()).Store(key, Checks(16, 16));
    fs::last_write_time(fileOf(key), now - std::chrono::hours(hoursAgo--));
  }
  const std::uintmax_t fileBytes = fs::file_size(fileOf("old"));

  FolderPictureCache(folder.Path(), 3 * fileBytes);
  EXPECT_EQ(FilesIn(folder.Path()).size(), 3U);
  FolderPictureCache trimmed(folder.Path(), 5 * fileBytes / 2);
  EXPECT_FALSE(trimmed.Find("old"));
  EXPECT_FALSE(trimmed.Find("middle"));
  EXPECT_TRUE(trimmed.Find("new"));
}

// What the first frame of one start asked for is in memory when the next start's first frame asks: once, and only
// until that frame stands. What was asked for after it is not read ahead.
TEST(PictureCache, ReadsAheadWhatTheFirstFrameOfTheStartBeforeAskedFor) {
  const TemporaryFolder folder;
  const auto removePictures = [&] {
    for (const fs::path& file : FilesIn(folder.Path())) {
      if (file.filename() != FolderPictureCache::FIRST_FRAME_LIST) fs::remove(file);
    }
  };
  const auto storeAll = [&] {
    FolderPictureCache cache(folder.Path());
    for (const char* key : {"title", "panel", "later"}) cache.Store(key, Checks(8, 8));
  };
  storeAll();
  {
    FolderPictureCache start(folder.Path());
    EXPECT_TRUE(start.Find("title"));
    EXPECT_FALSE(start.Find("missing"));
    EXPECT_TRUE(start.Find("panel"));
    start.FirstFrameShown();
    EXPECT_TRUE(start.Find("later"));
  }

  FolderPictureCache next(folder.Path());
  EXPECT_FALSE(next.Find("missing"));  // By then all is read.
  removePictures();
  const std::optional<Image> title = next.Find("title");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->pixels, Checks(8, 8).pixels);
  EXPECT_FALSE(next.Find("title"));
  EXPECT_FALSE(next.Find("later"));
  next.FirstFrameShown();
  EXPECT_FALSE(next.Find("panel"));

  // That start's first frame did not ask for the panel, so the start after it reads ahead the others alone.
  storeAll();
  FolderPictureCache last(folder.Path());
  last.Find("missing");
  removePictures();
  EXPECT_TRUE(last.Find("title"));
  EXPECT_TRUE(last.Find("later"));
  EXPECT_FALSE(last.Find("panel"));
}

// The pictures installed with the game are what a first start reads ahead, and what any start falls back on; they
// are only read, even where one is damaged.
TEST(PictureCache, AFirstStartReadsAheadThePicturesInstalledWithTheGame) {
  const TemporaryFolder home;
  const TemporaryFolder installed;
  const std::string folder = home / "pictures";
  const auto fileOf = [&](const char* key) { return installed / HexEncode(Sha256(key)); };
  {
    FolderPictureCache build(installed.Path());
    for (const char* key : {"title", "panel", "damaged"}) build.Store(key, Checks(8, 8));
    build.Find("title");
    build.FirstFrameShown();
  }
  std::string damaged = ReadFile(fileOf("damaged")).value();
  damaged.pop_back();
  ASSERT_TRUE(ReplaceFile(fileOf("damaged"), damaged));
  const std::string installedList = ReadFile(installed / std::string(FolderPictureCache::FIRST_FRAME_LIST)).value();

  {
    FolderPictureCache first(folder, FolderPictureCache::MOST_BYTES, installed.Path());
    EXPECT_FALSE(first.Find("missing"));  // By then all is read.
    const std::string title = ReadFile(fileOf("title")).value();
    fs::remove(fileOf("title"));
    const std::optional<Image> read = first.Find("title");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->pixels, Checks(8, 8).pixels);
    ASSERT_TRUE(ReplaceFile(fileOf("title"), title));
    EXPECT_TRUE(first.Find("panel"));
    EXPECT_FALSE(first.Find("damaged"));
    first.FirstFrameShown();
  }
  EXPECT_TRUE(fs::exists(fileOf("damaged")));
  EXPECT_EQ(ReadFile(installed / std::string(FolderPictureCache::FIRST_FRAME_LIST)), installedList);
  EXPECT_FALSE(fs::exists(folder + "/" + HexEncode(Sha256("title"))));

  // The next start reads ahead what the first one asked for, from wherever it lies.
  FolderPictureCache next(folder, FolderPictureCache::MOST_BYTES, installed.Path());
  next.Find("missing");
  fs::remove(fileOf("panel"));
  EXPECT_TRUE(next.Find("panel"));
}

}  // namespace
}  // namespace wendle
