/*
 * Checks how item names become sprite names and how sprite requests are answered. The fixture's
 * downloader only stores the callbacks it is given, so a test decides when, in which order and
 * with what result each download ends. Ask notes every answer with the name that was asked for,
 * which shows whether it reached the right caller.
 */
#include "session/resource_helper.h"

#include <gmock/gmock.h>

#include <vector>

#include "support/base/test_environment.h"

namespace wendle {
namespace {

class Sprites : public testing::Test, public Tracked {
 protected:
  void Ask(const std::string& name) {
    ResourceHelper::LoadResourceSprite(
        name, {this, [=, this](const std::string& sprite) { answers.push_back(name + "=" + sprite); }});
  }

  ResourceStore store{ResourceStore::InstalledRoot()};
  std::vector<ResourceHelper::SpriteCallback> downloads;
  std::vector<std::string> answers;
  // Declared last because it takes `store` and fills `downloads`: both are constructed before it
  // and destroyed after it.
  ResourceHelper helper{store, [this](const std::string&, auto done) { downloads.push_back(done); }};
};

TEST_F(Sprites, TiersShareAPictureAndAMissingOneIsLogged) {
  const auto rune =
      MakeRef<ItemBaseObj>(ItemBaseObj{.name = "Moon Ward Rune XIV", .type = "ManaCore", .imageUrl = "Gem"});
  // The numeral is cut from the name, and the picture follows that name, not the imageUrl "Gem".
  EXPECT_EQ(ResourceHelper::LoadItemSprite(rune), "Mana/Moon Ward Rune");
  EXPECT_EQ(ResourceHelper::LoadPrimalSprite("Fang Core II"), "Primal/Fang Core");
  // The cut falls after the "Core" of "Core's", not after the one inside "Cores".
  EXPECT_EQ(ResourceHelper::TrimPrimal("Cores of Core's kin"), "Cores of Core");
  EXPECT_EQ(ResourceHelper::LoadManaSprite(""), "");
  // Without a space before it the numeral is part of the name, so "RuneII" is looked up whole.
  ExpectError("Mana/RuneII is not found!");
  EXPECT_EQ(ResourceHelper::LoadManaSprite("RuneII"), "");
}

TEST_F(Sprites, EachDownloadAnswersItsOwnCallerAndOnlySuccessIsKept) {
  Ask("a.png");
  Ask("b.png");
  // The later request is answered first, and the empty sprite below stands for a failed download.
  downloads[1]("B");
  downloads[0]("");
  Ask("b.png");
  Ask("a.png");
  // The second "b.png" is answered at once from what was kept. The second "a.png" starts a third
  // download, which nobody completes, so it adds no answer.
  EXPECT_THAT(answers, testing::ElementsAre("b.png=B", "a.png=", "b.png=B"));
  EXPECT_EQ(downloads.size(), 3U);
}

}  // namespace
}  // namespace wendle
