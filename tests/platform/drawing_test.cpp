/*
 * Tests what drawing leaves in the pixels, and the reading of pictures and glyphs. The drawing
 * tests share a fixture that starts a grey frame, draw small shapes into it, and read the frame
 * back to compare single pixels with colours worked out by hand. Picture tests check sizes, exact
 * pixels and the refusal of broken data, and the glyph test checks measures and outlines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "platform/image_codec.h"
#include "platform/image_headers.h"
#include "support/platform/fake_platform.h"

namespace wendle {
namespace {

constexpr Rgba WHITE{255, 255, 255, 255};
constexpr Rgba RED{255, 0, 0, 255};
constexpr Rgba GREY{100, 100, 100, 255};

// Compares the channel that is furthest off and leaves alpha out. The tolerance leaves room for
// rounding in the blending. The plus signs make the message show numbers instead of characters.
testing::AssertionResult IsAbout(Rgba seen, Rgba wanted) {
  constexpr int TOLERANCE = 3;
  if (std::max({abs(seen.r - wanted.r), abs(seen.g - wanted.g), abs(seen.b - wanted.b)}) <= TOLERANCE) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "the colour is " << +seen.r << " " << +seen.g << " " << +seen.b;
}

class Drawing : public testing::Test {
 protected:
  // The window gets its size before the frame begins, and what no shape covers stays grey.
  Drawing() {
    platform.window.size = {100, 40};
    platform.renderer.BeginFrame(GREY);
  }

  // A square of 20 pixels at the top of the window.
  void DrawSquare(float left, Rgba color, DrawBatch batch = {}) {
    // One texture coordinate lies a little beyond 1, so textured squares also sample just past the
    // edge.
    const std::array<Vertex, 4> corners{{{left, 0, 0, 0, color},
                                         {left + 20, 0, 1, 0, color},
                                         {left + 20, 20, 1.0001F, 1, color},
                                         {left, 20, 0, 1, color}}};
    const std::array<std::uint32_t, 6> indices{0, 1, 2, 0, 2, 3};
    // The batch merely refers to these local arrays, so it has to be drawn before the function
    // returns.
    batch.vertices = corners;
    batch.indices = indices;
    platform.renderer.Draw(batch);
  }

  FakePlatform platform;
};

TEST_F(Drawing, BlendsInEveryMode) {
  // With an alpha of about one half over grey 100, red becomes 200 × 0.5 + 100 × 0.5 = 150 in the
  // normal mode and 100 + 100 = 200 when added. Multiplying gives 100 × (0.5 + 0.5 × 200 / 255) =
  // 89, and screening 100 + 100 × (1 - 100 / 255) = 161.
  const Rgba halfRed{200, 0, 0, 128};
  DrawSquare(0, halfRed, {.blend = BlendMode::Normal});
  DrawSquare(20, halfRed, {.blend = BlendMode::Additive});
  DrawSquare(40, halfRed, {.blend = BlendMode::Multiply});
  DrawSquare(60, halfRed, {.blend = BlendMode::Screen});
  DrawSquare(80, RED, {.blend = BlendMode::Opaque});

  const Image frame = platform.renderer.ReadPixels();
  EXPECT_TRUE(IsAbout(frame.At(10, 10), {150, 50, 50}));
  EXPECT_TRUE(IsAbout(frame.At(30, 10), {200, 100, 100}));
  EXPECT_TRUE(IsAbout(frame.At(50, 10), {89, 50, 50}));
  EXPECT_TRUE(IsAbout(frame.At(70, 10), {161, 100, 100}));
  EXPECT_TRUE(IsAbout(frame.At(90, 10), RED));
  EXPECT_TRUE(IsAbout(frame.At(90, 30), GREY));
}

TEST_F(Drawing, ShowsPartlyUpdatedTexturesWithoutDarkFringesAndClips) {
  const auto texture = platform.renderer.CreateTexture({2, 2});
  // One texel of four is filled. The others stay transparent, and smoothing must not mix a dark
  // colour from them into the red.
  texture->Update(0, 0, Image(1, 1, RED));
  DrawSquare(0, WHITE, {.texture = texture.get()});
  DrawSquare(20, RED, {.clip = PixelRect{25, 5, 5, 5}});
  // An empty clip hides the whole square; it must not be taken for no clip.
  DrawSquare(40, RED, {.clip = PixelRect{40, 0, 0, 20}});

  const Image frame = platform.renderer.ReadPixels();
  EXPECT_TRUE(IsAbout(frame.At(2, 2), RED));
  EXPECT_TRUE(IsAbout(frame.At(18, 18), GREY));
  // The centre of this pixel lies at 10.5 / 20 × 2 = 1.05 texels, 0.55 past the centre of the red
  // one, so red covers 45%: 100 + 155 × 0.45 = 170, and 100 × 0.55 = 55 for the other channels.
  EXPECT_TRUE(IsAbout(frame.At(10, 2), {170, 55, 55}));
  EXPECT_TRUE(IsAbout(frame.At(27, 7), RED));
  EXPECT_TRUE(IsAbout(frame.At(27, 12), GREY));
  EXPECT_TRUE(IsAbout(frame.At(50, 10), GREY));
}

// A picture larger than a few rows of the window, of a width that is no multiple of four, with every kind of alpha:
// its colours keep their channels and are blended as straight alpha would be, in its last rows as in its first.
TEST_F(Drawing, TranslucentPicturesOfAnySizeBlendAsStraightAlpha) {
  constexpr std::array<std::uint8_t, 5> ALPHAS{0, 1, 128, 254, 255};
  Image picture(301, 400);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // Bands of 20 texels take the alphas in turn, so the 100 columns shown hold each alpha once.
      const auto alpha = ALPHAS[static_cast<std::size_t>(x / 20) % ALPHAS.size()];
      picture.At(x, y) = y < 200 ? Rgba{250, 20, 0, alpha} : Rgba{0, 60, 240, alpha};
    }
  }
  // The texture is 3 texels wider than the picture, which is put at column 3, so that an update
  // away from the left edge is tested too.
  const auto texture = platform.renderer.CreateTexture({picture.width + 3, picture.height});
  texture->Update(3, 0, picture);
  // The window's 100 by 40 pixels show texels 3 to 103 of rows 0 to 20 and 380 to 400, each at its own size.
  const auto drawRows = [&](float top, float firstRow) {
    const float left = 3.0F / 304;
    const float right = 103.0F / 304;
    const std::array<Vertex, 4> corners{{{0, top, left, firstRow / 400, WHITE},
                                         {100, top, right, firstRow / 400, WHITE},
                                         {100, top + 20, right, (firstRow + 20) / 400, WHITE},
                                         {0, top + 20, left, (firstRow + 20) / 400, WHITE}}};
    const std::array<std::uint32_t, 6> indices{0, 1, 2, 0, 2, 3};
    platform.renderer.Draw({.texture = texture.get(), .vertices = corners, .indices = indices});
  };
  drawRows(0, 0);
  drawRows(20, 380);

  const Image frame = platform.renderer.ReadPixels();
  const auto blended = [](Rgba color, int alpha) {
    // Adding 127 rounds the division: 250 at alpha 128 over 100 gives (32000 + 12700 + 127) / 255
    // = 175.
    const auto mix = [&](int channel, int under) { return (channel * alpha + under * (255 - alpha) + 127) / 255; };
    return Rgba{static_cast<std::uint8_t>(mix(color.r, GREY.r)), static_cast<std::uint8_t>(mix(color.g, GREY.g)),
                static_cast<std::uint8_t>(mix(color.b, GREY.b)), 255};
  };
  for (std::size_t band = 0; band < ALPHAS.size(); ++band) {
    // The middle of a band, 10 pixels from its neighbours: band 2 is read at 50.
    const int x = static_cast<int>(band) * 20 + 10;
    EXPECT_TRUE(IsAbout(frame.At(x, 10), blended({250, 20, 0}, ALPHAS[band]))) << "alpha " << +ALPHAS[band];
    EXPECT_TRUE(IsAbout(frame.At(x, 30), blended({0, 60, 240}, ALPHAS[band]))) << "alpha " << +ALPHAS[band];
  }
}

// A picture shown texel for texel must come out as it is, and one that is not must still be smoothed, whichever
// came first on the same texture.
TEST_F(Drawing, SmoothsWhatIsNotShownTexelForTexel) {
  Image checks(2, 2, RED);
  checks.At(1, 0) = checks.At(0, 1) = WHITE;
  const auto texture = platform.renderer.CreateTexture(checks.Size());
  texture->Update(0, 0, checks);
  const auto drawAt = [&](float left, float top, float side) {
    const std::array<Vertex, 4> corners{{{left, top, 0, 0, WHITE},
                                         {left + side, top, 1, 0, WHITE},
                                         {left + side, top + side, 1, 1, WHITE},
                                         {left, top + side, 0, 1, WHITE}}};
    const std::array<std::uint32_t, 6> indices{0, 1, 2, 0, 2, 3};
    platform.renderer.Draw({.texture = texture.get(), .vertices = corners, .indices = indices});
  };
  // The size is right but the place is half a pixel off, so pixel 11 lies midway between a red and
  // a white texel and gets half of each. The order matters: a smoothed square comes before each
  // sharp one, which must not inherit its smoothing.
  drawAt(10.5F, 25, 2);
  drawAt(20, 25, 2);
  drawAt(30, 25, 20);
  drawAt(60, 25, 2);

  const Image frame = platform.renderer.ReadPixels();
  EXPECT_TRUE(IsAbout(frame.At(11, 25), {255, 128, 128}));
  // Pixel 39 lies at 9.5 / 10 = 0.95 texels, between the centres of red and white, so its green
  // must be neither 0 nor 255.
  const Rgba scaled = frame.At(39, 25);
  EXPECT_TRUE(scaled.g > 60 && scaled.g < 200) << +scaled.g;
  for (const int left : {20, 60}) {
    EXPECT_EQ(frame.At(left, 25), RED);
    EXPECT_EQ(frame.At(left + 1, 25), WHITE);
    EXPECT_EQ(frame.At(left, 26), WHITE);
    EXPECT_EQ(frame.At(left + 1, 26), RED);
  }
}

TEST(Pictures, AnSvgIsDrawnAtAnySize) {
  // The size has to come from the view box, as there is no width or height; the end of
  // stroke-width must not pass for one.
  const std::string svg = R"(<?xml version="1.0"?><svg stroke-width="9" viewBox="0 0 30 10">
      <rect width="15" height="10" fill="#f00"/></svg>)";
  EXPECT_EQ(ImageCodec::SvgSize(svg), (PixelSize{30, 10}));
  const auto image = ImageCodec::RasterizeSvg(svg, {300, 300});
  ASSERT_TRUE(image);
  // The drawing keeps its proportions: the scale is the smaller of 300 / 30 and 300 / 10, so 10,
  // and the red half ends at column 150.
  EXPECT_EQ(image->Size(), (PixelSize{300, 100}));
  EXPECT_EQ(image->At(140, 50), RED);
  EXPECT_EQ(image->At(160, 50).a, 0);
}

TEST(Pictures, APngSurvivesTheRoundTripAndBrokenFilesAreRefused) {
  Image image(3, 2, RED);
  // A nearly transparent pixel would lose its colour if the channels were multiplied by alpha on
  // the way, so the comparison is exact.
  image.At(2, 1) = {1, 2, 3, 4};
  const std::string png = ImageCodec::EncodePng(image);
  EXPECT_EQ(ImageCodec::Decode(png).value().pixels, image.pixels);

  std::string enormous = png;
  // The width stands in bytes 16 to 19 with the highest first, so this turns 3 into 8,323,075.
  enormous[17] = '\x7f';
  for (const std::string& broken : {std::string(), std::string("<html>404</html>"), std::string("\xFF\xD8\xFF"),
                                    std::string("<svg width='nan' height='1'/>"), png.substr(0, 40), enormous}) {
    EXPECT_FALSE(ImageCodec::Decode(broken));
  }
}

TEST(Pictures, AJpegCannotHideItsSizeBehindADecoyFrame) {
  using namespace std::string_literals;
  // A frame header holds its length, the sample depth, the height and then the width. The suffix
  // on the literal keeps the zero bytes, which would otherwise end the string.
  const std::string enormous = "\xFF\xC0\0\x11\x08\xFF\0\xFF\0"s;
  const std::string decoy = "\xFF\xC0\0\x11\x08\0\x01\0\x01"s;
  EXPECT_EQ(ImageHeaders::JpegSize("\xFF\xD8\xFF" + enormous), (PixelSize{0xFF00, 0xFF00}));
  // The marker D0 carries no length. Whoever took the next two bytes for one would skip 11 bytes,
  // the large frame with them, and believe the small one.
  EXPECT_FALSE(ImageHeaders::JpegSize("\xFF\xD8\xFF\xD0\0\x0B"s + enormous + decoy));
  // E0 does carry a length, so here the large frame is just the content of that segment, and the
  // small one counts.
  EXPECT_EQ(ImageHeaders::JpegSize("\xFF\xD8\xFF\xE0\0\x0B"s + enormous + decoy), (PixelSize{1, 1}));
}

TEST(Glyphs, AreMeasuredInEmsAndGrowByTheirOutline) {
  SystemFonts fonts;
  EXPECT_NEAR(fonts.Metrics(FontWeight::Black).lineHeight, 1.2, 0.01);
  EXPECT_GT(fonts.Advance(FontWeight::Bold, 'W'), 2 * fonts.Advance(FontWeight::Bold, 'i'));
  EXPECT_LT(fonts.Kerning(FontWeight::Black, 'A', 'V'), 0);
  EXPECT_TRUE(fonts.HasGlyph(FontWeight::Bold, U'✓'));
  EXPECT_FALSE(fonts.HasGlyph(FontWeight::Bold, U'\U0010FFFD'));
  EXPECT_TRUE(fonts.Rasterize(FontWeight::Black, ' ', 40, 3).image.Empty());

  // An outline of 4 adds 4 pixels on each side, so 8 to the width and height. The left edge moves
  // back by 4, while the top rises by 4 because it is measured upwards.
  const GlyphImage plain = fonts.Rasterize(FontWeight::Black, 'I', 100, 0);
  const GlyphImage grown = fonts.Rasterize(FontWeight::Black, 'I', 100, 4);
  EXPECT_EQ(grown.image.Size(), (PixelSize{plain.image.width + 8, plain.image.height + 8}));
  EXPECT_EQ(grown.left, plain.left - 4);
  EXPECT_EQ(grown.top, plain.top + 4);
  EXPECT_EQ(grown.image.At(grown.image.width / 2, grown.image.height / 2), WHITE);
}

}  // namespace
}  // namespace wendle
