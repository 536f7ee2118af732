/*
 * Reads the atlas text line by line into regions that can be found by name. A page line sets the
 * material that the region lines after it share, so the order of lines matters. PageNames
 * recognises page lines by the same test as the constructor, so a caller can learn which materials
 * to bring before it builds the atlas.
 */
#include "engine/skeleton/rig_atlas.h"

#include <optional>
#include <stdexcept>

#include "base/numbers.h"
#include "base/text.h"
#include "engine/drawing/atlas.h"

namespace wendle {
namespace {

constexpr std::string_view PAGE_MARK = ".png";

// A "\r" left at the end of a page line would become part of the page's name, which would then
// match no texture.
std::vector<std::string> Lines(std::string_view text) { return Split(ReplaceAll(text, "\r", ""), '\n'); }

std::optional<std::string> PageNameIn(std::string_view line) {
  return Contains(line, PAGE_MARK) ? std::optional(ReplaceAll(line, PAGE_MARK, "")) : std::nullopt;
}

std::shared_ptr<const RigMaterial> MaterialOf(const std::string& pageName,
                                              std::span<const std::shared_ptr<const RigMaterial>> materials) {
  for (const auto& material : materials) {
    const VectorTexture* main = material->FindTexture(RigMaterial::MAIN_TEXTURE);
    if (main && main->Name() == pageName) return material;
  }
  throw std::invalid_argument("No material has the atlas page " + pageName);
}

RigRegion ReadRegion(const std::string& line, const std::shared_ptr<const RigMaterial>& page) {
  const auto words = Split(TrimView(line), ' ');
  const auto number = [&](std::size_t index) {
    // A missing or unreadable number becomes -1, which the check below refuses along with a real
    // negative.
    return index < words.size() ? ParseInt(words[index]).value_or(-1) : -1;
  };
  const PixelRect box{number(1), number(2), number(3), number(4)};
  // Zero sizes are refused too, since rasterizing divides by the box's width and height. `page` is
  // null until the first page line.
  if (!page || box.x < 0 || box.y < 0 || box.width <= 0 || box.height <= 0) {
    throw std::invalid_argument("Not a region of an atlas page: " + line);
  }
  return {words[0], box, page,
          AtlasKey::SourceNamed(page->FindTexture(RigMaterial::MAIN_TEXTURE)->Name() + '#' + line)};
}

}  // namespace

std::vector<std::string> RigAtlas::PageNames(std::string_view text) {
  std::vector<std::string> names;
  for (const std::string& line : Lines(text)) {
    if (const auto name = PageNameIn(line)) names.push_back(*name);
  }
  return names;
}

RigAtlas::RigAtlas(std::string_view text, std::span<const std::shared_ptr<const RigMaterial>> pageMaterials) {
  std::shared_ptr<const RigMaterial> page;
  for (const std::string& line : Lines(text)) {
    if (const auto pageName = PageNameIn(line)) {
      page = MaterialOf(*pageName, pageMaterials);
    } else if (!IsWhiteSpace(line)) {
      const RigRegion region = ReadRegion(line, page);
      // When a name comes twice, emplace keeps the first region.
      regions_.emplace(region.name, region);
    }
  }
}

const RigRegion* RigAtlas::Find(std::string_view name) const {
  const auto found = regions_.find(name);
  return found == regions_.end() ? nullptr : &found->second;
}

}  // namespace wendle
