#include "engine/skeleton/vector_texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/drawing/picture_library.h"
#include "engine/skeleton/rig_atlas.h"
#include "platform/image_codec.h"

namespace wendle {
namespace {

constexpr std::string_view REGION_OPENING = "<g id=\"";

}  // namespace

VectorTexture::VectorTexture(std::string name, std::string svg) : name_(std::move(name)), svg_(std::move(svg)) {
  for (std::string_view rest = svg_; !rest.empty();) {
    const std::string_view line = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    if (line.starts_with("<defs>")) sharedDefinitions_ += line;
    if (!line.starts_with(REGION_OPENING)) continue;
    const std::string_view fromId = line.substr(REGION_OPENING.size());
    regionLines_.emplace(fromId.substr(0, fromId.find('"')), line);
  }
}

bool VectorTexture::Draws(const RigRegion& region) const { return regionLines_.contains(region.name); }

Image VectorTexture::Rasterize(const RigRegion& region, PixelSize size) const {
  const auto line = regionLines_.find(region.name);
  if (line == regionLines_.end()) return {};
  const PixelRect& box = region.box;
  const std::string svg = fmt::format(
      R"svg(<svg width="{}" height="{}">{}<g transform="scale({:.6f} {:.6f}) translate({} {})">{}</g></svg>)svg",
      size.width, size.height, sharedDefinitions_, static_cast<double>(size.width) / box.width,
      static_cast<double>(size.height) / box.height, -box.x, -box.y, line->second);
  return PictureLibrary::RasterizeSvg(svg, size).value_or(Image{});
}

const Image& VectorTexture::Whole() const {
  if (whole_.Empty()) whole_ = ImageCodec::Decode(svg_).value_or(Image{});
  return whole_;
}

}  // namespace wendle
