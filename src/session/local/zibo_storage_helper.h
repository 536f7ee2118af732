// Keeps creature pictures by creature id, in memory and as PNG files.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/service.h"

namespace wendle {

class ZiboStorageHelper : public Service<ZiboStorageHelper> {
 public:
  static constexpr std::string_view ZIBO_IMAGES_FOLDER = "/zibos";

  explicit ZiboStorageHelper(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

  // No file is read or written while this is set.
  bool isMemoryMode = false;

  static bool IsZiboSaved(const std::string& ziboId);
  // A sprite, or none.
  static std::string LoadZiboSprite(const std::string& ziboId);
  // The first sprite of an id stays in memory; the file is replaced each time.
  static void SaveZiboSprite(const std::string& ziboId, std::string_view spriteData, const std::string& sprite);

 private:
  std::optional<std::string> FileOf(const std::string& ziboId) const;

  std::string dataFolder_;
  std::map<std::string, std::string> spriteMap_;
};

}  // namespace wendle
