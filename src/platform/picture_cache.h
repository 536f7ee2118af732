// Keeps pictures that are slow to make, such as vector art rasterised at one size, from one start of the game to the
// next.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/image.h"

namespace wendle {

// Pictures are made, and so found and stored, on several threads at once.
class PictureCache {
 public:
  virtual ~PictureCache() = default;

  // The key says what the picture shows and how it was made: any text, of any length.
  virtual std::optional<Image> Find(std::string_view key) = 0;
  virtual void Store(std::string_view key, const Image& image) = 0;

  // Once the first frame stands. A cache that reads ahead what the start before had asked for until then lets go of
  // what was read but not asked for, and remembers this start's pictures for the next.
  virtual void FirstFrameShown() {}
};

// Draws vector art as large as fits into `box`, or finds it in the cache when some start before drew it at that size.
std::optional<Image> RasterizeSvgCached(PictureCache& cache, std::string_view svg, PixelSize box);

// Keeps them only while it lives.
class MemoryPictureCache final : public PictureCache {
 public:
  std::optional<Image> Find(std::string_view key) override {
    const std::scoped_lock lock(mutex_);
    const auto found = pictures_.find(key);
    return found == pictures_.end() ? std::nullopt : std::optional(found->second);
  }
  void Store(std::string_view key, const Image& image) override {
    const std::scoped_lock lock(mutex_);
    pictures_.insert_or_assign(std::string(key), image);
  }

 private:
  std::mutex mutex_;
  std::map<std::string, Image, std::less<>> pictures_;
};

}  // namespace wendle
