#include <string>

#include "base/format.h"

#include "data/catalogue/zibo_database_helper.h"
#include "screens/market/sell/marketplace_sell_controller.h"
#include "session/zibo_session_helper.h"
#include "support/base/test_environment.h"
#include "support/game/game_test.h"

namespace wendle {
namespace {

constexpr double HOUR_SECONDS = 3600;

class MarketplaceSell : public GameTest {
 protected:
  void Open() {
    game.SignIn("veteran");
    PressAndSettle("Button_Auction");
    PressAndSettle("ButtonSell");
  }

  void PressAndSettle(std::string_view path) {
    game.Press(path);
    game.Settle();
  }

  static MarketplaceSellController& Screen() { return *Engine::Find<MarketplaceSellController>(); }

  // A primal core at grade 0 that no team wears.
  std::string ChooseBareCore() {
    for (const auto& item : Screen().DisplayedItems()) {
      const auto kind = ZiboDatabaseHelper::GetItemBaseById(item->accountItemItemBaseId);
      const auto grade = item->ItemMetadatas.OrEmpty().GetMetadataByName("Grade");
      if (!kind || kind->type != "PrimalCore" || item->IsOnSale() || (grade && grade->factor > 0) ||
          ZiboSessionHelper::IsPrimalCoreBeingUsed(item->id)) {
        continue;
      }
      Screen().SelectItem(item);
      game.Settle();
      return item->id;
    }
    return "";
  }
};

TEST_F(MarketplaceSell, AListedItemSellsToARivalAndPaysItsGems) {
  Open();
  const std::string coreId = ChooseBareCore();
  ASSERT_FALSE(coreId.empty());
  EXPECT_EQ(game.TextOf("Button_List"), "LIST");
  const int base = Screen().SelectedPrice();
  PressAndSettle("Price/Button_Plus");
  EXPECT_EQ(Screen().SelectedPrice(), base + 100);
  PressAndSettle("Price/Button_Minus");
  PressAndSettle("Price/Button_Minus");
  EXPECT_EQ(Screen().SelectedPrice(), base);
  game.Screenshot("market-sell");
  game.Screenshot("market-sell-small", {1280, 720});

  PressAndSettle("Button_List");
  PressAndSettle("Button_Yes");
  ASSERT_EQ(game.server.Calls("list-item"), 1);
  EXPECT_EQ(game.server.LastData("list-item")["price"].AsInt(), base);
  EXPECT_TRUE(ZiboSessionHelper::GetAccountItemById(coreId)->IsOnSale());
  PressAndSettle("ObtainedPopup/Button_Ok");

  TestClock().Advance(25 * HOUR_SECONDS);
  PressAndSettle("Tab_Listing");
  EXPECT_TRUE(game.ShowsText("Sold"));
  game.Screenshot("market-listings");
  const int gems = ZiboSessionHelper::GetAccountWallet()->gemAmount;
  PressAndSettle("MyListing/Button_Collect");
  EXPECT_EQ(game.server.Calls("collect-item-sales"), 1);
  EXPECT_EQ(ZiboSessionHelper::GetAccountWallet()->gemAmount, gems + base);
  const auto sold = ZiboSessionHelper::GetAccountItemById(coreId);
  EXPECT_TRUE(!sold || sold->quantity == 0);
}

TEST_F(MarketplaceSell, TheBidHistoryStartsWithTheAuctionAndListsEveryBid) {
  Open();
  ASSERT_FALSE(ChooseBareCore().empty());
  const int price = Screen().SelectedPrice();
  PressAndSettle("Button_List");
  PressAndSettle("Button_Yes");
  PressAndSettle("ObtainedPopup/Button_Ok");

  PressAndSettle("Tab_Listing");
  EXPECT_EQ(game.TextOf("MyListing/Button_ViewBids"), "NO BIDS");
  EXPECT_FALSE(game.CanPress("MyListing/Button_ViewBids"));
  EXPECT_FALSE(game.CanPress("MyListing/Button_Collect"));

  TestClock().Advance(2 * HOUR_SECONDS);
  PressAndSettle("Tab_Listing");
  EXPECT_EQ(game.TextOf("MyListing/Button_ViewBids"), "BIDS (1)");
  PressAndSettle("MyListing/Button_ViewBids");
  EXPECT_EQ(game.server.Calls("get-bids-by-item"), 1);
  ASSERT_TRUE(game.IsShown("BidHistoryPopup"));
  const auto rows = game.FindAll("BidHistoryPopup/HistoryRow/Text_Description");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(game.TextOf("BidHistoryPopup/HistoryRow/Text_Description"), "Veteran started auction");
  EXPECT_EQ(game.TextOf("BidHistoryPopup/HistoryRow/Text_Price"), FormatNumber(price));
  EXPECT_THAT(game.ShownTexts(), testing::Contains(testing::EndsWith(" placed a bid")));
  game.Screenshot("market-bid-history");
  PressAndSettle("BidHistoryPopup/Button_Close");
  EXPECT_FALSE(game.IsShown("BidHistoryPopup"));
}

TEST_F(MarketplaceSell, AWornCoreMustFirstBeTakenOutOfTheTeams) {
  Open();
  for (const auto& item : Screen().DisplayedItems()) {
    if (!ZiboSessionHelper::IsPrimalCoreBeingUsed(item->id)) continue;
    Screen().SelectItem(item);
    game.Settle();
    EXPECT_TRUE(game.IsShown("Button_Unequip"));
    EXPECT_FALSE(game.IsShown("Button_List"));
    return;
  }
  FAIL() << "no core is worn";
}

}  // namespace
}  // namespace wendle
