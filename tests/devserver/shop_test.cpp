/*
 * Purchases are posted to the test server for whoever signed in last, and the replies are compared
 * with the account's balances before and after. SignIn hands back a reference to the server's own
 * account, so its fields are current after each purchase and can also be set up directly. The
 * dates of sales are checked without buying: on the realm's offers over several weeks, and on
 * IsOnSale alone at its boundaries.
 */
#include <string>

#include "base/date_util.h"
#include "base/json.h"
#include "devserver/rules/offers.h"
#include "server_fixture.h"
#include "support/base/test_environment.h"

namespace wendle {
namespace {

class Shop : public ServerFixture {
 protected:
  Json Buy(const std::string& offerId, int quantity) {
    return Post("purchase-offer", {{"offerBaseId", offerId}, {"quantity", quantity}});
  }
};

TEST_F(Shop, APurchaseChargesItsCurrencyAndDeliversEachKindOfOffer) {
  devserver::Account& account = SignIn("veteran");
  const int gems = account.gemAmount;
  const int shards = account.shardAmount;

  const Json pack = Buy("offer-energy-pack", 2);
  ASSERT_THAT(pack, Succeeds());
  EXPECT_EQ(pack["data"]["obtainedItems"][0]["quantity"], Json(2));
  // Two packs take 20 gems, so one costs 10: the 9 gems in the refusal test below fall one short.
  EXPECT_EQ(account.gemAmount, gems - 20);

  ASSERT_THAT(Buy("offer-honor-plate", 1), Succeeds());
  EXPECT_EQ(account.shardAmount, shards - 2500);

  const Json bundle = Buy("offer-shards-10", 3);
  ASSERT_THAT(bundle, Succeeds());
  EXPECT_EQ(bundle["data"]["shardObtained"], Json(30000));

  ASSERT_THAT(Buy("offer-icon", 1), Succeeds());
  EXPECT_THAT(Buy("offer-icon", 1), IsRefused("own that already"));
}

TEST_F(Shop, TheDailyLimitCountsTodayOnly) {
  SignIn("veteran");
  ASSERT_THAT(Buy("offer-hearty-energy-pack", 2), Succeeds());
  // Two more would make four. The refusal uses up none of the limit, as the single pack that
  // follows still fits and brings the day to three.
  EXPECT_THAT(Buy("offer-hearty-energy-pack", 2), IsRefused("limit"));
  ASSERT_THAT(Buy("offer-hearty-energy-pack", 1), Succeeds());
  // Advance takes seconds. The purchase after it asks for the whole limit of three, so it would
  // fail if even one of yesterday's still counted.
  TestClock().Advance(MS_PER_DAY / 1000.0);
  EXPECT_THAT(Buy("offer-hearty-energy-pack", 3), Succeeds());
}

TEST_F(Shop, RefusesWhatCannotBePaidOrCounted) {
  devserver::Account& account = SignIn("veteran");
  account.gemAmount = 9;
  const int shards = account.shardAmount;
  EXPECT_THAT(Buy("offer-energy-pack", 1), IsRefused("Not enough gems"));
  for (const int quantity : {0, -1, 101}) EXPECT_THAT(Buy("offer-exp-tonic", quantity), IsRefused("that many"));
  // The veteran owns this pass already, and 9 gems would not pay for it, yet the quantity is what
  // gets refused: it is checked first.
  EXPECT_THAT(Buy("offer-season-pass", 2), IsRefused("that many"));
  EXPECT_THAT(Buy("offer-nothing", 1), IsRefused("unknown"));
  EXPECT_EQ(account.gemAmount, 9);
  EXPECT_EQ(account.shardAmount, shards);
}

TEST_F(Shop, AnArtifactIsBoughtOnceAndASeasonPassOpensThePremiumTrackAndAutoBattle) {
  devserver::Account& veteran = SignIn("veteran");
  EXPECT_THAT(Buy("offer-season-pass", 1), IsRefused("own that already"));
  ASSERT_THAT(Buy("offer-wayfarers-pass", 1), Succeeds());
  EXPECT_THAT(Buy("offer-wayfarers-pass", 1), IsRefused("own that already"));
  EXPECT_EQ(veteran.gemAmount, 12'000 - 300);

  devserver::Account& newcomer = SignIn("adventurer");
  newcomer.gemAmount = 500;
  // Cleared first, so that the 1 expected below can only come from the purchase.
  newcomer.AccountStat->autoBattleEnabled = 0;
  ASSERT_THAT(Buy("offer-season-pass", 1), Succeeds());
  EXPECT_EQ(newcomer.AccountStat->autoBattleEnabled, 1);
  EXPECT_EQ(newcomer.AccountStat->seasonPassEnabled, 1);
  EXPECT_EQ(newcomer.gemAmount, 0);
}

// A dated sale that ran for decades would count down "26665d" in the shop.
TEST_F(Shop, TheWorldsDatedSalesEndWithinAMonthAndAnotherIsAlwaysToCome) {
  for (const std::int64_t day : {0, 7, 16, 22, 40}) {
    const std::int64_t now = TestEnvironment::START_MS + day * MS_PER_DAY;
    int dated = 0;
    bool toCome = false;
    for (const auto& offer : server.Realm().world.offers) {
      // Noted before the line below skips the offer, since one that has yet to start is not on
      // sale.
      toCome = toCome || offer->startDate > now;
      if (!devserver::IsOnSale(*offer, now) || offer->endDate <= 0) continue;
      ++dated;
      EXPECT_LE(offer->endDate - now, 31 * MS_PER_DAY) << offer->id << " on day " << day;
    }
    // Without this the test would pass on a day with no dated sale at all.
    EXPECT_GT(dated, 0) << "day " << day;
    EXPECT_TRUE(toCome) << "day " << day;
  }
}

TEST(OfferDates, TheEndMomentStillSells) {
  constexpr std::int64_t NOW = 1'000;
  struct Case {
    std::int64_t start, end;
    bool onSale;
  };
  // Both ends are inclusive, and an end of zero or less means no end: {-5, -5} still sells at
  // 1000, while {0, 999} is over.
  for (const Case& c : {Case{0, 0, true}, Case{NOW + 1, 0, false}, Case{NOW, 0, true}, Case{0, NOW, true},
                        Case{0, NOW - 1, false}, Case{-5, -5, true}}) {
    EXPECT_EQ(devserver::IsOnSale({.startDate = c.start, .endDate = c.end}, NOW), c.onSale) << c.start << " " << c.end;
  }
}

}  // namespace
}  // namespace wendle
