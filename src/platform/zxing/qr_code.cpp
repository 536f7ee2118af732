/*
 * Reads and writes QR codes through a module that is loaded at first use. Pixels are turned from
 * RGB to grey and scanned as they are, then once more inverted if nothing was found. For writing,
 * the encoder hands back the code's modules, which are painted into an image. When a function of
 * the module is not found, reading gives no texts and writing gives no image.
 */
#include "platform/qr_code.h"

#include <stdexcept>

#include "base/files.h"
#include "platform/linux/loaded_library.h"
#include "platform/zxing/loadable/qr_codec.h"

namespace wendle::QrCode {
namespace {

constexpr std::size_t BYTES_PER_PIXEL = 3;
constexpr Rgba BLACK{0, 0, 0, 255};
constexpr Rgba WHITE{255, 255, 255, 255};

LoadedLibrary& Module() {
  static LoadedLibrary module(ProgramFolder() + "/" + QrModule::FILE, "reading and writing QR codes");
  return module;
}

std::vector<std::uint8_t> ToGrey(std::span<const std::uint8_t> rgb, PixelSize size) {
  // Sides below 1 are turned away first, because a negative one would become a huge number in the
  // casts.
  if (size.width < 1 || size.height < 1 ||
      rgb.size() != static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * BYTES_PER_PIXEL) {
    throw std::invalid_argument("The pixels do not match the size of the image.");
  }
  std::vector<std::uint8_t> grey(rgb.size() / BYTES_PER_PIXEL);
  const std::uint8_t* pixel = rgb.data();
  for (std::uint8_t& value : grey) {
    // The weights add up to 256, so the shift by 8 brings the sum back into a byte: white gives
    // 256 * 255 >> 8 = 255, pure red 77 * 255 >> 8 = 76.
    value = static_cast<std::uint8_t>((77 * pixel[0] + 150 * pixel[1] + 29 * pixel[2]) >> 8);
    pixel += BYTES_PER_PIXEL;
  }
  return grey;
}

// Without the module no code is ever found.
std::vector<std::string> Scan(const std::vector<std::uint8_t>& grey, PixelSize size, std::uint8_t maxCodes) {
  static QrModule::Scan* const scan = Module().Find<QrModule::Scan>(QrModule::SCAN);
  std::vector<std::string> texts;
  if (!scan) return texts;
  // It captures nothing, since the module takes a plain function pointer; the list travels as
  // `context`.
  const auto found = [](void* context, const char* text, std::size_t length) {
    static_cast<std::vector<std::string>*>(context)->emplace_back(text, length);
  };
  scan(grey.data(), size.width, size.height, maxCodes, found, &texts);
  return texts;
}

std::vector<std::string> ScanBothWays(std::span<const std::uint8_t> rgb, PixelSize size, std::uint8_t maxCodes) {
  std::vector<std::uint8_t> grey = ToGrey(rgb, size);
  if (auto texts = Scan(grey, size, maxCodes); !texts.empty()) return texts;
  // The second try is for light codes on a dark ground: a grey of 10 becomes 245, and the other
  // way round.
  for (std::uint8_t& value : grey) value = static_cast<std::uint8_t>(~value);
  return Scan(grey, size, maxCodes);
}

}  // namespace

std::optional<std::string> Read(std::span<const std::uint8_t> rgb, PixelSize size) {
  std::vector<std::string> texts = ScanBothWays(rgb, size, 1);
  if (texts.empty()) return std::nullopt;
  // An element of a local vector would be copied without the explicit move.
  return std::move(texts.front());
}

// The limit is passed as one byte, so 255 codes are the most that can be asked for.
std::vector<std::string> ReadAll(std::span<const std::uint8_t> rgb, PixelSize size) {
  return ScanBothWays(rgb, size, UINT8_MAX);
}

std::optional<Image> Write(std::string_view text, int side, int margin) {
  static QrModule::Encode* const encode = Module().Find<QrModule::Encode>(QrModule::ENCODE);
  if (!encode) return std::nullopt;
  std::optional<Image> image;
  const auto modules = [](void* context, int width, int height, const std::uint8_t* dark) {
    Image& drawn = static_cast<std::optional<Image>*>(context)->emplace(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) drawn.At(x, y) = dark[y * width + x] ? BLACK : WHITE;
    }
  };
  if (!encode(text.data(), text.size(), side, margin, modules, &image)) return std::nullopt;
  return image;
}

}  // namespace wendle::QrCode
