/*
 * Plays the marketplace from both sides: a player who bids on the listings of rivals, and one who
 * lists goods and collects the proceeds. The Market class adds short forms of the calls to the
 * server fixture, and all of them act for whoever signed in last. Time moves only through the test
 * clock, so a test advances it to let rivals bid or an auction end, and then looks at the next
 * reply. Gems and items change hands at the bid and at each collection, which the tests check on
 * the server's own account record.
 */
#include <string>

#include "base/json.h"
#include "data/records/account/account_item.h"
#include "devserver/rules/market.h"
#include "server_fixture.h"
#include "support/base/test_environment.h"

namespace wendle {
namespace {

constexpr double HOUR_SECONDS = 3600;
constexpr double DAY_SECONDS = 24 * HOUR_SECONDS;

class Market : public ServerFixture {
 protected:
  Json Auctions() { return Get("get-items-by-list-type?listType=1")["data"]; }
  // The newest bid comes first, which the tests rely on when they take entry 0.
  Json MyBids() { return Get("get-bids-by-account?accountWalletId={id}")["data"]; }
  Json Bid(const std::string& listingId, int price) {
    return Post("bid-item", {{"marketplaceItemId", listingId}, {"price", price}});
  }
  // Asks the server anew on each call, so the result reflects the current time. Answers a null
  // Json when the account has no such listing, which is how a test sees that it is gone.
  Json MyListing(const std::string& id) {
    const Json listings = Get("get-items-by-account?accountWalletId={id}")["data"];
    for (const Json& listing : listings.Items()) {
      if (listing["id"].AsText() == id) return listing;
    }
    return Json();
  }
  // The first rival listing without bids.
  Json OpenListing() {
    // The list is named so that it lives as long as the loop over its items.
    const Json auctions = Auctions();
    for (const Json& listing : auctions.Items()) {
      if (listing["bidCount"].AsInt() == 0) return listing;
    }
    return Json();
  }
};

TEST_F(Market, RivalsListTheirGoodsWithSellersAndBids) {
  SignIn("veteran");
  const Json auctions = Auctions();
  // Stops the test here, because entry 0 is read further down.
  ASSERT_GE(auctions.Items().size(), 10u);
  bool anyBid = false;
  for (const Json& listing : auctions.Items()) {
    EXPECT_FALSE(listing["AccountWallet"]["nickname"].AsText().empty());
    EXPECT_FALSE(listing["ItemBase"]["name"].AsText().empty());
    EXPECT_EQ(listing["status"].AsInt(), 1);
    anyBid = anyBid || !listing["latestBid"]["id"].AsText().empty();
  }
  EXPECT_TRUE(anyBid);
  // Taking the type from a listing on offer guarantees that the filtered list has at least one
  // entry to check.
  const std::string type = auctions.Items()[0]["itemType"].AsText();
  const Json ofType = Get("get-items-by-type?itemType=" + type)["data"];
  ASSERT_FALSE(ofType.Items().empty());
  for (const Json& listing : ofType.Items()) {
    EXPECT_EQ(listing["itemType"].AsText(), type);
  }
}

TEST_F(Market, ABidHoldsGemsIsOutbidByARivalAndIsReturnedOnCollection) {
  devserver::Account& account = SignIn("veteran");
  const Json listing = OpenListing();
  const std::string id = listing["id"].AsText();
  // Nobody has bid yet, so the asking price itself is the lowest bid that is accepted, and one gem
  // less is refused.
  const int price = listing["price"].AsInt();
  const int gems = account.gemAmount;

  EXPECT_THAT(Bid(id, price - 1), IsRefused("lowest next bid"));
  ASSERT_THAT(Bid(id, price), Succeeds());
  // The gems leave the account with the bid and not when the auction is won.
  EXPECT_EQ(account.gemAmount, gems - price);
  // Once there is a bid, the next has to be higher by a full step, and 99 is less than that.
  EXPECT_THAT(Bid(id, price + 99), IsRefused("lowest next bid"));
  const std::string bidId = MyBids().Items()[0]["id"].AsText();
  EXPECT_THAT(Post("collect-bid-return", {{"marketplaceItemBidId", bidId}}), IsRefused("still leads"));

  // Time enough for a rival to answer with one step more. The history then has the rival's bid
  // first and the player's, now outbid, second.
  TestClock().Advance(HOUR_SECONDS);
  const Json history = Get("get-bids-by-item?marketplaceItemId=" + id);
  ASSERT_EQ(history["data"].Items().size(), 2u);
  EXPECT_EQ(history["data"][0]["price"].AsInt(), price + devserver::MIN_PRICE_DELTA);
  EXPECT_EQ(history["data"][1]["status"].AsInt(), devserver::BID_OUTBID);
  EXPECT_EQ(history["marketplaceItem"]["latestBid"]["price"].AsInt(), price + devserver::MIN_PRICE_DELTA);

  ASSERT_THAT(Post("collect-bid-return", {{"marketplaceItemBidId", bidId}}), Succeeds());
  // The whole bid comes back, and the refusal that follows shows that it cannot be returned twice.
  EXPECT_EQ(account.gemAmount, gems);
  EXPECT_THAT(Post("collect-bid-return", {{"marketplaceItemBidId", bidId}}), IsRefused("collected"));
}

TEST_F(Market, AWonAuctionDeliversTheItemAndTheSellerItsGems) {
  devserver::Account& account = SignIn("veteran");
  const Json listing = OpenListing();
  const std::string id = listing["id"].AsText();
  const std::string kind = listing["itemBaseId"].AsText();
  ASSERT_THAT(Bid(id, listing["price"].AsInt()), Succeeds());
  TestClock().Advance(HOUR_SECONDS);
  // The rival has raised the price by one step in the meantime, so the lowest next bid is two
  // steps above the start. After another hour the same holds again, which gives four steps.
  ASSERT_THAT(Bid(id, listing["price"].AsInt() + 2 * devserver::MIN_PRICE_DELTA), Succeeds());
  TestClock().Advance(HOUR_SECONDS);
  ASSERT_THAT(Bid(id, listing["price"].AsInt() + 4 * devserver::MIN_PRICE_DELTA), Succeeds());
  TestClock().Advance(4 * DAY_SECONDS);

  // Of the three bids the newest leads, and it alone has won the item.
  const std::string bidId = MyBids().Items()[0]["id"].AsText();
  // Searches on each call and counts a missing stack as zero, since the account may hold none of
  // this kind before it wins one.
  const auto held = [&] {
    const auto stack = FindBy(account.accountItems, &AccountItemObj::accountItemItemBaseId, kind);
    return stack ? stack->quantity : 0;
  };
  const int before = held();
  ASSERT_THAT(Post("collect-bid-sales", {{"marketplaceItemBidId", bidId}}), Succeeds());
  EXPECT_EQ(held(), before + 1);
  EXPECT_THAT(Post("collect-bid-sales", {{"marketplaceItemBidId", bidId}}), IsRefused("collected"));
}

// The winner of a graded, enchanted core gets that core, and not a fresh one of its kind.
TEST_F(Market, AWonPieceKeepsWhatItsSellerHadMadeOfIt) {
  devserver::Account& account = SignIn("veteran");
  for (const auto& rival : server.Realm().state.accounts) rival->isRival = false;  // Nobody outbids.
  Json core;
  const Json auctions = Auctions();
  for (const Json& listing : auctions.Items()) {
    // An empty id means that no core was found yet, so the first one is kept.
    if (listing["itemType"].AsText() == "PrimalCore" && core["id"].AsText().empty()) core = listing;
  }
  ASSERT_FALSE(core["id"].AsText().empty());
  // Taken from the listing before the sale, to be compared with the piece that the winner
  // receives.
  const Json sold = core["AccountItem"]["ItemMetadatas"]["items"];
  // With no entries the loop at the end would check nothing and still pass.
  ASSERT_FALSE(sold.Items().empty());
  ASSERT_THAT(Bid(core["id"].AsText(), core["price"].AsInt()), Succeeds());
  TestClock().Advance(4 * DAY_SECONDS);

  const Json won = Post("collect-bid-sales", {{"marketplaceItemBidId", MyBids().Items()[0]["id"].AsText()}});
  ASSERT_THAT(won, Succeeds());
  const std::string wonId = won["data"]["obtainedItems"][0]["id"].AsText();
  // The reply names the piece by its id in the winner's account, so this finds that very piece and
  // not another core of the same kind.
  const auto piece = FindById(account.accountItems, wonId);
  ASSERT_TRUE(piece);
  for (const Json& entry : sold.Items()) {
    SCOPED_TRACE(entry["name"].AsText());
    const auto kept = piece->FindMetadata(entry["name"].AsText());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->value, entry["value"].AsText());
    EXPECT_FLOAT_EQ(kept->factor, entry["factor"].AsFloat());
  }
}

TEST_F(Market, AListingHoldsItsItemUntilItSellsOrIsTakenBack) {
  devserver::Account& account = SignIn("veteran");
  // Refers to the account's own stack, so the counts below show each change at once.
  AccountItemObj& stone = *FindBy(account.accountItems, &AccountItemObj::accountItemItemBaseId, "spirit-stone");
  const int held = stone.quantity;
  const auto list = [&](int price, int quantity) {
    return Post("list-item", {{"accountItemId", stone.id}, {"price", price}, {"quantity", quantity}});
  };
  EXPECT_THAT(list(0, 1), IsRefused("Ask between"));
  EXPECT_THAT(list(1'000'000'001, 1), IsRefused("Ask between"));
  // One more than the stack holds.
  EXPECT_THAT(list(400, held + 1), IsRefused("fewer"));
  const Json listed = list(400, 2);
  ASSERT_THAT(listed, Succeeds());
  // Listed items stay in the stack and are only marked as on sale. The quantity itself falls when
  // the sale is collected.
  EXPECT_EQ(stone.quantityOnSale, 2);
  const std::string id = listed["data"]["marketplaceItem"]["id"].AsText();
  EXPECT_THAT(Bid(id, 400), IsRefused("your own listing"));

  const Json cancelled = list(700, 1);
  ASSERT_THAT(Post("collect-item-return", {{"marketplaceItemId", cancelled["data"]["marketplaceItem"]["id"]}}),
              Succeeds());
  // The second listing brought the mark to 3, and its return releases only its own item, leaving
  // the 2 of the first.
  EXPECT_EQ(stone.quantityOnSale, 2);

  TestClock().Advance(HOUR_SECONDS);  // A rival bids on it.
  EXPECT_EQ(MyListing(id)["bidCount"].AsInt(), 1);
  // There is a bid by now, but the auction still runs.
  EXPECT_THAT(Post("collect-item-sales", {{"marketplaceItemId", id}}), IsRefused("nothing to collect"));
  TestClock().Advance(DAY_SECONDS);
  const int gems = account.gemAmount;
  ASSERT_THAT(Post("collect-item-sales", {{"marketplaceItemId", id}}), Succeeds());
  // The price is for the whole lot: two stones listed at 400 bring 400 gems, not 800.
  EXPECT_EQ(account.gemAmount, gems + 400);
  EXPECT_EQ(stone.quantity, held - 2);
  EXPECT_EQ(stone.quantityOnSale, 0);
}

TEST_F(Market, AnOverpricedListingEndsWithoutBidsAndIsRelistedAsANewAuction) {
  devserver::Account& account = SignIn("veteran");
  AccountItemObj& stone = *FindBy(account.accountItems, &AccountItemObj::accountItemItemBaseId, "spirit-stone");
  // In the test above two stones at 400 found a bidder; a single one at 401 finds none.
  const Json listed = Post("list-item", {{"accountItemId", stone.id}, {"price", 401}, {"quantity", 1}});
  ASSERT_THAT(listed, Succeeds());
  const std::string id = listed["data"]["marketplaceItem"]["id"].AsText();
  // A running auction cannot be listed again, even while it has no bids.
  EXPECT_THAT(Post("relist-item", {{"marketplaceItemId", id}}), IsRefused("ended without bids"));

  TestClock().Advance(DAY_SECONDS);
  EXPECT_EQ(MyListing(id)["bidCount"].AsInt(), 0);
  const Json relisted = Post("relist-item", {{"marketplaceItemId", id}});
  ASSERT_THAT(relisted, Succeeds());
  // The listing keeps its id through this, so the old id still finds it and returns it below.
  EXPECT_GT(relisted["data"]["marketplaceItem"]["endDate"].AsInt64(), MyListing(id)["createdDate"].AsInt64());
  TestClock().Advance(DAY_SECONDS);
  ASSERT_THAT(Post("collect-item-return", {{"marketplaceItemId", id}}), Succeeds());
  EXPECT_TRUE(MyListing(id).IsNull());
  // Had the second auction marked the stone once more, one would still be on sale here.
  EXPECT_EQ(stone.quantityOnSale, 0);
}

// The winner may take the item before the seller collects: the listing stays the seller's until then.
TEST_F(Market, TheSellerStillCollectsOnceTheWinnerHasTakenTheItem) {
  devserver::Account& seller = SignIn("veteran");
  AccountItemObj& stone = *FindBy(seller.accountItems, &AccountItemObj::accountItemItemBaseId, "spirit-stone");
  const std::string id =
      Post("list-item", {{"accountItemId", stone.id}, {"price", 900}, {"quantity", 1}})["data"]["marketplaceItem"]["id"]
          .AsText();
  for (const auto& account : server.Realm().state.accounts) account->isRival = false;  // Nobody outbids.
  // Signs in as the buyer and leaves it just the gems for this one bid.
  SignIn("adventurer").gemAmount = 900;
  const Json bid = Bid(id, 900);
  ASSERT_THAT(bid, Succeeds());
  TestClock().Advance(DAY_SECONDS);
  ASSERT_THAT(Post("collect-bid-sales", {{"marketplaceItemBidId", bid["data"]["marketplaceItemBid"]["id"]}}),
              Succeeds());

  // Returns the session to the seller; the reference taken at the start still shows the same
  // account.
  SignIn("veteran");
  EXPECT_EQ(MyListing(id)["bidCount"].AsInt(), 1);
  const int gems = seller.gemAmount;
  ASSERT_THAT(Post("collect-item-sales", {{"marketplaceItemId", id}}), Succeeds());
  EXPECT_EQ(seller.gemAmount, gems + 900);
}

TEST_F(Market, AWornCoreCannotBeListed) {
  devserver::Account& account = SignIn("veteran");
  const std::string slots = account.accountTeams.at(0)->primalCoreIds;
  // The ids of the cores are joined by commas, and this takes the first. Without a comma, find
  // gives npos and the whole text is used.
  const std::string worn = slots.substr(0, slots.find(','));
  EXPECT_THAT(Post("list-item", {{"accountItemId", worn}, {"price", 500}, {"quantity", 1}}), IsRefused("teams"));
}

}  // namespace
}  // namespace wendle
