// Finds pictures by resource path, and holds those that were downloaded or computed.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/service.h"
#include "engine/geometry.h"
#include "platform/image.h"

namespace wendle {

class PictureCache;
class ResourceStore;

struct PictureSource {
  std::uint64_t id = 0;
  Vec2 size;  // Its own: an SVG's units or a bitmap's pixels.
  std::string svg;
  Image bitmap;  // Empty for an SVG.
};

class PictureLibrary : public Service<PictureLibrary> {
 public:
  using Source = std::shared_ptr<const PictureSource>;

  PictureLibrary(const ResourceStore& resources, PictureCache& cache) : resources_(resources), cache_(cache) {}

  // Null when there is no such picture.
  static Source Find(std::string_view path);
  static bool Has(std::string_view path) { return Find(path) != nullptr; }

  // From now on the path names this bitmap.
  static void Register(std::string path, Image bitmap);
  // Null for an empty bitmap.
  static Source FromBitmap(Image bitmap);

  // As `ImageCodec::RasterizeSvg`, but what an earlier start of the game rasterised is found again in the cache.
  static std::optional<Image> RasterizeSvg(std::string_view svg, PixelSize box);

 private:
  Source Load(std::string_view path);

  const ResourceStore& resources_;
  PictureCache& cache_;
  std::map<std::string, Source, std::less<>> sources_;
  std::uint64_t lastId_ = 0;
};

}  // namespace wendle
