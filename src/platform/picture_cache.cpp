/*
 * Answers from the cache when it can, and otherwise draws the SVG and stores the result.
 */
#include "platform/picture_cache.h"

#include "base/format.h"
#include "platform/image_codec.h"

namespace wendle {

std::optional<Image> RasterizeSvgCached(PictureCache& cache, std::string_view svg, PixelSize box) {
  const std::string key = Format("{0}x{1}\n{2}", box.width, box.height, svg);
  if (auto found = cache.Find(key)) return found;
  std::optional<Image> image = ImageCodec::RasterizeSvg(svg, box);
  // A failed or empty picture is not stored, so the next call tries again.
  if (image && !image->Empty()) cache.Store(key, *image);
  return image;
}

}  // namespace wendle
