/*
 * Each test posts operations on the veteran's creatures and checks the reply against the account
 * that the server holds. The helpers look things up afresh at every call, so a count to compare
 * with has to be stored before the request that changes it. Refused requests mostly come first,
 * and where the counts were read before them, the final sums also show that a refusal costs
 * nothing.
 */
#include <string>

#include "base/json.h"
#include "data/records/account/account_item.h"
#include "data/records/creature/zibo.h"
#include "server_fixture.h"

namespace wendle {
namespace {

class SpiritWork : public ServerFixture {
 protected:
  // GoogleTest builds the fixture anew for each test, so every one starts signed in.
  SpiritWork() { SignIn("veteran"); }

  devserver::Account& Veteran() { return server.Account("veteran"); }
  Zibo& ZiboNo(const std::string& id) { return *Veteran().FindZibo(id); }
  int Held(std::string_view type) { return server.Stack("veteran", type).quantity; }
  Part& PartAt(const std::string& ziboId, std::string_view position) {
    for (const auto& part : ZiboNo(ziboId).parts) {
      if (part->type == position) return *part;
    }
    // A reference cannot stand for a missing part, so the exception fails the test here.
    throw std::runtime_error("no such part");
  }
};

TEST_F(SpiritWork, TheTempleRefinesOnlyACreatureAtTheTopLevelAndStartsItAgain) {
  const int stones = Held("SpiritStone");
  const int shards = Veteran().shardAmount;
  EXPECT_THAT(Post("refine-spirit", {{"ziboId", "201"}}), IsRefused("peak"));
  EXPECT_THAT(Post("refine-spirit", {{"ziboId", "260"}}), Succeeds());
  EXPECT_EQ(ZiboNo("260").spiritGrade, 3);
  EXPECT_EQ(ZiboNo("260").level, 1);
  EXPECT_EQ(Held("SpiritStone"), stones - 3);
  EXPECT_EQ(Veteran().shardAmount, shards - 40000);
  // The refinement put the creature back to level 1, so it has to reach the top level again before
  // the next.
  EXPECT_THAT(Post("refine-spirit", {{"ziboId", "260"}}), IsRefused("highest level"));
}

TEST_F(SpiritWork, AnExtractedMorphComesBackAsItsScrollAndCanBeMorphedAgain) {
  const int scrolls = Held("SpiritScroll");
  const std::string eyes = PartAt("260", "Eyes").id;
  // The request names the morph that the caller believes is on the part. Any other than the one
  // really there is refused, and the part keeps its morph for the next request.
  EXPECT_THAT(Post("extract-morph-part", {{"ziboId", "260"}, {"sourcePartId", eyes}, {"expectedMorphId", "eyes-x"}}),
              IsRefused("changed"));
  const Json extracted =
      Post("extract-morph-part", {{"ziboId", "260"}, {"sourcePartId", eyes}, {"expectedMorphId", "eyes-magma-eyes"}});
  ASSERT_THAT(extracted, Succeeds());
  const Json scroll = extracted["data"]["obtainedItems"][0];
  EXPECT_EQ(scroll["ItemBase"]["name"], "Infernal Morph Scroll");
  // The scroll carries the morph's id in its metadata. That is how morph-part below can restore
  // the eyes, though its request names only the creature and the scroll.
  EXPECT_EQ(scroll["ItemMetadatas"]["items"][0]["value"], "eyes-magma-eyes");
  EXPECT_EQ(PartAt("260", "Eyes").morphPartId, "");
  EXPECT_EQ(Held("SpiritScroll"), scrolls - 1);

  EXPECT_THAT(Post("morph-part", {{"ziboId", "260"}, {"accountItemId", scroll["id"]}}), Succeeds());
  EXPECT_EQ(PartAt("260", "Eyes").morphPartId, "eyes-magma-eyes");
  // Using the scroll removes the item itself, so the same id is refused the second time.
  EXPECT_EQ(FindById(Veteran().accountItems, scroll["id"].AsText()), nullptr);
  EXPECT_THAT(Post("morph-part", {{"ziboId", "260"}, {"accountItemId", scroll["id"]}}), IsRefused("not your"));
}

TEST_F(SpiritWork, ATransfusionTradesGradesAndLevelsForTheStonesBetweenThem) {
  const int stones = Held("SpiritStone");
  const std::string weak = server.Realm().world.ItemOfType("TransCrystal")->id;
  const std::string strong = "flawless-transfusion-crystal";
  EXPECT_THAT(Post("transfer-exp", {{"fromZiboId", "260"}, {"toZiboId", "261"}, {"itemBaseId", weak}}),
              IsRefused("too weak"));
  EXPECT_THAT(Post("transfer-exp", {{"fromZiboId", "260"}, {"toZiboId", "260"}, {"itemBaseId", strong}}),
              IsRefused("two different"));
  const Json traded = Post("transfer-exp", {{"fromZiboId", "260"}, {"toZiboId", "261"}, {"itemBaseId", strong}});
  ASSERT_THAT(traded, Succeeds());
  // Both of 260's grades go over to 261, which leaves 260 with none. One side is read from the
  // reply and the other from the account.
  EXPECT_EQ(traded["data"]["toZiboExtData"]["spiritGrade"], 2);
  EXPECT_EQ(ZiboNo("260").spiritGrade, 0);
  // Tier 3 gave grades worth 1 + 2 stones; the tier-1 target keeps them at the same rate.
  EXPECT_EQ(Held("SpiritStone"), stones);
}

TEST_F(SpiritWork, ACraftTakesEveryPartsEssenceAndGivesAScrollAndDust) {
  EXPECT_THAT(Post("craft-scroll", {{"ziboId", "1"}}), IsRefused("starter"));
  EXPECT_THAT(Post("craft-scroll", {{"ziboId", "261"}}), IsRefused("spirit grade"));
  // Read after the two refusals, so the difference is the craft's alone: from 50 held, 32 must be
  // left.
  const int fiery = Held("FieryEssence");
  const Json crafted = Post("craft-scroll", {{"ziboId", "260"}});
  ASSERT_THAT(crafted, Succeeds());
  // The order of the obtained items matters here: the scroll comes first, then the dust.
  EXPECT_EQ(crafted["data"]["obtainedItems"][0]["ItemBase"]["type"], "MorphScroll");
  EXPECT_EQ(crafted["data"]["obtainedItems"][1]["ItemBase"]["type"], "SpiritDust");
  EXPECT_EQ(Held("FieryEssence"), fiery - 6 * 3);
}

}  // namespace
}  // namespace wendle
