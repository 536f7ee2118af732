/*
 * Wraps the ZXing library in two functions with C names, by which the game looks them up once the
 * module is open. Results go to a callback together with the caller's `context`, and the text or
 * bytes handed over last no longer than that call.
 */
#include "platform/zxing/loadable/qr_codec.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int MEDIUM_ERROR_CORRECTION = 4;  // Of 0 to 8.

}  // namespace

extern "C" {

[[gnu::visibility("default")]] void wendle_qr_scan(const std::uint8_t* grey, int width, int height,
                                                   std::uint8_t maxCodes, wendle::QrModule::Found* found,
                                                   void* context) {
  ZXing::DecodeHints hints;
  hints.setFormats(ZXing::BarcodeFormat::QRCode).setTryHarder(true).setTryRotate(true).setMaxNumberOfSymbols(maxCodes);
  for (const auto& code : ZXing::ReadBarcodes({grey, width, height, ZXing::ImageFormat::Lum}, hints)) {
    if (!code.isValid()) continue;
    // Held in a variable so that the pointer stays valid while `found` runs; the receiver has to
    // copy what it wants to keep.
    const std::string text = code.text();
    found(context, text.data(), text.size());
  }
}

[[gnu::visibility("default")]] bool wendle_qr_encode(const char* text, std::size_t length, int side, int margin,
                                                     wendle::QrModule::Modules* modules, void* context) {
  ZXing::BitMatrix matrix;
  try {
    matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                 .setEncoding(ZXing::CharacterSet::UTF8)
                 .setEccLevel(MEDIUM_ERROR_CORRECTION)
                 .setMargin(margin)
                 .encode(std::string(text, length), side, side);
  } catch (const std::invalid_argument&) {
    // The exception ends here as a plain false instead of crossing the C interface.
    return false;
  }
  // Sized by the matrix and not by `side`, because a code may come out larger than asked. Rows
  // follow one another: in a matrix 30 wide, x 2 of row 1 is byte 32.
  std::vector<std::uint8_t> dark(static_cast<std::size_t>(matrix.width()) * static_cast<std::size_t>(matrix.height()));
  for (int y = 0; y < matrix.height(); ++y) {
    for (int x = 0; x < matrix.width(); ++x) dark[y * matrix.width() + x] = matrix.get(x, y) ? 1 : 0;
  }
  modules(context, matrix.width(), matrix.height(), dark.data());
  return true;
}

}  // extern "C"
