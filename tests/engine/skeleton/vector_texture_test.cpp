#include "engine/skeleton/vector_texture.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "engine/skeleton/rig_atlas.h"
#include "support/base/temporary_folder.h"
#include "support/base/test_environment.h"

namespace wendle {
namespace {

constexpr const char* PAGE =
    "<svg width='900' height='900'>\n"
    "<defs><linearGradient id='fade' x1='0%' y1='0%' x2='0%' y2='100%'>"
    "<stop offset='0' stop-color='#f00'/><stop offset='1' stop-color='#00f'/></linearGradient></defs>\n"
    "<g id=\"flag\" transform='translate(500 700)'><rect width='50' height='100' fill='#0f0'/>"
    "<rect x='50' width='50' height='100' fill='url(#fade)'/></g>\n"
    "<g id=\"flagpole\"><rect width='5' height='100' fill='#888'/></g>\n"
    "</svg>";

// A page that does not hold its text reads each region's line again from the file, and draws what the text drew, until
// the file is changed under it.
TEST(VectorTexture, DrawsFromItsFileWhatItsTextDrew) {
  const TemporaryFolder folder;
  const std::string file = folder / "page.svg";
  ASSERT_TRUE(ReplaceFile(file, PAGE));
  const VectorTexture held("page", PAGE);
  const VectorTexture read("page", ReadFile(file).value(), file);
  const RigRegion flag{.name = "flag", .box = {500, 700, 100, 100}};
  const RigRegion pole{.name = "flagpole", .box = {0, 0, 5, 100}};
  EXPECT_TRUE(read.Draws(flag) && read.Draws(pole));
  EXPECT_FALSE(read.Draws({.name = "fla"}));

  for (const RigRegion& region : {flag, pole}) {
    const Image expected = held.Rasterize(region, {20, 20});
    ASSERT_FALSE(expected.Empty()) << region.name;
    EXPECT_EQ(read.Rasterize(region, {20, 20}).pixels, expected.pixels) << region.name;
  }

  // The same length, with the names swapped.
  ASSERT_TRUE(ReplaceFile(file, ReadFile(file)->replace(std::string_view(PAGE).find("\"flag\""), 6, "\"flaq\"")));
  EXPECT_TRUE(read.Rasterize(flag, {20, 20}).Empty());
  EXPECT_EQ(CountLogged("no longer draws flag"), 1);
  ASSERT_TRUE(ReplaceFile(file, "<svg/>"));
  EXPECT_TRUE(read.Rasterize(pole, {20, 20}).Empty());
  EXPECT_EQ(CountLogged("no longer draws flagpole"), 1);
}

}  // namespace
}  // namespace wendle
