#include <string>

#include "data/catalogue/zibo_database_helper.h"
#include "data/records/market/marketplace.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/market/buy/market_rules.h"
#include "screens/market/buy/marketplace_bid_controller.h"
#include "screens/market/buy/marketplace_buy_controller.h"
#include "session/zibo_session_helper.h"
#include "support/base/test_environment.h"
#include "support/game/game_test.h"

namespace wendle {
namespace {

constexpr double HOUR_SECONDS = 3600;

class MarketplaceBuy : public GameTest {
 protected:
  void Open() {
    game.SignIn("veteran");
    PressAndSettle("Button_Auction");
    PressAndSettle("ButtonBuy");
  }

  void PressAndSettle(std::string_view path) {
    game.Press(path);
    game.Settle();
  }

  static MarketplaceBuyController& Screen() { return *Engine::Find<MarketplaceBuyController>(); }
  static MarketplaceAuctionItemBidController& Popup() { return *Engine::Find<MarketplaceAuctionItemBidController>(); }

  // Opens the bid popup of the first listing without bids.
  Ref<MarketplaceItemObj> OpenUnbidListing() {
    for (const auto& listing : *Screen().CachedListings()) {
      if (MarketRules::HasBids(*listing)) continue;
      Screen().InitiateDisplayPlaceBid(listing);
      game.Settle();
      return listing;
    }
    return nullptr;
  }
};

TEST_F(MarketplaceBuy, ListsTheRivalsGoodsAndFiltersThemByKind) {
  Open();
  ASSERT_TRUE(Screen().CachedListings());
  EXPECT_GE(game.FindAll("Listings/Listing").size(), 5u);
  EXPECT_TRUE(game.ShowsText("[No Bids]"));
  game.Screenshot("market-buy");
  game.Screenshot("market-buy-small", {1280, 720});

  PressAndSettle("Filter_1");
  EXPECT_EQ(Screen().SelectedIndex(), 1);
  const std::string type = ZiboDatabaseHelper::GetListableItemTypeNameByIndex(1);
  for (const auto& listing : *Screen().CachedListings()) EXPECT_EQ(listing->itemType, type);
}

TEST_F(MarketplaceBuy, ABidIsOutbidByARivalAndItsGemsCollectedBack) {
  Open();
  const auto listing = OpenUnbidListing();
  ASSERT_TRUE(listing);
  ASSERT_TRUE(game.IsShown("BidPopup"));
  const int price = Popup().SelectedPrice();
  EXPECT_EQ(price, listing->price);
  PressAndSettle("BidPopup/Button_Minus");
  EXPECT_EQ(Popup().SelectedPrice(), price);
  game.Screenshot("market-bid");
  game.Screenshot("market-bid-small", {1280, 720});

  const int gems = game.server.Account("veteran").gemAmount;
  PressAndSettle("Button_Bid");
  PressAndSettle("Button_Yes");
  EXPECT_EQ(game.server.Calls("bid-item"), 1);
  EXPECT_EQ(game.server.Account("veteran").gemAmount, gems - price);
  EXPECT_EQ(ZiboSessionHelper::GetAccountWallet()->gemAmount, gems - price);
  EXPECT_TRUE(game.IsShown("ObtainedPopup"));
  PressAndSettle("ObtainedPopup/Button_Ok");

  TestClock().Advance(HOUR_SECONDS);
  PressAndSettle("BidPopup/Button_Close");
  PressAndSettle("Tab_Bids");
  EXPECT_TRUE(game.ShowsText("Bid Lost"));
  game.Screenshot("market-bids");
  PressAndSettle("Bid/Button_Collect");
  EXPECT_EQ(game.server.Calls("collect-bid-return"), 1);
  EXPECT_EQ(ZiboSessionHelper::GetAccountWallet()->gemAmount, gems);
}

TEST(MarketRules, BidStatesFollowTheEndAndTheStatus) {
  constexpr std::int64_t END = 1'000;
  struct Case {
    int status;
    std::int64_t now;
    const char* state;
  };
  for (const Case& c : {Case{1, END - 1, "Bid Leading"}, Case{1, END, "Bid Won"}, Case{2, END - 1, "Bid Lost"},
                        Case{3, END, "Collected"}, Case{7, END, "Bid Won"}}) {
    MarketplaceItemBidObj bid;
    bid.status = c.status;
    bid.MarketplaceItem = MakeRef<MarketplaceItemObj>();
    bid.MarketplaceItem->endDate = END;
    EXPECT_EQ(MarketRules::BidState(bid, c.now), c.state) << c.status << " at " << c.now;
  }
  MarketplaceItemObj running;
  running.status = 2;
  running.endDate = END;
  EXPECT_FALSE(MarketRules::HasEnded(running, END + 1));
}

}  // namespace
}  // namespace wendle
