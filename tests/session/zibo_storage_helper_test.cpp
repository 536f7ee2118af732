/*
 * Checks that pictures of creatures are kept on disk between runs and only inside the storage's
 * own folder. The static calls are answered by the helper that is alive, so the end of a helper's
 * scope stands for the end of a run. Both tests work in a temporary folder and compare the answers
 * with the files that are really there.
 */
#include "session/local/zibo_storage_helper.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/files.h"
#include "engine/drawing/picture_library.h"
#include "platform/image_codec.h"
#include "support/base/temporary_folder.h"
#include "support/base/test_environment.h"
#include "support/engine/stage.h"

namespace wendle {
namespace {

TEST(ZiboStorage, APictureOutlastsTheRunAndStaysInItsFolder) {
  Stage stage;
  const TemporaryFolder folder;
  const auto svg = stage.platform.resources.Read(ResourceKind::Picture, "Item/Gem");
  // Real PNG bytes, since the second run has to make a picture from what was saved.
  const std::string png = ImageCodec::EncodePng(ImageCodec::Decode(svg.value()).value());
  {
    const ZiboStorageHelper firstRun(folder.Path());
    // Taken literally, this id would climb out of the pictures' folder and write "7.png" into the
    // folder above, where nothing may appear.
    ZiboStorageHelper::SaveZiboSprite("../7", png, "Item/Gem");
    EXPECT_EQ(ZiboStorageHelper::LoadZiboSprite("../7"), "Item/Gem");
    EXPECT_FALSE(ReadFile(folder / "7.png"));
  }
  ZiboStorageHelper secondRun(folder.Path());
  // The new helper never saw the save, so the picture can only come from the file.
  EXPECT_TRUE(PictureLibrary::Has(ZiboStorageHelper::LoadZiboSprite("../7")));
  // In memory mode the file on disk no longer counts, although it is still there.
  secondRun.isMemoryMode = true;
  EXPECT_FALSE(ZiboStorageHelper::IsZiboSaved("../7"));
  EXPECT_EQ(ZiboStorageHelper::LoadZiboSprite("../7"), "");
}

// A link in the place of the pictures' folder leads into another program's: it is set aside before a picture is read,
// and the picture is kept in a folder of the game's own.
TEST(ZiboStorage, ALinkedFolderIsSetAsideAndNothingGoesThroughIt) {
  Stage stage;
  const TemporaryFolder folder;
  const std::string theirs = folder / "theirs";
  const std::string own = folder / "data" + std::string(ZiboStorageHelper::ZIBO_IMAGES_FOLDER);
  ReplaceFile(theirs + "/7.png", "planted");
  std::filesystem::create_directories(folder / "data");
  std::filesystem::create_directory_symlink(theirs, own);

  const ZiboStorageHelper storage(folder / "data");
  // The other program has a "7.png", but it must not be found through the link.
  EXPECT_FALSE(ZiboStorageHelper::IsZiboSaved("7"));
  ZiboStorageHelper::SaveZiboSprite("7", "drawn", "Item/Gem");
  EXPECT_EQ(ReadFile(theirs + "/7.png"), "planted");
  EXPECT_EQ(ReadFile(own + "/7.png"), "drawn");
  // The link itself was renamed, not the folder it leads to.
  EXPECT_EQ(KindOf(own + ".unreadable"), FileKind::Link);
  // Logged once, although a lookup and a save both came after the helper was made.
  EXPECT_EQ(CountLogged(own + " is a link to another folder"), 1);
}

}  // namespace
}  // namespace wendle
