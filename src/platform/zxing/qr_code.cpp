#include "platform/qr_code.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <stdexcept>

namespace wendle::QrCode {
namespace {

constexpr std::size_t BYTES_PER_PIXEL = 3;
constexpr int MEDIUM_ERROR_CORRECTION = 4;  // Of 0 to 8.
constexpr Rgba BLACK{0, 0, 0, 255};
constexpr Rgba WHITE{255, 255, 255, 255};

std::vector<std::uint8_t> ToGrey(std::span<const std::uint8_t> rgb, PixelSize size) {
  if (size.width < 1 || size.height < 1 ||
      rgb.size() != static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * BYTES_PER_PIXEL) {
    throw std::invalid_argument("The pixels do not match the size of the image.");
  }
  std::vector<std::uint8_t> grey(rgb.size() / BYTES_PER_PIXEL);
  const std::uint8_t* pixel = rgb.data();
  for (std::uint8_t& value : grey) {
    value = static_cast<std::uint8_t>((77 * pixel[0] + 150 * pixel[1] + 29 * pixel[2]) >> 8);
    pixel += BYTES_PER_PIXEL;
  }
  return grey;
}

std::vector<std::string> Scan(const std::vector<std::uint8_t>& grey, PixelSize size, std::uint8_t maxCodes) {
  ZXing::DecodeHints hints;
  hints.setFormats(ZXing::BarcodeFormat::QRCode).setTryHarder(true).setTryRotate(true).setMaxNumberOfSymbols(maxCodes);
  std::vector<std::string> texts;
  for (const auto& code : ZXing::ReadBarcodes({grey.data(), size.width, size.height, ZXing::ImageFormat::Lum}, hints)) {
    if (code.isValid()) texts.push_back(code.text());
  }
  return texts;
}

std::vector<std::string> ScanBothWays(std::span<const std::uint8_t> rgb, PixelSize size, std::uint8_t maxCodes) {
  std::vector<std::uint8_t> grey = ToGrey(rgb, size);
  if (auto texts = Scan(grey, size, maxCodes); !texts.empty()) return texts;
  for (std::uint8_t& value : grey) value = static_cast<std::uint8_t>(~value);
  return Scan(grey, size, maxCodes);
}

std::optional<ZXing::BitMatrix> Encode(std::string_view text, int side, int margin) {
  try {
    return ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
        .setEncoding(ZXing::CharacterSet::UTF8)
        .setEccLevel(MEDIUM_ERROR_CORRECTION)
        .setMargin(margin)
        .encode(std::string(text), side, side);
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<std::string> Read(std::span<const std::uint8_t> rgb, PixelSize size) {
  std::vector<std::string> texts = ScanBothWays(rgb, size, 1);
  if (texts.empty()) return std::nullopt;
  return std::move(texts.front());
}

std::vector<std::string> ReadAll(std::span<const std::uint8_t> rgb, PixelSize size) {
  return ScanBothWays(rgb, size, UINT8_MAX);
}

std::optional<Image> Write(std::string_view text, int side, int margin) {
  const auto modules = Encode(text, side, margin);
  if (!modules) return std::nullopt;
  Image image(modules->width(), modules->height());
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) image.At(x, y) = modules->get(x, y) ? BLACK : WHITE;
  }
  return image;
}

}  // namespace wendle::QrCode
