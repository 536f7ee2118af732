/*
 * Turns PNG, JPEG and SVG bytes into RGBA images, and images into PNG bytes, by way of SDL_image.
 * The size is read from the header before anything is decoded, so that an oversized PNG or JPEG is
 * not unpacked. The loaders' surfaces all pass through `ToImage`, which copies them into the
 * program's own image type.
 */
#include "platform/image_codec.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>

#include "platform/c_handle.h"
#include "platform/image_headers.h"

namespace wendle::ImageCodec {
namespace {

using SurfaceHandle = CHandle<SDL_Surface, SDL_FreeSurface>;
using StreamHandle = CHandle<SDL_RWops, SDL_RWclose>;

bool IsAcceptable(std::optional<PixelSize> size) {
  return size && size->width > 0 && size->height > 0 && size->width <= MAX_SIDE && size->height <= MAX_SIDE;
}

StreamHandle StreamOver(std::string_view bytes) {
  // The stream reads the caller's bytes in place, so they must outlive it. SDL takes the length as
  // an int, hence the cap.
  return StreamHandle(SDL_RWFromConstMem(bytes.data(), static_cast<int>(std::min<std::size_t>(bytes.size(), INT_MAX))));
}

// Owns the surface and frees it on return. A null one, from a failed load or conversion, gives
// nothing.
std::optional<Image> ToImage(SurfaceHandle surface) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface || surface->w <= 0 || surface->h <= 0) return std::nullopt;
  Image image(surface->w, surface->h);
  // The rows of a surface may be padded, so the copy goes row by row with the pitch of each side.
  SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.BytesPerRow());
  return image;
}

// The library rounds its size up, which can leave one empty row or column beyond the box.
void CropTo(Image& image, PixelSize box) {
  // For a box of 100 by 50, a picture of 101 by 50 loses its last column; a smaller one stays as
  // it is.
  if (image.width <= box.width && image.height <= box.height) return;
  Image cropped(std::min(image.width, box.width), std::min(image.height, box.height));
  for (int y = 0; y < cropped.height; ++y) std::copy_n(&image.At(0, y), cropped.width, &cropped.At(0, y));
  image = std::move(cropped);
}

// Stands in for a file when a PNG is written. SDL expects the number of items written, and a
// smaller one would count as a failure.
std::size_t AppendToText(SDL_RWops* stream, const void* bytes, std::size_t size, std::size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
  return count;
}

}  // namespace

std::optional<Image> Decode(std::string_view bytes) {
  // The loader leaves the stream open; the temporary handle closes it at the end of the statement.
  if (IsAcceptable(ImageHeaders::PngSize(bytes)))
    return ToImage(SurfaceHandle(IMG_LoadPNG_RW(StreamOver(bytes).get())));
  if (IsAcceptable(ImageHeaders::JpegSize(bytes)))
    return ToImage(SurfaceHandle(IMG_LoadJPG_RW(StreamOver(bytes).get())));
  const auto size = SvgSize(bytes);
  return size ? RasterizeSvg(bytes, *size) : std::nullopt;
}

bool IsSvg(std::string_view bytes) { return SvgSize(bytes).has_value(); }

std::optional<PixelSize> SvgSize(std::string_view svg) { return ImageHeaders::SvgSize(svg); }

std::optional<Image> RasterizeSvg(std::string_view svg, PixelSize box) {
  // Clamped before the check, so a box that is too large shrinks to the limit, while a side of
  // zero or less is refused.
  box = {std::min(box.width, MAX_SIDE), std::min(box.height, MAX_SIDE)};
  if (!IsAcceptable(box) || !IsSvg(svg)) return std::nullopt;
  auto image = ToImage(SurfaceHandle(IMG_LoadSizedSVG_RW(StreamOver(svg).get(), box.width, box.height)));
  if (image) CropTo(*image, box);
  return image;
}

std::string EncodePng(const Image& image) {
  // The surface is only read from.
  const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(image.pixels.data()), image.width,
                                                                 image.height, 0, image.BytesPerRow(),
                                                                 SDL_PIXELFORMAT_RGBA32));
  std::string png;
  SDL_RWops stream{};
  stream.write = AppendToText;
  stream.hidden.unknown.data1 = &png;
  // The stream lies on the stack, so the saver must not close it. On failure the bytes written so
  // far are dropped.
  if (!surface || image.Empty() || IMG_SavePNG_RW(surface.get(), &stream, /*freedst=*/0) != 0) return {};
  return png;
}

}  // namespace wendle::ImageCodec
