// Redraws the middle of a picture large, smooth, in full contrast and on a white margin, for a QR code that the reader
// missed as it was.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/image.h"

namespace wendle {

class QrCropRenderer {
 public:
  static constexpr int IMAGE_SIZE = 808;
  static constexpr int BORDER_SIZE = 96;
  static constexpr PixelSize CANVAS_SIZE{IMAGE_SIZE + 2 * BORDER_SIZE, IMAGE_SIZE + 2 * BORDER_SIZE};

  void SetSource(std::span<const Rgba> pixels, PixelSize size);

  // The canvas, three bytes a pixel, for a square of that share of the shorter side. Empty when that is no pixel.
  std::span<const std::uint8_t> Render(float cropScale);

  // Overwrites all that is kept of the picture.
  void Wipe();

 private:
  void Resample(int side);
  void PaintCanvas();

  PixelSize sourceSize_;
  std::vector<float> source_;         // The luminance of each pixel.
  std::vector<float> stretchedRows_;  // Every row of the source, resampled to `IMAGE_SIZE` values.
  std::vector<std::uint8_t> luminance_;
  std::vector<std::uint8_t> canvas_;
};

}  // namespace wendle
