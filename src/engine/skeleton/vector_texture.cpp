/*
 * Indexes an SVG text by the lines that open its named groups, and rasterizes one group at a time
 * as a small SVG of its own. The text stays in memory or, when a file is given, is dropped and
 * read back in parts. After construction only the whole image is written, once, under a once flag.
 * Failed reads and decodes end in an empty image.
 */
#include "engine/skeleton/vector_texture.h"

#include <fmt/format.h>

#include <utility>

#include "base/files.h"
#include "base/log.h"
#include "engine/drawing/picture_library.h"
#include "engine/skeleton/rig_atlas.h"
#include "platform/image_codec.h"

namespace wendle {
namespace {

constexpr std::string_view REGION_OPENING = "<g id=\"";

}  // namespace

VectorTexture::VectorTexture(std::string name, std::string svg) : name_(std::move(name)), svg_(std::move(svg)) {
  for (std::size_t offset = 0; offset < svg_.size();) {
    // Without a final newline, `find` gives npos and the huge count makes substr stop at the end
    // of the text.
    const std::string_view line = std::string_view(svg_).substr(offset, svg_.find('\n', offset) - offset);
    if (line.starts_with("<defs>")) sharedDefinitions_ += line;
    if (line.starts_with(REGION_OPENING)) {
      const std::string_view fromId = line.substr(REGION_OPENING.size());
      // Only this line is recorded, so a group must open and close on it. The first group with a
      // given id wins.
      regionLines_.emplace(fromId.substr(0, fromId.find('"')), Line{offset, line.size()});
    }
    offset += line.size() + 1;
  }
}

VectorTexture::VectorTexture(std::string name, std::string svg, std::string file, FileVersion version)
    : VectorTexture(std::move(name), std::move(svg)) {
  file_ = std::move(file);
  version_ = version;
  // Swapping with an empty string gives the memory back, which `clear` need not do. The offsets
  // now serve as places in the file, so `svg` must have been its exact content.
  std::string().swap(svg_);
}

bool VectorTexture::Draws(const RigRegion& region) const { return regionLines_.contains(region.name); }

std::string VectorTexture::ReadLine(std::string_view region, Line line) const {
  if (file_.empty()) return svg_.substr(line.offset, line.length);
  // The lines were found in the version read: another version may hold anything at that place.
  std::string text = ReadFilePart(file_, line.offset, line.length, version_).value_or("");
  if (text.size() == line.length) return text;
  Log::Warning(
      fmt::format("The picture {} has changed or gone since it was read, and no longer draws {}", file_, region));
  return {};
}

std::string VectorTexture::ReadText() const {
  if (file_.empty()) return svg_;
  std::string text = ReadFilePart(file_, 0, static_cast<std::size_t>(version_.size), version_).value_or("");
  if (text.size() == static_cast<std::size_t>(version_.size)) return text;
  Log::Warning(fmt::format("The picture {} has changed or gone since it was read, and is not drawn", file_));
  return {};
}

Image VectorTexture::Rasterize(const RigRegion& region, PixelSize size) const {
  const auto found = regionLines_.find(region.name);
  if (found == regionLines_.end()) return {};
  const std::string line = ReadLine(region.name, found->second);
  if (line.empty()) return {};
  const PixelRect& box = region.box;
  // The translation applies first, then the scale. For a box at x = 10, 50 wide, drawn 100 pixels
  // wide, x = 60 becomes (60 - 10) * 2 = 100, the right edge.
  const std::string svg = fmt::format(
      R"svg(<svg width="{}" height="{}">{}<g transform="scale({:.6f} {:.6f}) translate({} {})">{}</g></svg>)svg",
      size.width, size.height, sharedDefinitions_, static_cast<double>(size.width) / box.width,
      static_cast<double>(size.height) / box.height, -box.x, -box.y, line);
  return PictureLibrary::RasterizeSvg(svg, size).value_or(Image{});
}

const Image& VectorTexture::Whole() const {
  // Threads that call at once wait for a single decode. An empty image from a failed one is kept
  // as well, so it is not tried again.
  std::call_once(wholeRead_, [this] { whole_ = ImageCodec::Decode(ReadText()).value_or(Image{}); });
  return whole_;
}

}  // namespace wendle
