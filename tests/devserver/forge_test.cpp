/*
 * Sends forging requests to the dev server and checks both the reply and the account behind it.
 * Each test signs in first and holds a reference into the server's own account, so a field read
 * after a request shows what that request changed. Amounts to compare with are therefore copied
 * into plain ints before the call. Steps within a test build on one another: the reset needs the
 * upgrade before it, and the disenchant needs the enchant.
 */
#include <string>

#include "base/json.h"
#include "base/lists.h"
#include "devserver/rules/forging.h"
#include "server_fixture.h"

namespace wendle {
namespace {

using Forge = ServerFixture;

// Of the veteran's cores: a bare Fang Core I, a worn Leech Core III, and a Hammer Core III listed on the market.
constexpr auto BARE = "veteran-piece-44";
constexpr auto WORN = "veteran-piece-34";
constexpr auto ON_SALE = "veteran-piece-83";

// The lookup is dereferenced unchecked, so the id must be a piece the account still holds, not one
// already salvaged.
int Grade(const devserver::Account& account, const std::string& id) {
  return devserver::GradeOf(*FindById(account.accountItems, id));
}

TEST_F(Forge, AnUpgradeChargesTheDustOfEachGradeAndReturnsTheWholeCoreUnderItsId) {
  devserver::Account& account = SignIn("veteran");
  const AccountItemObj& dust = server.Stack("veteran", "PrimalDust");
  const int held = dust.quantity;
  const Json core =
      Get(std::string("upgrade-item?accountWalletId={id}&count=3&id=") + BARE)["data"]["obtainedItems"][0];
  EXPECT_EQ(core["id"], Json(BARE));
  EXPECT_EQ(core["quantity"], 1);
  EXPECT_EQ(Grade(account, BARE), 3);
  // The three grades cost 10, 20 and 40, so one request with count=3 takes 70 from the stack.
  EXPECT_EQ(dust.quantity, held - (10 + 20 + 40));
  EXPECT_THAT(Get(std::string("upgrade-item?accountWalletId={id}&count=13&id=") + BARE), IsRefused("rise"));

  // The refund of 56 is four fifths of the 70 paid, which also shows that the refused upgrade
  // added nothing to it.
  const Json refund = Get(std::string("reset-item?accountWalletId={id}&id=") + BARE)["data"]["obtainedItems"];
  ASSERT_EQ(refund.Items().size(), 1u);
  EXPECT_EQ(refund[0]["id"], Json(dust.id));
  EXPECT_EQ(refund[0]["quantity"], 56);  // The refund at grade 3 is a delta.
  EXPECT_EQ(Grade(account, BARE), 0);
}

TEST_F(Forge, RefusesPiecesOnSaleWornOrAnothersAndSalvagesTheRestTogether) {
  devserver::Account& account = SignIn("veteran");
  EXPECT_THAT(Get(std::string("upgrade-item?accountWalletId={id}&id=") + ON_SALE), IsRefused("sale"));
  EXPECT_THAT(Get(std::string("salvage-item?accountWalletId={id}&id=") + BARE + "," + WORN), IsRefused("teams"));
  // One worn piece refuses the whole list: the bare core named before it must still be there.
  EXPECT_TRUE(FindById(account.accountItems, BARE));
  EXPECT_THAT(Get("salvage-item?accountWalletId={id}&id=veteran-piece-45," + std::string(BARE)), Succeeds());
  EXPECT_FALSE(FindById(account.accountItems, BARE));

  SignIn("adventurer");
  EXPECT_THAT(Get("upgrade-item?accountWalletId={id}&id=veteran-piece-46"), IsRefused("own"));
}

TEST_F(Forge, UnequippingEmptiesEverySlotOfThePiece) {
  devserver::Account& account = SignIn("veteran");
  // Without this the check after the request would pass even if the piece had never been worn.
  ASSERT_TRUE(devserver::IsWorn(account, WORN));
  EXPECT_THAT(Post("remove-equip", {{"accountItemId", WORN}}), Succeeds());
  EXPECT_FALSE(devserver::IsWorn(account, WORN));
  EXPECT_THAT(account.accountTeams.front()->primalCoreIds, testing::StartsWith("null,"));
}

TEST_F(Forge, EssencesAndEnchantsCostWhatTheForgesShow) {
  devserver::Account& account = SignIn("veteran");
  const AccountItemObj& fragments = server.Stack("veteran", "MetaFragment");
  const int heldFragments = fragments.quantity;
  const int shards = account.shardAmount;
  const int spent = account.AccountStat->seasonSpendShard;
  EXPECT_THAT(Post("craft-meta", {{"itemBaseId", "fiery-essence"}, {"quantity", 2}}), Succeeds());
  // Two essences take 20 fragments and 2000 shards, so one costs 10 and 1000.
  EXPECT_EQ(fragments.quantity, heldFragments - 20);
  EXPECT_EQ(account.shardAmount, shards - 2000);
  EXPECT_EQ(account.AccountStat->seasonSpendShard, spent + 2000);  // Towards the season's forging quest.

  const AccountItemObj& crystals = server.Stack("veteran", "PrimeCrystal");
  const int heldCrystals = crystals.quantity;
  const Json core =
      Get(std::string("enchant-item?accountWalletId={id}&enchantItemBaseId=prime-crystal&id=") + BARE)["data"];
  EXPECT_EQ(core["obtainedItems"][0]["id"], Json(BARE));
  EXPECT_EQ(crystals.quantity, heldCrystals - 3);
  EXPECT_THAT(Post("disenchant-item", {{"accountItemId", BARE}}), Succeeds());
  // The first call took the enchant off, so the same request now has nothing to remove.
  EXPECT_THAT(Post("disenchant-item", {{"accountItemId", BARE}}), IsRefused("no enchant"));
}

}  // namespace
}  // namespace wendle
