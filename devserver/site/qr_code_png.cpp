/*
 * Has ZXing encode the text as a matrix of pixels and passes that on to be written as a PNG.
 */
#include "devserver/site/qr_code_png.h"

#include <ZXing/BarcodeFormat.h>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include "devserver/site/png.h"

namespace wendle::devserver {

std::string QrCodePng(const std::string& text) {
  constexpr int SIDE = 480;
  constexpr int MARGIN_MODULES = 4;
  const auto code =
      ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode).setMargin(MARGIN_MODULES).encode(text, SIDE, SIDE);
  // The size comes from the matrix, so every lookup stays inside it.
  return BlackAndWhitePng(code.width(), code.height(), [&](int x, int y) { return code.get(x, y); });
}

}  // namespace wendle::devserver
