/*
 * Paints QR codes into images in memory and checks what the decoder makes of them, be they
 * transparent, faint, doubled or of a wrong size.
 */
#include <gtest/gtest.h>

#include "login/qr/qr_image_decoder.h"
#include "platform/qr_code.h"

namespace wendle {
namespace {

constexpr Rgba WHITE{255, 255, 255, 255};

Rgba Grey(std::uint8_t level) { return {level, level, level, 255}; }

// The code is written in black and white at the target's full height and then recoloured pixel by
// pixel, so the target needs room for it to the right of left.
void Draw(Image& target, int left, const std::string& text, Rgba ink, Rgba paper) {
  const Image code = QrCode::Write(text, target.height, 2).value();
  for (int y = 0; y < code.height; ++y) {
    for (int x = 0; x < code.width; ++x) target.At(left + x, y) = code.At(x, y) == WHITE ? paper : ink;
  }
}

std::optional<std::string> Decode(const Image& image, bool rejectMultiple = false) {
  return QrImageDecoder().Decode(image.pixels, image.width, image.height, rejectMultiple);
}

TEST(QrDecoder, ReadsACodeOnTransparency) {
  Image image(200, 200);
  Draw(image, 0, "clear", Grey(0), Rgba{});
  EXPECT_EQ(Decode(image), "clear");
}

TEST(QrDecoder, BringsOutACodeTooFaintForTheReader) {
  Image image(300, 200, Grey(130));
  Draw(image, 50, "faint", Grey(121), Grey(130));
  std::vector<std::uint8_t> rgb;
  for (const Rgba pixel : image.pixels) rgb.insert(rgb.end(), 3, pixel.r);
  // Shows that the plain reader fails on grey 121 against 130, so the success below is owed to the
  // decoder's own work on the picture.
  ASSERT_FALSE(QrCode::Read(rgb, image.Size()));

  EXPECT_EQ(Decode(image), "faint");
}

TEST(QrDecoder, RefusesTwoCodesOnlyWhenAskedAndImpossibleSizesAlways) {
  Image image(400, 200);
  Draw(image, 0, "one", Grey(0), WHITE);
  Draw(image, 200, "two", Grey(0), WHITE);
  EXPECT_TRUE(Decode(image));
  EXPECT_THROW(Decode(image, true), std::runtime_error);

  EXPECT_THROW(QrImageDecoder().Decode(image.pixels, 400, 199, false), std::invalid_argument);
  // -400 times -200 is 80000, exactly the number of pixels held, so a check of the product alone
  // would let this pass.
  EXPECT_THROW(QrImageDecoder().Decode(image.pixels, -400, -200, false), std::invalid_argument);
  EXPECT_FALSE(Decode(Image(1, 1)));
}

}  // namespace
}  // namespace wendle
