/*
 * Reads a QR code from RGBA pixels in two stages. Decode checks the size, then Search blends the
 * picture onto white and reads it whole; if that finds nothing, enlarged centre crops of the
 * original pixels are tried. Successive calls share the buffers, so one decoder can serve only one
 * call at a time.
 */
#include "login/qr/qr_image_decoder.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include "platform/qr_code.h"

namespace wendle {
namespace {

constexpr int BYTES_PER_PIXEL = 3;
constexpr std::array FALLBACK_CROP_SCALES{1.0f, 0.8f, 0.6f};

void CheckDimensions(std::size_t pixelCount, int width, int height) {
  // Multiplied in 64 bits, so that the product cannot overflow before it is tested. The limit of
  // 715827882 pixels keeps the RGB byte count within 32 bits.
  const std::int64_t area = std::int64_t{width} * height;
  if (width < 1 || height < 1 || static_cast<std::int64_t>(pixelCount) != area) {
    throw std::invalid_argument("Invalid QR image dimensions.");
  }
  if (area > std::numeric_limits<std::int32_t>::max() / BYTES_PER_PIXEL) {
    throw std::overflow_error("The QR image is too large.");
  }
}

}  // namespace

std::optional<std::string> QrImageDecoder::Decode(std::span<const Rgba> pixels, int width, int height,
                                                  bool rejectMultiple) {
  CheckDimensions(pixels.size(), width, height);
  const auto forget = [&] {
    if (!rejectMultiple) return;
    std::ranges::fill(rgbBuffer_, 0);
    fallback_.Wipe();
  };
  // Both ways out run forget, so the buffers are also cleared when a second code throws.
  try {
    auto text = Search(pixels, {width, height}, rejectMultiple);
    forget();
    return text;
  } catch (...) {
    forget();
    throw;
  }
}

// The reader itself also tries each picture inverted.
std::optional<std::string> QrImageDecoder::Search(std::span<const Rgba> pixels, PixelSize size, bool rejectMultiple) {
  PutOnWhite(pixels);
  if (auto text = DecodeRgb(size, rejectMultiple)) return text;
  return DecodeWithBrumfellFallback(pixels, size);
}

void QrImageDecoder::PutOnWhite(std::span<const Rgba> pixels) {
  rgbBuffer_.resize(pixels.size() * BYTES_PER_PIXEL);
  std::uint8_t* out = rgbBuffer_.data();
  for (const Rgba pixel : pixels) {
    // Alpha 0 gives 255 whatever the colour, alpha 255 gives the channel itself, and black at
    // alpha 128 gives 127.
    const auto overWhite = [alpha = pixel.a](int channel) {
      return static_cast<std::uint8_t>(((255 - alpha) * 255 + alpha * channel) / 255);
    };
    *out++ = overWhite(pixel.r);
    *out++ = overWhite(pixel.g);
    *out++ = overWhite(pixel.b);
  }
}

std::optional<std::string> QrImageDecoder::DecodeRgb(PixelSize size, bool rejectMultiple) const {
  if (rejectMultiple) {
    const std::vector<std::string> texts = QrCode::ReadAll(rgbBuffer_, size);
    if (texts.size() > 1) throw std::runtime_error("More than one QR code was found. Crop the image to one Login QR.");
    if (!texts.empty()) return texts.front();
  }
  return QrCode::Read(rgbBuffer_, size);
}

std::optional<std::string> QrImageDecoder::DecodeWithBrumfellFallback(std::span<const Rgba> pixels, PixelSize size) {
  fallback_.SetSource(pixels, size);
  // A frame of 1280 by 720 yields squares of 720, 576 and 432 pixels. Each fills the same 808
  // cells, so a small code in the middle is drawn larger at every try.
  for (const float cropScale : FALLBACK_CROP_SCALES) {
    const auto canvas = fallback_.Render(cropScale);
    if (canvas.empty()) continue;
    if (auto text = QrCode::Read(canvas, QrCropRenderer::CANVAS_SIZE)) return text;
  }
  return std::nullopt;
}

}  // namespace wendle
