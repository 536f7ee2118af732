// Pictures kept in a folder of the user's cache, one file each, named by the digest of its key.
#pragma once

#include <cstdint>
#include <string>

#include "platform/picture_cache.h"

namespace wendle {

class FolderPictureCache final : public PictureCache {
 public:
  static constexpr std::uintmax_t MOST_BYTES = 256'000'000;

  // The folder is made when the first picture is stored, and only its owner can enter it. When the files in it hold
  // more than `mostBytes`, the oldest go until half of that is left.
  explicit FolderPictureCache(std::string folder, std::uintmax_t mostBytes = MOST_BYTES);

  // A file that is cut short or not of this cache is a miss, and is removed.
  std::optional<Image> Find(std::string_view key) override;
  void Store(std::string_view key, const Image& image) override;

 private:
  std::string PathOf(std::string_view key) const;
  void TrimToSize(std::uintmax_t mostBytes) const;

  std::string folder_;
};

}  // namespace wendle
