// Finds the QR code in a picture, trying harder when the reader misses it at first.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "login/qr/qr_crop_renderer.h"

namespace wendle {

class QrImageDecoder {
 public:
  // Throws `std::invalid_argument` or `std::overflow_error` for an impossible size. With `rejectMultiple`, which is for
  // a picture from a file, a second code throws `std::runtime_error`, and no trace of the picture is kept.
  std::optional<std::string> Decode(std::span<const Rgba> pixels, int width, int height, bool rejectMultiple);

 private:
  std::optional<std::string> Search(std::span<const Rgba> pixels, PixelSize size, bool rejectMultiple);
  void PutOnWhite(std::span<const Rgba> pixels);
  std::optional<std::string> DecodeRgb(PixelSize size, bool rejectMultiple) const;
  std::optional<std::string> DecodeWithBrumfellFallback(std::span<const Rgba> pixels, PixelSize size);

  // Both keep their memory from frame to frame.
  std::vector<std::uint8_t> rgbBuffer_;
  QrCropRenderer fallback_;
};

}  // namespace wendle
