#include "engine/skeleton/vector_texture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "base/files.h"
#include "base/text.h"
#include "engine/skeleton/rig_atlas.h"
#include "support/base/temporary_folder.h"
#include "support/base/test_environment.h"
#include "support/engine/flag_page.h"

namespace wendle {
namespace {

const RigRegion FLAG{.name = "flag", .box = {500, 700, 100, 100}};
const RigRegion POLE{.name = "flagpole", .box = {0, 0, 5, 100}};

VectorTexture ReadFrom(const std::string& file) {
  const auto version = VersionOf(file);
  return {"page", ReadFile(file).value(), file, version.value()};
}

// A page that does not hold its text reads each region's line again from the file, and draws what the text drew,
// whatever ends its lines; a region whose name begins another's is still its own.
TEST(VectorTexture, DrawsFromItsFileWhatItsTextDrew) {
  const std::string page = FLAG_PAGE;
  const std::string lastLineIsARegion = page.substr(0, page.rfind('\n'));
  for (const std::string& text : {page, ReplaceAll(page, "\n", "\r\n"), lastLineIsARegion}) {
    const TemporaryFolder folder;
    const std::string file = folder / "page.svg";
    ASSERT_TRUE(ReplaceFile(file, text));
    const VectorTexture held("page", text);
    const VectorTexture read = ReadFrom(file);
    EXPECT_TRUE(read.Draws(FLAG) && read.Draws(POLE));
    EXPECT_FALSE(read.Draws({.name = "fla"}));
    for (const RigRegion& region : {FLAG, POLE}) {
      const Image expected = held.Rasterize(region, {20, 20});
      ASSERT_FALSE(expected.Empty()) << region.name;
      EXPECT_EQ(read.Rasterize(region, {20, 20}).pixels, expected.pixels) << region.name;
    }
  }
}

// Whatever the file has become, what it holds at the old places is not drawn: a warning says so.
TEST(VectorTexture, DrawsNothingFromAFileThatChanged) {
  namespace fs = std::filesystem;
  const std::string swapped = ReplaceAll(FLAG_PAGE, "\"flag\"", "\"flaq\"");  // the same length
  const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> changes = {
      {"replaced", [&](const std::string& file) { ASSERT_TRUE(ReplaceFile(file, swapped)); }},
      {"cut short in place",
       [](const std::string& file) { fs::resize_file(file, std::string_view(FLAG_PAGE).find("</g>")); }},
      {"grown in place", [](const std::string& file) { fs::resize_file(file, fs::file_size(file) + 1); }},
      {"removed", [](const std::string& file) { fs::remove(file); }},
  };
  int warned = 0;
  for (const auto& [change, make] : changes) {
    const TemporaryFolder folder;
    const std::string file = folder / "page.svg";
    ASSERT_TRUE(ReplaceFile(file, FLAG_PAGE));
    const VectorTexture read = ReadFrom(file);
    make(file);
    EXPECT_TRUE(read.Rasterize(FLAG, {20, 20}).Empty()) << change;
    EXPECT_TRUE(read.Whole().Empty()) << change;
    EXPECT_TRUE(read.Whole().Empty()) << change;
    ++warned;  // once for each, and once only for the whole page however often it is asked for
    EXPECT_EQ(CountLogged("no longer draws flag"), warned) << change;
    EXPECT_EQ(CountLogged("page.svg has changed or gone since it was read, and is not drawn"), warned) << change;
  }
}

}  // namespace
}  // namespace wendle
