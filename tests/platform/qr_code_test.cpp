/*
 * Checks our QR codes against other programs, zbarimg as the reader and qrencode as the writer, so
 * that a mistake shared by our own two halves cannot pass, and checks how YUYV camera frames
 * become RGBA.
 */
#include "platform/qr_code.h"

#include <gmock/gmock.h>

#include "platform/image_codec.h"
#include "platform/linux/yuyv.h"
#include "support/base/temporary_folder.h"
#include "support/platform/real_system.h"
#include "support/platform/recording_renderer.h"

namespace wendle {
namespace {

constexpr const char* TOKEN = "wdl_7Hq2-x9Kc4Tm0Zp8Rb5Ve1";

std::optional<std::string> ReadCode(const Image& image) {
  std::vector<std::uint8_t> rgb;
  for (const Rgba pixel : image.pixels) rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});
  return QrCode::Read(rgb, image.Size());
}

TEST(QrCodes, OursIsReadByAnotherReader) {
  const TemporaryFolder folder;
  const Image code = QrCode::Write(TOKEN, 300, 2).value();
  EXPECT_EQ(code.Size(), (PixelSize{300, 300}));
  SavePng(code, folder / "code.png");
  EXPECT_EQ(RunCommand("zbarimg --quiet --raw --nodbus " + folder / "code.png"), std::string(TOKEN) + "\n");

  // Neither nothing nor 5,000 bytes makes a code: the largest QR code holds 2,953 bytes.
  EXPECT_FALSE(QrCode::Write("", 300, 2));
  EXPECT_FALSE(QrCode::Write(std::string(5000, 'x'), 300, 2));
}

TEST(QrCodes, WeReadAnotherWritersAlsoInverted) {
  for (const std::string colors : {"", "--foreground=FFFFFF --background=000000"}) {
    const std::string png = RunCommand("qrencode -s 5 -o - " + colors + " " + TOKEN);
    EXPECT_EQ(ReadCode(ImageCodec::Decode(png).value()), TOKEN) << colors;
  }
  EXPECT_FALSE(ReadCode(Image(64, 64)));
}

TEST(CameraFrames, AreConvertedRowByRowAndRefusedWhenShort) {
  // Each row is two pixels in four bytes, Y U Y V, then two bytes of padding, hence the stride of
  // 6. The 12 bytes hold two rows, so a height of 3 is refused. Luma 0x10 is black and 0xEB white.
  const std::string blackWhiteThenRed = "\x10\x80\xEB\x80..\x51\x5A\x51\xF0..";
  Image frame;
  EXPECT_FALSE(ConvertYuyv(blackWhiteThenRed, {2, 3}, 6, frame));
  ASSERT_TRUE(ConvertYuyv(blackWhiteThenRed, {2, 2}, 6, frame));
  EXPECT_THAT(frame.pixels, testing::ElementsAre(Rgba{0, 0, 0, 255}, Rgba{255, 255, 255, 255}, Rgba{255, 0, 0, 255},
                                                 Rgba{255, 0, 0, 255}));
}

}  // namespace
}  // namespace wendle
