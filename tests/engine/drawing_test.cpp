#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/files.h"
#include "engine/drawing/atlas.h"
#include "engine/drawing/canvas_renderer.h"
#include "engine/drawing/picture_library.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/picture.h"
#include "platform/driver_leaks.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "support/base/temporary_folder.h"
#include "support/engine/stage.h"

namespace wendle {
namespace {

constexpr Color BLACK{0, 0, 0};
constexpr Color WHITE;
constexpr Color RED{1, 0, 0};
constexpr Color BLUE{0, 0, 1};

// Blue, with its left quarter red.
constexpr std::string_view FLAG = R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="40">
  <rect width="80" height="40" fill="#00f"/><rect width="20" height="40" fill="#f00"/></svg>)";

class DrawingTest : public testing::Test {
 protected:
  DrawingTest() {
    ReplaceFile(assets / "Flag.svg", FLAG);
    stage.platform.resources = ResourceStore(assets.Path());
    stage.platform.window.size = {960, 540};
    AddFill(stage.Root(), "Ground", BLACK);
  }

  void ExpectColors(std::initializer_list<std::pair<Vec2, Color>> expectations) {
    ExpectColorsIn(stage.Capture(), expectations);
  }

  // At points of the canvas, whose smallest size fills the window one way.
  static void ExpectColorsIn(const Image& image, std::initializer_list<std::pair<Vec2, Color>> expectations) {
    const float pixelsPerUnit = std::min(static_cast<float>(image.width) / Engine::MIN_CANVAS_SIZE.x,
                                         static_cast<float>(image.height) / Engine::MIN_CANVAS_SIZE.y);
    for (const auto& [point, color] : expectations) {
      SCOPED_TRACE(testing::Message() << "at " << point.x << ", " << point.y);
      const Rgba pixel = image.At(image.width / 2 + static_cast<int>(point.x * pixelsPerUnit),
                                  image.height / 2 - static_cast<int>(point.y * pixelsPerUnit));
      EXPECT_NEAR(pixel.r, color.r * 255, 3);
      EXPECT_NEAR(pixel.g, color.g * 255, 3);
      EXPECT_NEAR(pixel.b, color.b * 255, 3);
    }
  }

  Picture& AddFlag(float y) {
    return AddPicture(stage.Root(), "Flag", "Flag").Anchor(Align::Center, {0, y}, {400, 80});
  }

  Engine::DrawStats Draw() {
    stage.engine.Frame(Stage::FRAME_SECONDS);
    return stage.engine.LastDrawStats();
  }

  TemporaryFolder assets;
  Stage stage;
};

// Draws the stage into a window that keeps its frame, as the game does without a graphics card.
class KeptDrawing {
 public:
  explicit KeptDrawing(PixelSize size) : size_(size), window_("", size, WindowPlace::Offscreen), kept_(window_) {}

  // Whether anything was drawn and shown.
  bool Frame() {
    Engine::LayOutNow();
    const bool drawn = drawing_.Draw(Engine::Canvas(), size_);
    if (drawn) {
      shown_ = kept_.ReadPixels();
      kept_.EndFrame();
    }
    return drawn;
  }

  // Whether the window shows what a frame drawn whole and afresh would.
  bool ShowsAsIfDrawnWhole() {
    SdlWindow freshWindow("", size_, WindowPlace::Offscreen);
    SdlRenderer fresh(freshWindow);
    CanvasRenderer whole(fresh);
    whole.Draw(Engine::Canvas(), size_);
    return fresh.ReadPixels().pixels == shown_.pixels;
  }

 private:
  IgnoreDriverLeaks ignoreDriverLeaks_;
  PixelSize size_;
  SdlWindow window_;
  SdlRenderer kept_;
  CanvasRenderer drawing_{kept_};
  Image shown_;
};

TEST_F(DrawingTest, PicturesAreFittedSlicedFilledAndMirrored) {
  AddFlag(400);
  AddFlag(300).SetFit(PictureFit::Stretch).SetMirrored(true);
  AddFlag(200).SetFit(PictureFit::Stretch).SetFillAmount(0.5f).Scaled(-1, 1);
  AddFlag(100).SetSlice({24, 4, 4, 4});
  AddFlag(0).SetFit(PictureFit::Cover).SetColor(RED);
  PictureLibrary::Register("Remote/Dot", Image(8, 8, {255, 255, 255, 255}));
  AddFlag(-200).SetPath("Remote/Dot");
  ExpectColors({{{-100, 400}, BLACK},
                {{-60, 400}, RED},
                {{60, 400}, BLUE},
                {{-150, 300}, BLUE},
                {{150, 300}, RED},
                {{150, 200}, RED},
                {{50, 200}, BLUE},
                {{-50, 200}, BLACK},
                {{-190, 100}, RED},
                {{-170, 100}, BLUE},
                {{190, 100}, BLUE},
                {{-150, 0}, RED},
                {{50, 0}, BLACK},
                {{-150, -60}, BLACK},
                {{0, -200}, WHITE}});
}

TEST_F(DrawingTest, FadesMultiplyAndMasksClipTurnedChildrenToo) {
  Node& mask = stage.Root().AddChild("Mask").Sized(400, 400);
  mask.Add<ClipMask>();
  mask.Add<FadeGroup>().alpha = 0.5f;
  AddFill(mask, "Upright", WHITE).Sized(1000, 40).At({0, 160}).GetNode().Add<FadeGroup>().alpha = 0.5f;
  AddFill(mask, "Turned", WHITE).Sized(2000, 40).Rotated(20);
  ExpectColors(
      {{{0, 160}, {0.25f, 0.25f, 0.25f}}, {{220, 160}, BLACK}, {{180, 66}, {0.5f, 0.5f, 0.5f}}, {{220, 80}, BLACK}});
}

TEST_F(DrawingTest, NothingIsDrawnBeneathABackdropAndItFillsAnyWindow) {
  AddFlag(0);
  AddPicture(stage.Root(), "Backdrop", "Flag").SetFit(PictureFit::Cover);
  stage.platform.window.size = {1200, 540};
  EXPECT_EQ(Draw().drawCalls, 1);
  EXPECT_EQ(stage.platform.renderer.Triangles(), 2);
  ExpectColors({{{-1200, 540}, RED}, {{1198, -538}, BLUE}});
}

TEST_F(DrawingTest, WhatLiesAroundAnOpaquePanelIsStillWhole) {
  AddPicture(stage.Root(), "Backdrop", "Flag").SetFit(PictureFit::Stretch);
  AddFill(stage.Root(), "Turned", WHITE).Sized(100, 100).Rotated(45);
  AddFill(stage.Root(), "Panel", BLACK).Sized(1200, 601);
  AddFill(stage.Root(), "Glass", WHITE.WithAlpha(0.5f)).Sized(1920, 200);
  ExpectColors({{{-500, 302}, RED},
                {{-460, 302}, BLUE},
                {{-602, 200}, RED},
                {{600, 200}, BLUE},
                {{0, -302}, BLUE},
                {{0, 200}, BLACK},
                {{0, 0}, {0.5f, 0.5f, 0.5f}},
                {{800, 0}, {0.5f, 0.5f, 1}}});
  // The backdrop in four pieces, the panel and the glass.
  EXPECT_EQ(stage.platform.renderer.Triangles(), 12);
}

TEST_F(DrawingTest, AnimationRasterisesOnlyAFewSizes) {
  Picture& flag = AddFlag(0);
  int rasterized = 0;
  for (float scale = 0.3f; scale < 2; scale += 0.01f) {
    flag.Scaled(scale);
    rasterized += Draw().imagesRasterized;
  }
  EXPECT_EQ(rasterized, 3);
}

// A window that grows needs its pictures anew: the frame is drawn at once with those that it has, scaled, and each
// picture at its own size once it is made. A size that the window had finds its pictures at once, and a picture that
// nothing can stand in for is made at once.
TEST_F(DrawingTest, AWindowThatGrowsShowsItsPicturesAtOnceAndThenAtTheirOwnSize) {
  const auto flagColors = [](const Image& image) {
    ExpectColorsIn(image, {{{-70, 0}, RED}, {{-30, 0}, BLUE}, {{70, 0}, BLUE}, {{90, 0}, BLACK}});
  };
  AddFlag(0);
  EXPECT_EQ(Draw().imagesRasterized, 1);
  stage.platform.window.size = {1920, 1080};
  const Engine::DrawStats grown = Draw();
  EXPECT_EQ(grown.imagesRasterized, 0);
  EXPECT_TRUE(grown.imagesComing);
  flagColors(stage.platform.renderer.ReadPixels());

  stage.engine.DrawWhole();
  EXPECT_EQ(stage.engine.LastDrawStats().imagesRasterized, 1);
  EXPECT_FALSE(stage.engine.LastDrawStats().imagesComing);
  flagColors(stage.platform.renderer.ReadPixels());

  stage.platform.window.size = {960, 540};
  const Engine::DrawStats back = Draw();
  EXPECT_EQ(back.imagesRasterized, 0);
  EXPECT_FALSE(back.imagesComing);
  AddPicture(stage.Root(), "Small", "Flag").Sized(120, 24).At({600, 300});
  const Engine::DrawStats added = Draw();
  EXPECT_EQ(added.imagesRasterized, 1);
  EXPECT_FALSE(added.imagesComing);
}

TEST_F(DrawingTest, TheAtlasStaysWithinItsMemoryAndKeepsWhatIsInUse) {
  Atlas atlas(stage.platform.renderer);
  const Image shared(Atlas::MAX_SHARED_SIDE, Atlas::MAX_SHARED_SIDE);
  const Image large(2000, 2000);
  const AtlasKey backdrop{0};
  atlas.Add(backdrop, large);
  for (std::uint64_t i = 1; i <= 60; ++i) {
    atlas.Add({i}, i % 8 == 0 ? large : shared);
    ASSERT_NE(atlas.Find(backdrop), nullptr);
    atlas.BeginFrame();
    ASSERT_LE(atlas.PixelsHeld(), Atlas::MAX_PAGES * Atlas::PAGE_SIDE * Atlas::PAGE_SIDE + Atlas::MAX_LARGE_PIXELS);
  }
  EXPECT_EQ(atlas.Find({1}), nullptr);
  EXPECT_EQ(atlas.Find({8}), nullptr);
  EXPECT_NE(atlas.Find({60}), nullptr);
}

// The part that nothing shows through, in fractions of the image, which is what may hide what lies beneath.
TEST_F(DrawingTest, AnImagesOpaquePartLeavesOutWhatShowsThrough) {
  struct Case {
    PixelSize size;
    std::vector<std::pair<PixelRect, std::uint8_t>> alphas;  // Over an opaque image.
    float insetX;
    float insetY;
  };
  const std::vector<Case> cases{
      {{8, 8}, {}, 0, 0},
      {{8, 8}, {{{0, 2, 8, 1}, 254}, {{5, 0, 1, 8}, 253}}, 0, 0},
      {{8, 8}, {{{0, 0, 1, 1}, 0}}, 1.0F / 8, 1.0F / 8},
      {{8, 8}, {{{1, 2, 1, 1}, 252}}, 3.0F / 8, 3.0F / 8},
      {{2, 6}, {{{0, 5, 1, 1}, 0}}, 1.0F / 2, 1.0F / 6},
      {{3, 1}, {{{1, 0, 1, 1}, 0}}, 1.0F / 3, 1},
      // Once the margin meets itself, the rows below have nothing left to look at.
      {{3, 8}, {{{1, 3, 1, 1}, 0}}, 1, 3.0F / 8},
      {{64, 9}, {{{0, 0, 64, 1}, 0}, {{0, 8, 64, 1}, 0}, {{63, 0, 1, 9}, 0}}, 1.0F / 64, 1.0F / 9},
  };
  Atlas atlas(stage.platform.renderer);
  std::uint64_t key = 0;
  for (const Case& test : cases) {
    Image image(test.size.width, test.size.height, {40, 80, 120, 255});
    for (const auto& [rect, alpha] : test.alphas) {
      for (int y = rect.y; y < rect.y + rect.height; ++y) {
        for (int x = rect.x; x < rect.x + rect.width; ++x) image.At(x, y).a = alpha;
      }
    }
    const Rect opaque = atlas.Add({++key}, image).opaquePart;
    SCOPED_TRACE(testing::Message() << "case " << key);
    EXPECT_FLOAT_EQ(opaque.min.x, test.insetX);
    EXPECT_FLOAT_EQ(opaque.min.y, test.insetY);
    EXPECT_FLOAT_EQ(opaque.max.x, 1 - test.insetX);
    EXPECT_FLOAT_EQ(opaque.max.y, 1 - test.insetY);
  }
}

// A kept frame is drawn whole again only when a texture that it drew from goes: a new image fills unused space.
TEST_F(DrawingTest, TheAtlasLetsGoOfWhatNoFrameDrawsAndKeepsTheFrameForNewImages) {
  Atlas atlas(stage.platform.renderer);
  const Image shared(Atlas::MAX_SHARED_SIDE, Atlas::MAX_SHARED_SIDE);
  const AtlasKey inUse{1};
  const AtlasKey closed{2};
  const AtlasKey backdrop{3};
  const AtlasKey newest{4};
  atlas.BeginFrame();
  // Each shared image fills a page of its own.
  atlas.Add(inUse, shared);
  atlas.Add(closed, shared);
  atlas.Add(backdrop, Image(1280, 720));
  atlas.Add(newest, shared);
  EXPECT_EQ(atlas.Changes(), 0);

  for (int frame = 0; frame <= Atlas::UNUSED_FRAMES + 1; ++frame) {
    atlas.BeginFrame();
    ASSERT_NE(atlas.Find(inUse), nullptr);
  }
  EXPECT_EQ(atlas.Find(closed), nullptr);
  EXPECT_EQ(atlas.Find(backdrop), nullptr);
  // The page that takes the next images stays.
  EXPECT_NE(atlas.Find(newest), nullptr);
  EXPECT_EQ(atlas.PixelsHeld(), 2 * Atlas::PAGE_SIDE * Atlas::PAGE_SIDE);
  EXPECT_EQ(atlas.Changes(), 0);

  // Too many pages at once: the two oldest go although the last frame drew from them.
  for (std::uint64_t key = 10; key < 10 + Atlas::MAX_PAGES; ++key) atlas.Add({key}, shared);
  atlas.BeginFrame();
  EXPECT_EQ(atlas.Find(inUse), nullptr);
  EXPECT_EQ(atlas.Find(newest), nullptr);
  EXPECT_EQ(atlas.Changes(), 2);
}

TEST_F(DrawingTest, StopsWhileTheWindowIsMinimised) {
  AddFlag(0);
  const auto shown = stage.platform.renderer.frames;
  stage.platform.window.minimized = true;
  EXPECT_EQ(Draw().drawCalls, 0);
  EXPECT_EQ(stage.platform.renderer.frames, shown);

  stage.platform.window.minimized = false;
  EXPECT_GT(Draw().drawCalls, 0);
  EXPECT_EQ(stage.platform.renderer.frames, shown + 1);
}

// A renderer that keeps its frame redraws only what changed, and nothing when nothing did, yet every frame comes out as
// the same scene drawn whole.
TEST_F(DrawingTest, AKeptFrameIsRedrawnOnlyWhereItChangedAndLooksAsIfDrawnWhole) {
  const IgnoreDriverLeaks ignoreDriverLeaks;
  const PixelSize size = stage.platform.window.size;
  SdlWindow window("", size, WindowPlace::Offscreen);
  SdlRenderer kept(window);
  CanvasRenderer drawing(kept);
  const auto drawWhole = [&] {
    SdlWindow freshWindow("", size, WindowPlace::Offscreen);
    SdlRenderer fresh(freshWindow);
    CanvasRenderer whole(fresh);
    whole.Draw(Engine::Canvas(), size);
    return fresh.ReadPixels();
  };
  const auto frame = [&](bool changes) {
    Engine::LayOutNow();
    EXPECT_EQ(drawing.Draw(Engine::Canvas(), size), changes);
    if (!changes) return;
    EXPECT_EQ(kept.ReadPixels().pixels, drawWhole().pixels);
    kept.EndFrame();
  };

  Picture& flag = AddFlag(200);
  Picture& glass = AddFill(stage.Root(), "Glass", WHITE.WithAlpha(0.5f)).Sized(300, 300).At({-500, 0});
  AddFill(stage.Root(), "Corner", RED).Sized(100, 100).At({700, -300});
  frame(true);
  frame(false);

  flag.At({0, 100});
  glass.At({-400, 0});
  frame(true);
  EXPECT_TRUE(kept.KeepsFrame());
  glass.GetNode().SetActive(false);
  frame(true);
  AddFill(stage.Root(), "Added", BLUE).Sized(50, 50).At({-800, 400});
  frame(true);
  frame(false);
  // An image of a new size is rasterised into the atlas, beside those already drawn.
  AddPicture(stage.Root(), "Small", "Flag").Sized(120, 24).At({600, 300});
  frame(true);
  flag.At({0, -100});
  frame(true);
}

// A picture that floats slowly keeps its place on whole pixels, and the kept frame is redrawn for it only when it has
// reached the next one. Its size is not a whole number of pixels, so that its far corners carry the rounding errors of
// its movement.
TEST_F(DrawingTest, APictureThatFloatsIsRedrawnOnlyWhenItReachesTheNextPixel) {
  const IgnoreDriverLeaks ignoreDriverLeaks;
  // At this size a canvas unit is two thirds of a pixel, which no float holds exactly.
  const PixelSize size{1280, 720};
  SdlWindow window("", size, WindowPlace::Offscreen);
  SdlRenderer kept(window);
  CanvasRenderer drawing(kept);
  const auto frame = [&] {
    Engine::LayOutNow();
    const bool drawn = drawing.Draw(Engine::Canvas(), size);
    if (drawn) kept.EndFrame();
    return drawn;
  };
  constexpr Vec2 REST{0, 210};
  Node& flag = AddPicture(stage.Root(), "Flag", "Flag").Anchor(Align::Center, REST, {1040.3f, 600}).GetNode();
  ASSERT_TRUE(frame());

  // Up by eight canvas units and down again over five seconds: five pixels and a third each way.
  int redrawn = 0;
  for (int step = 1; step <= 300; ++step) {
    const float swell = (1 - std::cos(2 * std::numbers::pi_v<float> * static_cast<float>(step) / 300)) / 2;
    flag.SetPosition(REST + Vec2{0, 8} * swell);
    redrawn += frame() ? 1 : 0;
  }
  EXPECT_LE(redrawn, 12);
}

// Beneath a backdrop a redrawn part is not cleared first, but beside it, where nothing opaque lies, it is.
TEST_F(DrawingTest, APartIsClearedOnlyWhereNoBackdropHidesIt) {
  stage.Find("Ground").SetActive(false);
  AddFill(stage.Root(), "HalfGround", BLUE).Sized(960, 1080).At({-480, 0});
  Picture& glass = AddFill(stage.Root(), "Glass", WHITE.WithAlpha(0.5f)).Sized(200, 200).At({-600, 0});
  KeptDrawing drawing(stage.platform.window.size);
  ASSERT_TRUE(drawing.Frame());
  for (const float x : {-300.f, 0.f, 300.f, -600.f}) {
    SCOPED_TRACE(x);
    glass.At({x, 0});
    EXPECT_TRUE(drawing.Frame());
    EXPECT_TRUE(drawing.ShowsAsIfDrawnWhole());
  }
}

// A tilted picture that drifts by a twentieth of a pixel a frame is redrawn only once it has gone a quarter of one, and
// then at its true place. Where a picture that moves faster is redrawn over it, it is drawn where it is shown.
TEST_F(DrawingTest, ASlowDriftIsRedrawnOnlyOnceItHasGoneAQuarterOfAPixel) {
  // Two canvas units to a pixel.
  constexpr float STEP = 0.1f;
  constexpr int FRAMES = 60;
  constexpr Vec2 START{-600, 0};
  Picture& slow = AddPicture(stage.Root(), "Slow", "Flag").Sized(200, 100).Rotated(10).At(START);
  KeptDrawing drawing(stage.platform.window.size);
  ASSERT_TRUE(drawing.Frame());
  int redrawn = 0;
  for (int frame = 1; frame <= FRAMES; ++frame) {
    slow.At(START + Vec2{STEP * static_cast<float>(frame), 0});
    if (!drawing.Frame()) continue;
    ++redrawn;
    EXPECT_TRUE(drawing.ShowsAsIfDrawnWhole()) << "at frame " << frame;
  }
  // Every fifth frame, give or take a rounding error.
  EXPECT_GE(redrawn, FRAMES / 6);
  EXPECT_LE(redrawn, FRAMES / 5);

  slow.At(START);
  Picture& fast = AddPicture(stage.Root(), "Fast", "Flag").Sized(200, 100).At({-500, 0});
  ASSERT_TRUE(drawing.Frame());
  for (int frame = 1; frame <= 3; ++frame) {
    slow.At(START + Vec2{STEP, STEP});
    fast.At({-500, 10 * static_cast<float>(frame)});
    ASSERT_TRUE(drawing.Frame());
    slow.At(START);
    EXPECT_TRUE(drawing.ShowsAsIfDrawnWhole()) << "at frame " << frame;
  }
}

}  // namespace
}  // namespace wendle
