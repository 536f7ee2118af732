#include "session/local/zibo_storage_helper.h"

#include "base/encoding.h"
#include "base/files.h"
#include "base/format.h"
#include "engine/drawing/picture_library.h"
#include "platform/image_codec.h"

namespace wendle {

bool ZiboStorageHelper::IsZiboSaved(const std::string& ziboId) {
  const auto file = Instance().FileOf(ziboId);
  return Instance().spriteMap_.contains(ziboId) || (file && KindOf(*file) == FileKind::File);
}

std::string ZiboStorageHelper::LoadZiboSprite(const std::string& ziboId) {
  const ZiboStorageHelper& storage = Instance();
  if (const auto held = storage.spriteMap_.find(ziboId); held != storage.spriteMap_.end()) return held->second;

  const auto file = storage.FileOf(ziboId);
  auto image = file ? ImageCodec::Decode(ReadFile(*file).value_or("")) : std::nullopt;
  if (!image) return {};
  const std::string sprite = "zibos/" + ziboId;
  PictureLibrary::Register(sprite, std::move(*image));
  return sprite;
}

void ZiboStorageHelper::SaveZiboSprite(const std::string& ziboId, std::string_view spriteData,
                                       const std::string& sprite) {
  Instance().spriteMap_.try_emplace(ziboId, sprite);
  if (const auto file = Instance().FileOf(ziboId)) ReplaceFile(*file, spriteData);
}

// The id comes from the server, and escaped it cannot leave the folder. A link in the pictures' folder's place is set
// aside before each, as one may have been put there since the last.
std::optional<std::string> ZiboStorageHelper::FileOf(const std::string& ziboId) const {
  const std::string folder = dataFolder_ + std::string(ZIBO_IMAGES_FOLDER);
  if (isMemoryMode || !SetLinkedFoldersAside(dataFolder_, folder)) return std::nullopt;
  return Format("{0}/{1}.png", folder, EscapeUri(ziboId));
}

}  // namespace wendle
