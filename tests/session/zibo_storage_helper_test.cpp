#include "session/local/zibo_storage_helper.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "engine/drawing/picture_library.h"
#include "platform/image_codec.h"
#include "support/base/temporary_folder.h"
#include "support/engine/stage.h"

namespace wendle {
namespace {

TEST(ZiboStorage, APictureOutlastsTheRunAndStaysInItsFolder) {
  Stage stage;
  const TemporaryFolder folder;
  const auto svg = stage.platform.resources.Read(ResourceKind::Picture, "Item/Gem");
  const std::string png = ImageCodec::EncodePng(ImageCodec::Decode(svg.value()).value());
  {
    const ZiboStorageHelper firstRun(folder.Path());
    ZiboStorageHelper::SaveZiboSprite("../7", png, "Item/Gem");
    EXPECT_EQ(ZiboStorageHelper::LoadZiboSprite("../7"), "Item/Gem");
    EXPECT_FALSE(ReadFile(folder / "7.png"));
  }
  ZiboStorageHelper secondRun(folder.Path());
  EXPECT_TRUE(PictureLibrary::Has(ZiboStorageHelper::LoadZiboSprite("../7")));
  secondRun.isMemoryMode = true;
  EXPECT_FALSE(ZiboStorageHelper::IsZiboSaved("../7"));
  EXPECT_EQ(ZiboStorageHelper::LoadZiboSprite("../7"), "");
}

}  // namespace
}  // namespace wendle
