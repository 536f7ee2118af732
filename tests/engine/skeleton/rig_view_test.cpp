/*
 * Draws a small figure through RigView on a Stage and checks its pixels, how often pictures are
 * uploaded to the renderer, and which atlas texts are refused. AddFlag builds rig, atlas and view
 * anew for each figure. Upload counts are compared with an earlier reading, so a frame must be
 * drawn before the first one is taken.
 */
#include "engine/skeleton/rig_view.h"

#include <gmock/gmock.h>

#include "engine/skeleton/rig_atlas.h"
#include "support/engine/flag_page.h"
#include "support/engine/stage.h"

namespace wendle {
namespace {

std::shared_ptr<RigAtlas> AtlasOf(std::string_view text) {
  auto page = std::make_shared<RigMaterial>();
  page->textures[RigMaterial::MAIN_TEXTURE] = std::make_shared<VectorTexture>("page", FLAG_PAGE);
  const std::shared_ptr<const RigMaterial> pages[] = {page};
  return std::make_shared<RigAtlas>(text, pages);
}

class RigViewTest : public testing::Test {
 protected:
  // The flag stands on the origin, 100 canvas units square.
  RigView& AddFlag() {
    auto rig = std::make_shared<Rig>();
    rig->scale = 0.01F;
    rig->atlas = AtlasOf("page.png\nflag 500 700 100 100\n");
    rig->bones = {{"root"}};
    rig->slots = {{.attachment = "flag"}};
    // Centred half a unit up, a picture one unit high has its lower edge on the bone.
    rig->skins = {{"default", {{{"flag", PictureQuad::Centred(*rig->atlas->Find("flag"), {0, 0.5}, {1, 1}, 0)}}}}};
    auto& view = stage.Root().AddChild("Flag").Add<RigView>();
    view.SetRig(rig);
    return view;
  }

  static Rgba PixelAt(const Image& image, Vec2 world) {
    // Takes the image to be MIN_CANVAS_SIZE.y units high, with the origin in its middle. World y
    // points up and rows run down, hence the minus below.
    const float scale = static_cast<float>(image.height) / Engine::MIN_CANVAS_SIZE.y;
    return image.At(image.width / 2 + static_cast<int>(world.x * scale),
                    image.height / 2 - static_cast<int>(world.y * scale));
  }

  Stage stage;
};

TEST_F(RigViewTest, DrawsARegionUprightAndMirrorsIt) {
  AddFlag();
  RigView& mirrored = AddFlag();
  mirrored.SetMirrored(true);
  mirrored.GetNode().SetPosition({200, 0});
  const Image image = stage.Capture();
  EXPECT_EQ(PixelAt(image, {-25, 50}), (Rgba{0, 255, 0, 255}));
  // The red is expected to grow with height: three quarters up 0.75 * 255 = 191, one quarter up
  // 64. Upside down, the two would change places.
  EXPECT_NEAR(PixelAt(image, {25, 75}).r, 191, 12);
  EXPECT_NEAR(PixelAt(image, {25, 25}).r, 64, 12);
  EXPECT_EQ(PixelAt(image, {225, 50}), (Rgba{0, 255, 0, 255}));
}

TEST_F(RigViewTest, FiguresShareTheirPicturesUntilOneOutgrowsThem) {
  Node& node = AddFlag().GetNode();
  stage.engine.Frame(0);
  const int uploads = stage.platform.renderer.Uploads();

  AddFlag();
  // A growth of a twentieth still fits the pictures already there, and the second figure, though
  // it has an atlas of its own, shares them.
  node.SetScale(1.05F);
  stage.engine.Frame(0);
  EXPECT_EQ(stage.platform.renderer.Uploads(), uploads);
  EXPECT_EQ(stage.platform.renderer.Batches(), 1);

  node.SetScale(2);
  stage.engine.Frame(0);
  EXPECT_GT(stage.platform.renderer.Uploads(), uploads);
}

// A window that grows past what a figure's pictures allow shows the figure at once with the pictures that it has, and
// with new ones once other threads have made them.
TEST_F(RigViewTest, AWindowThatGrowsDrawsTheFigureAtOnceAndItsNewPicturesOnceMade) {
  constexpr Rgba GREEN{0, 255, 0, 255};
  AddFlag();
  stage.engine.Frame(0);
  const int uploads = stage.platform.renderer.Uploads();
  stage.platform.window.size = {2560, 1440};
  stage.engine.Frame(0);
  EXPECT_EQ(stage.platform.renderer.Uploads(), uploads);
  EXPECT_TRUE(stage.engine.LastDrawStats().imagesComing);
  EXPECT_EQ(PixelAt(stage.platform.renderer.ReadPixels(), {-25, 50}), GREEN);

  // Unlike the single frame above, Capture returns with the new pictures drawn.
  const Image whole = stage.Capture();
  EXPECT_GT(stage.platform.renderer.Uploads(), uploads);
  EXPECT_FALSE(stage.engine.LastDrawStats().imagesComing);
  EXPECT_EQ(PixelAt(whole, {-25, 50}), GREEN);
}

TEST(RigAtlas, RefusesWhatIsNoAtlas) {
  // In turn: a page other than the page.png of the valid rig, a region before any page, a region
  // without width, and one that is a number short.
  for (const char* text : {"other.png", "flag 0 0 1 1", "page.png\nflag 0 0 0 1", "page.png\nflag 0 0 1"}) {
    EXPECT_THROW(AtlasOf(text), std::invalid_argument) << text;
  }
}

}  // namespace
}  // namespace wendle
