// A picture in memory, as decoders make it and textures take it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wendle {

struct PixelSize {
  int width = 0;
  int height = 0;

  bool operator==(const PixelSize&) const = default;
};

// Measured from the top left corner, y downwards, as is every position in this library.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const PixelRect&) const = default;
};

// A colour whose alpha is straight, that is, not multiplied into the other channels.
struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Rgba&) const = default;
};

struct Image {
  Image() = default;
  Image(int width, int height, Rgba fill = {})
      : width(width),
        height(height),
        pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

  bool Empty() const { return pixels.empty(); }
  PixelSize Size() const { return {width, height}; }
  int BytesPerRow() const { return width * static_cast<int>(sizeof(Rgba)); }
  Rgba& At(int x, int y) { return pixels[Offset(x, y)]; }
  const Rgba& At(int x, int y) const { return pixels[Offset(x, y)]; }

  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;  // Row by row from the top.

 private:
  std::size_t Offset(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  }
};

}  // namespace wendle
