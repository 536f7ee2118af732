/*
 * Hands out shared picture sources by path, each made with a fresh id. The first `Find` of a path
 * loads it: a bitmap is decoded at once, while an SVG keeps its text and only its size is read.
 * `RasterizeSvg` makes its pixels later, for the box asked for.
 */
#include "engine/drawing/picture_library.h"

#include "platform/image_codec.h"
#include "platform/picture_cache.h"
#include "platform/resource_store.h"

namespace wendle {
namespace {

Vec2 ToVec2(PixelSize size) { return {static_cast<float>(size.width), static_cast<float>(size.height)}; }

}  // namespace

// Misses are remembered too, so that asking again never goes to the disk.
PictureLibrary::Source PictureLibrary::Find(std::string_view path) {
  PictureLibrary& library = Instance();
  auto found = library.sources_.find(path);
  if (found == library.sources_.end()) found = library.sources_.emplace(path, library.Load(path)).first;
  return found->second;
}

void PictureLibrary::Register(std::string path, Image bitmap) {
  // Replaces what the path had; an unusable bitmap is stored as null, which `Find` then returns
  // without loading.
  Instance().sources_[std::move(path)] = FromBitmap(std::move(bitmap));
}

PictureLibrary::Source PictureLibrary::FromBitmap(Image bitmap) {
  if (bitmap.Empty() || std::max(bitmap.width, bitmap.height) > ImageCodec::MAX_SIDE) return nullptr;
  // Fields are initialised in order, so the size is read before the bitmap is moved away.
  return std::make_shared<PictureSource>(
      PictureSource{.id = ++Instance().lastId_, .size = ToVec2(bitmap.Size()), .bitmap = std::move(bitmap)});
}

std::optional<Image> PictureLibrary::RasterizeSvg(std::string_view svg, PixelSize box) {
  if (!Exists()) return ImageCodec::RasterizeSvg(svg, box);
  return RasterizeSvgCached(Instance().cache_, svg, box);
}

PictureLibrary::Source PictureLibrary::Load(std::string_view path) {
  std::optional<std::string> bytes = resources_.Read(ResourceKind::Picture, path);
  if (!bytes) return nullptr;
  // A failed decode becomes an empty image, which `FromBitmap` turns into null.
  if (!ImageCodec::IsSvg(*bytes)) return FromBitmap(ImageCodec::Decode(*bytes).value_or(Image()));
  const std::optional<PixelSize> size = ImageCodec::SvgSize(*bytes);
  if (!size || size->width <= 0 || size->height <= 0) return nullptr;
  return std::make_shared<PictureSource>(
      PictureSource{.id = ++lastId_, .size = ToVec2(*size), .svg = std::move(*bytes)});
}

}  // namespace wendle
