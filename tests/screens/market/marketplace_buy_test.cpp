#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/date_util.h"
#include "base/format.h"
#include "base/json_limits.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "session/items/item_cache.h"

#include "api/api_helper.h"
#include "api/core/calls/call_options.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/market/marketplace.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/market/buy/market_rules.h"
#include "screens/market/buy/marketplace_bid_controller.h"
#include "screens/market/buy/marketplace_buy_controller.h"
#include "screens/market/sell/marketplace_bid_history_controller.h"
#include "session/zibo_session_helper.h"
#include "support/base/test_environment.h"
#include "support/engine/inspection.h"
#include "support/game/game_test.h"
#include "widgets/grid/virtualized_grid_view.h"
#include "widgets/items/item_grid_list.h"
#include "widgets/theme/theme.h"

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

  // Opens the bid popup of the first listing of an item type.
  Ref<MarketplaceItemObj> OpenKind(std::string_view type) {
    for (const auto& listing : *Screen().CachedListings()) {
      if (listing->AccountItem.OrEmpty().ItemBase.OrEmpty().type != type) continue;
      Screen().InitiateDisplayPlaceBid(listing);
      game.Settle();
      return listing;
    }
    return nullptr;
  }

  int Gems() { return game.server.Account("veteran").gemAmount; }

  // Bids the lowest price on as many listings without bids, one after the other.
  void BidOnUnbidListings(int count) {
    for (int listing = 0; listing < count; ++listing) {
      ASSERT_TRUE(OpenUnbidListing());
      PressAndSettle("Button_Bid");
      PressAndSettle("Button_Yes");
      PressAndSettle("ObtainedPopup/Button_Ok");
      PressAndSettle("BidPopup/Button_Close");
    }
  }

  // Opens the bid popup of the first listing without bids.
  Ref<MarketplaceItemObj> OpenUnbidListing() {
    for (const auto& entry : *Screen().CachedListings()) {
      if (MarketRules::HasBids(*entry)) continue;
      const Ref<MarketplaceItemObj> listing = entry;  // it may leave the list meanwhile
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

  PressAndSettle("Tab_Bids");
  EXPECT_TRUE(game.ShowsText("You have placed no bids"));
  game.Screenshot("market-bids-empty");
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
  // The popup and the history beside it keep clear of the window's edges and of each other, close buttons included.
  game.AtEverySize("market-bid", [&](PixelSize) {
    const Rect safe = Engine::Canvas().WorldRect().Inset({Measure::SAFE_MARGIN - 0.5f, 0});
    for (const char* part :
         {"BidPopup/Popup", "BidPopup/Button_Close", "BidHistoryPopup/Popup", "BidHistoryPopup/Button_Close"}) {
      EXPECT_TRUE(safe.Contains(DrawnRect(game.Find(part)))) << part << " reaches into the edge's margin";
    }
    game.ExpectApart("BidPopup/Popup", "BidHistoryPopup/Popup");
    game.ExpectCloseClear("BidPopup/Button_Close", "Energy");
    game.ExpectCloseClear("BidHistoryPopup/Button_Close", "Energy");
  });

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

TEST_F(MarketplaceBuy, EachKindOfItemShowsItsDetails) {
  Open();
  const MarketItemDetails& details = Popup().details;
  const int level = ZiboDatabaseHelper::GetMaxPartLevel();
  struct Case {
    const char* type;
    bool stats, meta, mana, skill;
  };
  for (const Case& c :
       {Case{"PrimalCore", true, false, false, false}, Case{"ManaCore", false, false, true, false},
        Case{"MetaCrystal", false, true, false, false}, Case{"MorphScroll", true, false, false, true}}) {
    SCOPED_TRACE(c.type);
    ASSERT_TRUE(OpenKind(c.type));
    ASSERT_TRUE(game.IsShown("BidPopup"));
    EXPECT_EQ(details.statGroupRoot->IsActiveSelf(), c.stats);
    EXPECT_EQ(details.metaStatGroupRoot->IsActiveSelf(), c.meta);
    EXPECT_EQ(details.manaStatsView.root->IsActiveSelf(), c.mana);
    EXPECT_EQ(details.skillRoot->IsActiveSelf(), c.skill);
    if (c.stats) {
      EXPECT_TRUE(details.statRows.rows.front().root->IsActiveSelf());
    }
    if (c.meta) {
      EXPECT_TRUE(details.traitRows.rows.front().root->IsActiveSelf());
    }
    if (c.skill) {
      EXPECT_THAT(details.skillPartNameText->Text(), testing::EndsWith(Format(" (Level {0})", level)));
    }
    if (c.mana) {
      int previous = 0;
      for (const auto& row : details.manaStatsView.rows) {
        if (!row.root->IsActiveSelf()) continue;
        const int threshold = ParseInt(row.thresholdText->Text()).value_or(0);
        EXPECT_GE(threshold, previous);
        previous = threshold;
      }
    }
    game.Screenshot(std::string("market-bid-") + c.type);
    PressAndSettle("BidPopup/Button_Close");
  }
  game.Screenshot("market-buy-kinds", {1280, 720});
}

TEST_F(MarketplaceBuy, TheRefreshButtonRestsForThirtySecondsAfterEachDisplay) {
  Open();
  ASSERT_TRUE(OpenUnbidListing());
  EXPECT_FALSE(game.CanPress("BidPopup/Button_Refresh"));
  game.Advance(25);
  EXPECT_FALSE(game.CanPress("BidPopup/Button_Refresh"));
  game.Advance(6);
  ASSERT_TRUE(game.CanPress("BidPopup/Button_Refresh"));
  const int fetches = game.server.Calls("get-bids-by-item");
  PressAndSettle("BidPopup/Button_Refresh");
  EXPECT_EQ(game.server.Calls("get-bids-by-item"), fetches + 1);
  EXPECT_TRUE(game.IsShown("BidPopup"));
  EXPECT_FALSE(game.CanPress("BidPopup/Button_Refresh"));
  // Shown again at its full size, not at the size that it shrank to while hidden.
  const Vec2 scale = Engine::Find<MarketplaceBidHistoryController>()->popupPanel->FindChild("Popup")->Scale();
  EXPECT_FLOAT_EQ(scale.x, 1);
  EXPECT_FLOAT_EQ(scale.y, 1);

  // When the hub clears the lobby, the popups go with the screen.
  Screen().Hide();
  game.Settle();
  EXPECT_FALSE(game.IsShown("BidPopup"));
  EXPECT_FALSE(game.IsShown("BidHistoryPopup"));
}

// Bid, be outbid by a rival, bid again and win: the item arrives and every gem that a lost bid held comes back.
TEST_F(MarketplaceBuy, AnOutbidPlayerBidsAgainWinsAndCollects) {
  Open();
  const auto listing = OpenUnbidListing();
  ASSERT_TRUE(listing);
  const int start = Gems();
  const int held = ItemCache::GetAccountItemQuantityByItemBaseId(listing->itemBaseId);
  const int first = Popup().SelectedPrice();
  const int fullLoads = game.server.Calls("get-account-full");
  PressAndSettle("Button_Bid");
  PressAndSettle("Button_Yes");
  PressAndSettle("ObtainedPopup/Button_Ok");
  EXPECT_EQ(game.server.Calls("get-account"), 1);
  EXPECT_EQ(game.server.Calls("get-account-full"), fullLoads);

  TestClock().Advance(HOUR_SECONDS);
  EXPECT_FALSE(game.TryPress("BidPopup/Button_Refresh"));  // Still resting.
  game.Advance(31);
  PressAndSettle("BidPopup/Button_Refresh");
  EXPECT_TRUE(game.ShowsText("[Latest Bid: "));
  ASSERT_TRUE(game.IsShown("BidHistoryPopup"));
  EXPECT_EQ(game.FindAll("BidHistoryPopup/HistoryRow").size(), 3u);  // The start, our bid and the rival's.
  const int second = Popup().SelectedPrice();
  EXPECT_EQ(second, first + 2 * ZiboDatabaseHelper::GetMinPriceDelta());
  PressAndSettle("Button_Bid");
  PressAndSettle("Button_Yes");
  PressAndSettle("ObtainedPopup/Button_Ok");
  EXPECT_EQ(Gems(), start - first - second);
  EXPECT_EQ(ZiboSessionHelper::GetAccountWallet()->gemAmount, Gems());
  EXPECT_FALSE(game.CanPress("BidPopup/Button_Bid"));  // The player leads.

  TestClock().Advance(4 * 24 * HOUR_SECONDS);
  PressAndSettle("BidPopup/Button_Close");
  EXPECT_FALSE(game.IsShown("BidHistoryPopup"));
  PressAndSettle("Tab_Bids");
  EXPECT_TRUE(game.ShowsText("Bid Won"));
  game.Screenshot("market-bids-won");
  PressAndSettle("Bid/Button_Collect");
  EXPECT_EQ(game.server.Calls("collect-bid-sales"), 1);
  PressAndSettle("ObtainedPopup/Button_Ok");
  PressAndSettle("Bid/Button_Collect");
  EXPECT_EQ(game.server.Calls("collect-bid-return"), 1);
  PressAndSettle("ObtainedPopup/Button_Ok");
  EXPECT_EQ(Gems(), start - second);
  EXPECT_EQ(ZiboSessionHelper::GetAccountWallet()->gemAmount, Gems());
  EXPECT_EQ(ItemCache::GetAccountItemQuantityByItemBaseId(listing->itemBaseId), held + listing->quantity);
}

// Who may bid, and the price that the buttons step through, for listings made to order.
TEST_F(MarketplaceBuy, TheBidButtonAndThePriceFollowTheListing) {
  Open();
  const std::string me = ZiboSessionHelper::GetAccountWalletId();
  const std::int64_t now = DateUtil::GetCurrentUnixTimestamp();
  const int delta = ZiboDatabaseHelper::GetMinPriceDelta();
  // A listing as it came, with an item and a seller, but its terms made to order.
  const MarketplaceItemObj model = *Screen().CachedListings()->front();
  const auto listingOf = [&](std::string seller, std::string leader, int status, std::int64_t end) {
    auto listing = MakeRef<MarketplaceItemObj>(model);
    listing->id = "made-to-order";
    listing->price = 500;
    listing->status = status;
    listing->endDate = end;
    listing->bidCount = leader.empty() ? 0 : 1;
    listing->AccountWallet = MakeRef<AccountWalletMiniObj>(*model.AccountWallet);
    listing->AccountWallet->id = std::move(seller);
    listing->latestBid = nullptr;
    if (!leader.empty()) {
      listing->latestBid = MakeRef<MarketplaceItemBidMiniObj>();
      listing->latestBid->id = "bid";
      listing->latestBid->price = 800;
      listing->latestBid->accountWalletId = leader;
      listing->latestBid->AccountWallet = MakeRef<AccountWalletMiniObj>();
      listing->latestBid->AccountWallet->id = leader;
      listing->latestBid->AccountWallet->nickname = "Ann";
    }
    return listing;
  };
  struct Case {
    const char* what;
    Ref<MarketplaceItemObj> listing;
    bool biddable;
    int start;
  };
  const Case cases[] = {
      {"a rival's, without bids", listingOf("rival", "", 1, now + 60'000), true, 500},
      {"a rival's, led by another", listingOf("rival", "other", 1, now + 60'000), true, 800 + delta},
      {"led by the player", listingOf("rival", me, 1, now + 60'000), false, 800 + delta},
      {"the player's own", listingOf(me, "", 1, now + 60'000), false, 500},
      {"ended", listingOf("rival", "", 1, now - 1), false, 500},
      {"of another status, past its end", listingOf("rival", "", 2, now - 1), true, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Popup().SetItem(Screen(), c.listing, {});
    Popup().DisplayPopup();
    game.Settle();
    EXPECT_EQ(game.CanPress("BidPopup/Button_Bid"), c.biddable);
    EXPECT_EQ(Popup().SelectedPrice(), c.start);
    Popup().MinusPrice();
    EXPECT_EQ(Popup().SelectedPrice(), c.start);
    Popup().AddPrice();
    Popup().AddPrice();
    Popup().MinusPrice();
    EXPECT_EQ(Popup().SelectedPrice(), c.start + delta);
    Popup().HidePopup();
  }
  // No more than the player's gems, and all of them.
  const struct {
    int gems, price;
  } balances[] = {{500 + delta / 2, 500}, {500 + delta, 500 + delta}, {500 + delta - 1, 500}};
  for (const auto& [gems, price] : balances) {
    ZiboSessionHelper::GetAccountWallet()->gemAmount = gems;
    Popup().SetItem(Screen(), cases[0].listing, {});
    Popup().AddPrice();
    EXPECT_EQ(Popup().SelectedPrice(), price) << gems;
  }
}

enum class Fault { Slow, Refused, Lost, SummaryLost };

class MarketplaceBidFault : public MarketplaceBuy, public testing::WithParamInterface<Fault> {};

// However the reply fares, the server holds the gems of one bid at most, and a second tap bids nothing.
TEST_P(MarketplaceBidFault, HoldsTheGemsOfOneBidAtMost) {
  Open();
  ASSERT_TRUE(OpenUnbidListing());
  const int start = Gems();
  const int price = Popup().SelectedPrice();
  switch (GetParam()) {
    case Fault::Slow: game.server.Delay("bid-item", 3); break;
    case Fault::Refused: game.server.Refuse("bid-item", "The auction house is closed."); break;
    case Fault::Lost: game.server.DropReply("bid-item"); break;
    case Fault::SummaryLost: game.server.DropReply("get-account"); break;
  }
  const int fullLoads = game.server.Calls("get-account-full");
  game.Press("Button_Bid");
  game.Press("Button_Yes");
  game.TryPress("Button_Bid");
  game.TryPress("Button_Yes");
  game.Advance(8);
  const int placed = GetParam() == Fault::Refused ? 0 : 1;
  EXPECT_EQ(Gems(), start - placed * price);
  if (GetParam() != Fault::Refused) {
    EXPECT_EQ(ZiboSessionHelper::GetAccountWallet()->gemAmount, Gems());
    EXPECT_TRUE(game.ShowsText("BID PLACED"));
  }
  if (GetParam() == Fault::Slow || GetParam() == Fault::SummaryLost) {
    EXPECT_EQ(game.server.Calls("bid-item"), 1);
  }
  // Without the summary, or without any answer, the whole account is loaded again.
  const bool reloads = GetParam() == Fault::SummaryLost || GetParam() == Fault::Lost;
  EXPECT_EQ(game.server.Calls("get-account-full"), fullLoads + (reloads ? 1 : 0));
  if (GetParam() == Fault::Refused) {
    EXPECT_TRUE(game.ShowsText("The auction house is closed."));
  }
  EXPECT_FALSE(game.CanPress("BidPopup/Button_Bid"));
}

// What the bid popup draws, the time left aside.
std::string Drawn(const MarketplaceAuctionItemBidController& popup, Game& game) {
  return Join({popup.nameText->Text(), popup.sellerText->Text(), popup.bidStatusText->Text(), popup.priceText->Text(),
               popup.quantityText->Text(), popup.timerRoot->IsActiveSelf() ? "running" : "",
               game.CanPress("BidPopup/Button_Bid") ? "biddable" : "led"},
              "|");
}

// Whatever became of the reply, the popup left on show draws the listing as it draws it when opened afresh after the
// screen was closed: led by the player, at the price above the bid. A refused bid leaves the Bid dimmed until the
// popup is filled again, and is left out.
TEST_P(MarketplaceBidFault, ThePopupLeftOnShowDrawsTheListingAsOpenedAfresh) {
  if (GetParam() == Fault::Refused) return;
  Open();
  const auto listing = OpenUnbidListing();
  ASSERT_TRUE(listing);
  const std::string id = listing->id;
  switch (GetParam()) {
    case Fault::Slow: game.server.Delay("bid-item", 3); break;
    case Fault::Lost: game.server.DropReply("bid-item"); break;
    case Fault::SummaryLost: game.server.DropReply("get-account"); break;
    case Fault::Refused: break;
  }
  game.Press("Button_Bid");
  game.Press("Button_Yes");
  game.Advance(8);
  game.server.Heal();
  game.TryPress("ObtainedPopup/Button_Ok");
  game.Settle();
  ASSERT_TRUE(game.IsShown("BidPopup"));
  const std::string left = Drawn(Popup(), game);
  game.Screenshot("market-bid-after-fault");

  PressAndSettle("BidPopup/Button_Close");
  PressAndSettle("MarketplaceBuyPanel/Button_Close");
  PressAndSettle("Button_Auction");
  PressAndSettle("ButtonBuy");
  for (const auto& fresh : *Screen().CachedListings()) {
    if (fresh->id == id) Screen().InitiateDisplayPlaceBid(fresh);
  }
  game.Settle();
  ASSERT_TRUE(game.IsShown("BidPopup"));
  EXPECT_EQ(left, Drawn(Popup(), game));
  EXPECT_THAT(left, testing::HasSubstr("[Latest Bid: "));
}

// The auctions stay where the player left them, scrolled down to the listing bid on and on their own tab, as the
// bid's reply fetches them again, as the reload after a lost reply does, and as the hub refreshes the marketplace.
TEST_F(MarketplaceBuy, ARefreshLeavesTheAuctionsWhereThePlayerLeftThem) {
  Open();
  const VirtualizedGridView& grid = *Screen().auctionGridView;
  for (const bool lost : {false, true}) {
    SCOPED_TRACE(lost ? "the bid's reply lost" : "the bid's reply come back");
    const MarketplaceBuyController::Listings& listings = *Screen().CachedListings();
    const auto last = std::ranges::find_if(listings.rbegin(), listings.rend(),
                                           [](const auto& listing) { return !MarketRules::HasBids(*listing); });
    ASSERT_NE(last, listings.rend());
    const std::string id = (*last)->id;
    Node* cell = ScrollToCell(*Screen().auctionGridView, static_cast<int>(listings.rend() - last) - 1,
                              static_cast<int>(listings.size()) - 1);
    ASSERT_TRUE(cell);
    game.Step();
    const float scrolled = grid.Offset();
    ASSERT_GT(scrolled, 0);
    game.Press(*cell->FindDescendant("Button_Bid"));
    game.Settle();
    ASSERT_EQ(Popup().Listing()->id, id);

    if (lost) game.server.DropReply("bid-item");
    game.Press("BidPopup/Button_Bid");
    game.Press("Button_Yes");
    game.Advance(8);
    game.server.Heal();
    PressAndSettle("ObtainedPopup/Button_Ok");
    EXPECT_EQ(game.server.Account("veteran").gemAmount, ZiboSessionHelper::GetAccountWallet()->gemAmount);
    EXPECT_EQ(grid.Offset(), scrolled);
    Engine::Find<ZiboLobbyController>()->RefreshUi(LobbyUiScope::Marketplace);
    game.Settle();
    EXPECT_EQ(grid.Offset(), scrolled);
    EXPECT_TRUE(game.IsShown("AuctionPanel"));
    EXPECT_EQ(Popup().Listing()->id, id);
    PressAndSettle("BidPopup/Button_Close");
  }
  game.Screenshot("market-buy-kept-place");
}

// The gems of a lost bid come back once, though the collect button is tapped twice or its reply never comes.
TEST_F(MarketplaceBuy, AReturnComesBackOnceWhenSlowOrLost) {
  Open();
  const int start = Gems();
  BidOnUnbidListings(2);
  TestClock().Advance(HOUR_SECONDS);
  PressAndSettle("Tab_Bids");
  ASSERT_EQ(game.FindAll("Bids/Bid").size(), 2u);
  const int held = start - Gems();

  game.server.Delay("collect-bid-return", 2);
  game.Press("Bid/Button_Collect");
  game.TryPress("Bid/Button_Collect");
  game.Advance(4);
  EXPECT_EQ(game.server.Calls("collect-bid-return"), 1);
  PressAndSettle("ObtainedPopup/Button_Ok");
  const int returned = Gems() - (start - held);
  EXPECT_GT(returned, 0);

  game.server.Heal();
  game.server.DropReply("collect-bid-return");
  game.Press("Bid/Button_Collect");
  game.Advance(8);
  game.TryPress("ErrorPanel/Button_Ok");
  game.server.Heal();
  game.TryPress("Bid/Button_Collect");
  game.Advance(2);
  game.TryPress("ErrorPanel/Button_Ok");
  game.TryPress("ObtainedPopup/Button_Ok");
  EXPECT_EQ(Gems(), start);
}

// A collection that answers without what it gave says that something went wrong, and the bid stays to be collected.
// The server returned the gems, though it did not say so: the reloaded account shows them, and no error.
TEST_F(MarketplaceBuy, ACollectionWithoutItsReceiptShowsWhatCameBack) {
  Open();
  ASSERT_TRUE(OpenUnbidListing());
  PressAndSettle("Button_Bid");
  PressAndSettle("Button_Yes");
  PressAndSettle("ObtainedPopup/Button_Ok");
  PressAndSettle("BidPopup/Button_Close");
  TestClock().Advance(HOUR_SECONDS);
  PressAndSettle("Tab_Bids");
  const int held = Gems();
  game.server.Rewrite("collect-bid-return", [](Json& reply) { reply.Remove("data"); });
  PressAndSettle("Bid/Button_Collect");
  game.Settle();
  EXPECT_EQ(game.server.Calls("collect-bid-return"), 1);
  EXPECT_FALSE(game.IsShown("ErrorPanel"));
  EXPECT_TRUE(game.IsShown("ObtainedPopup"));
  EXPECT_GT(Gems(), held);
  EXPECT_EQ(ZiboSessionHelper::GetAccountWallet()->gemAmount, Gems());
}

INSTANTIATE_TEST_SUITE_P(, MarketplaceBidFault,
                         testing::Values(Fault::Slow, Fault::Refused, Fault::Lost, Fault::SummaryLost));

// A filter pressed while another is being fetched is fetched in its turn, and reopening the screen resets both the
// filter and its highlight.
TEST_F(MarketplaceBuy, AFilterPressedDuringAFetchIsFetchedInItsTurn) {
  Open();
  game.server.HoldReplies();
  game.Press("Filter_1");
  game.Press("Filter_2");
  game.Advance(1);
  game.Screenshot("market-buy-fetching");
  game.server.Release();
  game.Advance(2);
  EXPECT_EQ(Screen().SelectedIndex(), 2);
  const std::string type = ZiboDatabaseHelper::GetListableItemTypeNameByIndex(2);
  ASSERT_TRUE(Screen().CachedListings());
  for (const auto& listing : *Screen().CachedListings()) EXPECT_EQ(listing->itemType, type);
  EXPECT_EQ(game.server.Requests("get-items-by-type").back().Query("itemType"), type);

  PressAndSettle("MarketplaceBuyPanel/Button_Close");
  PressAndSettle("Button_Auction");
  PressAndSettle("ButtonBuy");
  EXPECT_EQ(Screen().SelectedIndex(), 0);
  EXPECT_EQ(game.Find<Picture>("Filter_0").Path(), "UI/TabOn");
  EXPECT_EQ(game.Find<Picture>("Filter_2").Path(), "UI/TabOff");
}

// A closed market keeps none of its listings, neither in its list nor in the cells bound to them nor in the reply
// that brought them, so that what a long list held can go back to the system; its next opening fetches them again.
TEST_F(MarketplaceBuy, AClosedMarketLetsGoOfItsListings) {
  game.server.FillMarket(40);
  Open();
  ASSERT_TRUE(Screen().CachedListings());
  const std::vector<WeakRef<MarketplaceItemObj>> listed(Screen().CachedListings()->begin(),
                                                        Screen().CachedListings()->end());
  ASSERT_GT(listed.size(), 30u);
  EXPECT_FALSE(APIHelper::Instance().getMarketplaceItemsResponse) << "the screen holds the list it loaded";

  PressAndSettle("MarketplaceBuyPanel/Button_Close");
  EXPECT_FALSE(Screen().CachedListings());
  EXPECT_TRUE(std::ranges::none_of(listed, [](const auto& listing) { return listing.Lock() != nullptr; }));

  PressAndSettle("Button_Auction");
  PressAndSettle("ButtonBuy");
  ASSERT_TRUE(Screen().CachedListings());
  EXPECT_EQ(Screen().CachedListings()->size(), listed.size());
  EXPECT_FALSE(game.FindAll("MarketplaceBuyPanel/Listings/Listing").empty());
}

// The bids of a listing that come once the player has closed the screen open no popup over the lobby.
TEST_F(MarketplaceBuy, BidsThatComeAfterTheScreenClosedOpenNoPopup) {
  Open();
  game.server.HoldReplies();
  game.Press("Listing/Button_Bid");
  PressAndSettle("MarketplaceBuyPanel/Button_Close");
  game.server.Release();
  game.Advance(2);
  EXPECT_EQ(game.server.Calls("get-bids-by-item"), 1);
  EXPECT_FALSE(game.IsShown("BidPopup"));
  EXPECT_FALSE(game.IsShown("BidHistoryPopup"));
}

// The listing just bid on opens again with the next auction list that comes, though a quiet fetch failed before it.
TEST_F(MarketplaceBuy, TheListingBidOnOpensAgainWithTheNextListThatComes) {
  Open();
  ASSERT_TRUE(OpenUnbidListing());
  game.server.Refuse("get-items-by-list-type", "The auction house is closed.", "1", 1);
  PressAndSettle("Button_Bid");
  PressAndSettle("Button_Yes");
  PressAndSettle("ObtainedPopup/Button_Ok");
  EXPECT_FALSE(game.ShowsText("The auction house is closed."));
  PressAndSettle("BidPopup/Button_Close");
  const int fetches = game.server.Calls("get-bids-by-item");

  PressAndSettle("Tab_Auction");
  EXPECT_TRUE(game.IsShown("BidPopup"));
  EXPECT_EQ(game.server.Calls("get-bids-by-item"), fetches + 1);
  PressAndSettle("BidPopup/Button_Close");
  PressAndSettle("Tab_Auction");
  EXPECT_FALSE(game.IsShown("BidPopup"));
}

// A list that promises much and then trickles in forever fails in bounded time, as a lost connection. The screen's
// key goes with it, so that opening the screen again asks again.
TEST_F(MarketplaceBuy, AListThatNeverEndsFailsInTimeAndOpeningAgainAsksAgain) {
  constexpr auto KEY = MarketplaceBuyController::MarketplaceAuctionRefreshRequestKey;
  constexpr float EVERY_TRY = MAX_RETRY * API_REQUEST_TIMEOUT_SECONDS + (MAX_RETRY - 1) * API_RETRY_DELAY_SECONDS;
  game.SignIn("veteran");
  PressAndSettle("Button_Auction");
  game.server.Trickle("get-items-by-list-type");
  PressAndSettle("ButtonBuy");
  game.Advance(API_REQUEST_TIMEOUT_SECONDS / 2);
  EXPECT_TRUE(game.ShowsText("Still syncing..."));
  game.Screenshot("market-buy-trickling");
  EXPECT_TRUE(game.RunUntil([] { return !Engine::Find<ZiboLobbyController>()->IsRequestActive(KEY); }, EVERY_TRY));
  EXPECT_EQ(game.server.Calls("get-items-by-list-type"), MAX_RETRY);
  EXPECT_TRUE(game.ShowsText("Unable to reach Wendle. Check your connection and try again."));

  game.server.Heal();
  PressAndSettle("ErrorPanel/Button_Ok");
  PressAndSettle("MarketplaceBuyPanel/Button_Close");
  PressAndSettle("Button_Auction");
  PressAndSettle("ButtonBuy");
  EXPECT_EQ(game.server.Calls("get-items-by-list-type"), MAX_RETRY + 1);
  EXPECT_GE(game.FindAll("Listings/Listing").size(), 5u);
}

// A list that loads again says so over the listings from before, whose Bids wait for the list that comes, from the
// first frame on. A reload that trickles in ends within its time and says that no answer came, whether the player
// asked for it or the lobby's quiet refresh did.
TEST_F(MarketplaceBuy, AReloadThatTricklesLooksBusyOffersNoBidAndSaysHowItEnded) {
  constexpr auto KEY = MarketplaceBuyController::MarketplaceAuctionRefreshRequestKey;
  constexpr float EVERY_TRY = MAX_RETRY * API_REQUEST_TIMEOUT_SECONDS + (MAX_RETRY - 1) * API_RETRY_DELAY_SECONDS;
  struct Case {
    const char* what;
    std::function<void()> reload;
  };
  const Case cases[] = {
      {"asked for with the tab", [&] { game.Press("Tab_Auction"); }},
      {"a quiet refresh of the lobby's", [] { Screen().RefreshCurrentMode(false, true); }},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.server.Trickle("get-items-by-list-type");
    c.reload();
    game.Step();
    game.TryPress("Listing/Button_Bid");
    game.Advance(API_REQUEST_TIMEOUT_SECONDS / 2);
    EXPECT_EQ(game.server.Calls("get-bids-by-item"), 0);
    EXPECT_FALSE(game.FindAll("Listings/Listing").empty());
    EXPECT_TRUE(game.ShowsText("Still syncing..."));
    EXPECT_FALSE(game.CanPress("Listing/Button_Bid"));
    game.Screenshot("market-buy-reloading", {1280, 720});
    game.Screenshot("market-buy-reloading-small", {1024, 768});
    EXPECT_TRUE(game.RunUntil([] { return !Engine::Find<ZiboLobbyController>()->IsRequestActive(KEY); }, EVERY_TRY));
    game.Settle();
    EXPECT_TRUE(game.IsShown("ErrorPanel"));
    game.server.Heal();
    PressAndSettle("ErrorPanel/Button_Ok");
    EXPECT_TRUE(game.CanPress("Listing/Button_Bid"));
  }
}

// A listing that names no item, or asks no price that a buyer could pay, is left out rather than shown as a blank row
// with a Bid button, and the whole reply says so in one line.
TEST_F(MarketplaceBuy, DamagedListingsAreLeftOutAndSaidOnce) {
  const std::function<void(Json&)> damages[] = {
      [](Json& listing) { listing.Remove("AccountItem"); },
      [](Json& listing) { listing.Set("AccountItem", nullptr); },
      [](Json& listing) { listing.Set("AccountItem", Json::Object()); },
      [](Json& listing) { listing.Set("price", 0); },
      [](Json& listing) { listing.Set("price", std::numeric_limits<int>::min()); },
      [](Json& listing) { listing.Set("price", "-1"); },
      [](Json& listing) {
        listing.Set("latestBid", Json::Object({{"id", "bid"}, {"price", -2}}));
      },
      [](Json& listing) { listing = Json::Object(); },
  };
  int sound = 0;
  game.server.Rewrite("get-items-by-list-type", [&](Json& reply) {
    auto& listings = reply.Find("data")->Items();
    ASSERT_GT(listings.size(), std::size(damages));
    for (std::size_t index = 0; index < std::size(damages); ++index) damages[index](listings[index]);
    sound = static_cast<int>(listings.size() - std::size(damages));
  });
  Open();
  ASSERT_TRUE(Screen().CachedListings());
  EXPECT_EQ(static_cast<int>(Screen().CachedListings()->size()), sound);
  for (const auto& listing : *Screen().CachedListings()) {
    EXPECT_GT(MarketRules::LowestNextBid(*listing), 0);
    EXPECT_FALSE(listing->AccountItem.OrEmpty().GetItemBaseId().empty());
  }
  EXPECT_EQ(CountLogged(Format("Left out {0} of {1} listings", std::size(damages), sound + std::size(damages))), 1);
  game.Screenshot("market-buy-damaged");
}

// A listing is shown only when every field that its cell and its Bid read came, and holds what a listing can: each
// damaged copy of a sound listing is left out, while the listings as they came, and a copy that a rival leads, stay.
TEST_F(MarketplaceBuy, AListingWithAnyFieldThatItShowsDamagedIsLeftOut) {
  const Json leading = Json::Object({{"id", "bid"},
                                     {"price", 900},
                                     {"accountWalletId", "rival"},
                                     {"AccountWallet", Json::Object({{"id", "rival"}, {"nickname", "Ann"}})}});
  const auto led = [&](Json& listing) {
    listing.Set("latestBid", leading);
    listing.Set("bidCount", 1);
  };
  const auto ledWithout = [&](std::string_view key) {
    return [&led, key](Json& listing) {
      led(listing);
      listing.Find("latestBid")->Remove(key);
    };
  };
  const std::function<void(Json&)> damages[] = {
      [](Json& listing) { listing.Remove("id"); },
      [](Json& listing) { listing.Set("id", ""); },
      [](Json& listing) { listing.Remove("itemBaseId"); },
      [](Json& listing) { listing.Remove("ItemBase"); },
      [](Json& listing) { listing.Set("quantity", std::numeric_limits<int>::max()); },
      [](Json& listing) { listing.Set("quantity", std::int64_t{1} << 40); },
      [](Json& listing) { listing.Set("quantity", -1); },
      [](Json& listing) { listing.Remove("quantity"); },
      [](Json& listing) { listing.Set("bidCount", "seven"); },
      [](Json& listing) { listing.Set("bidCount", -1); },
      [](Json& listing) { listing.Set("bidCount", 3); },  // without a latest bid
      [](Json& listing) { listing.Set("status", "seven"); },
      [](Json& listing) { listing.Remove("endDate"); },
      [](Json& listing) { listing.Set("endDate", -1); },
      [](Json& listing) { listing.Find("AccountItem")->Remove("ItemBase"); },
      [](Json& listing) { listing.Find("AccountItem")->Find("ItemBase")->Set("name", ""); },
      [](Json& listing) { listing.Find("AccountItem")->Set("quantity", std::numeric_limits<int>::max()); },
      [](Json& listing) { listing.Remove("AccountWallet"); },
      [](Json& listing) { listing.Find("AccountWallet")->Set("id", ""); },
      [](Json& listing) { listing.Find("AccountWallet")->Set("nickname", ""); },
      ledWithout("id"),
      ledWithout("accountWalletId"),
      ledWithout("AccountWallet"),
      [&](Json& listing) {
        led(listing);
        listing.Set("bidCount", 0);
      },
      // Fields that came whole, each holding what a listing can, but at odds with the rules or with each other.
      [](Json& listing) { listing.Set("status", -7); },
      [](Json& listing) { listing.Set("status", std::numeric_limits<int>::max()); },
      [](Json& listing) { listing.Set("id", "twin"); },
      [](Json& listing) { listing.Set("id", "twin"); },
      [](Json& listing) { listing.Set("id", 42); },
      [](Json& listing) { listing.Set("itemBaseId", 42); },
      [](Json& listing) { listing.Set("price", 1.5); },
      [](Json& listing) { listing.Set("quantity", 2.5); },
      [](Json& listing) { listing.Find("AccountItem")->Set("quantity", 2.5); },
      [](Json& listing) { listing.Find("AccountWallet")->Set("nickname", "Ann\nLee"); },
      [](Json& listing) { listing.Find("AccountWallet")->Set("nickname", "Ann\u2028Lee"); },
      [](Json& listing) { listing.Find("AccountWallet")->Set("id", 42); },
      [](Json& listing) { listing.Find("AccountItem")->Find("ItemBase")->Set("name", "Core\r"); },
      [](Json& listing) { listing.Find("AccountItem")->Set("accountItemItemBaseId", "another kind"); },
      [&](Json& listing) {
        led(listing);
        listing.Find("latestBid")->Set("price", 499);  // below the price
      },
      [&](Json& listing) {
        led(listing);
        listing.Find("latestBid")->Set("price", 900.5);
      },
      [&](Json& listing) {
        led(listing);
        listing.Find("latestBid")->Set("accountWalletId", "another bidder");
      },
      [&](Json& listing) {
        led(listing);
        listing.Find("latestBid")->Find("AccountWallet")->Set("nickname", "Ann\tLee");
      },
  };
  std::size_t sound = 0;
  game.server.Rewrite("get-items-by-list-type", [&](Json& reply) {
    auto& listings = reply.Find("data")->Items();
    Json model = *std::ranges::find_if(listings, [](const Json& listing) { return !listing.Has("latestBid"); });
    model.Set("price", 500);
    Json& rivals = listings.emplace_back(model);
    rivals.Set("id", "led by a rival");
    led(rivals);
    sound = listings.size();
    for (std::size_t copy = 0; copy < std::size(damages); ++copy) {
      Json& damaged = listings.emplace_back(model);
      damaged.Set("id", Format("damaged copy {0}", copy));
      damages[copy](damaged);
    }
  });
  Open();
  ASSERT_TRUE(Screen().CachedListings());
  EXPECT_EQ(Screen().CachedListings()->size(), sound);
  EXPECT_EQ(CountLogged(Format("Left out {0} of {1} listings", std::size(damages), sound + std::size(damages))), 1);
  EXPECT_EQ(MarketRules::LatestBidText(*Screen().CachedListings()->back(), ""), "[Latest Bid: 900 Gem by Ann]");
  // Every Bid left asks the server about a listing that it names.
  for (const auto& listing : *Screen().CachedListings()) EXPECT_FALSE(listing->id.empty());
  game.Screenshot("market-buy-damaged-fields");
}

// The player's bids without a price, or without the listing that the row shows and collects, are left out rather than
// shown as blank rows with a Collect button, and the whole reply says so in one line.
TEST_F(MarketplaceBuy, DamagedBidsAreLeftOutOfThePlayersBidsAndSaidOnce) {
  const std::function<void(Json&)> damages[] = {
      [](Json& bid) { bid.Set("price", 0); },
      [](Json& bid) { bid.Set("price", std::numeric_limits<int>::min()); },
      [](Json& bid) { bid.Remove("MarketplaceItem"); },
      [](Json& bid) { bid.Set("MarketplaceItem", Json::Object()); },
      [](Json& bid) { bid.Find("MarketplaceItem")->Set("price", -2); },
      [](Json& bid) { bid.Find("MarketplaceItem")->Set("bidCount", "seven"); },
      [](Json& bid) { bid.Remove("id"); },
      [](Json& bid) { bid.Set("status", "seven"); },
      [](Json& bid) { bid = Json::Object(); },
  };
  Open();
  BidOnUnbidListings(2);
  game.server.Rewrite("get-bids-by-account", [&](Json& reply) {
    auto& bids = reply.Find("data")->Items();
    ASSERT_EQ(bids.size(), 2u);
    for (const auto& damage : damages) damage(bids.emplace_back(bids.front()));
  });
  PressAndSettle("Tab_Bids");
  EXPECT_EQ(game.FindAll("Bids/Bid").size(), 2u);
  EXPECT_EQ(CountLogged(Format("Left out {0} of {1} bids", std::size(damages), std::size(damages) + 2)), 1);
  game.Screenshot("market-bids-damaged");
}

// A listing's history that comes with damaged bids, or bids that name no bidder, leaves them out, and a damaged listing
// in it does not stand in for the one shown: a bid below nothing would lower what the Bid button asks.
TEST_F(MarketplaceBuy, ADamagedBidHistoryLeavesTheListingAsShown) {
  Open();
  game.server.Rewrite("get-bids-by-item", [](Json& reply) {
    reply.Find("data")->Items().push_back(Json::Object({{"id", "bid"}, {"price", 0}}));
    reply.Find("data")->Items().push_back(Json::Object({{"id", "unnamed"}, {"price", 100}}));
    reply.Find("marketplaceItem")->Set("latestBid", Json::Object({{"id", "bid"}, {"price", -2}}));
  });
  const auto listing = OpenUnbidListing();
  ASSERT_TRUE(listing);
  ASSERT_TRUE(game.IsShown("BidPopup"));
  EXPECT_FALSE(listing->latestBid);
  EXPECT_EQ(Popup().SelectedPrice(), listing->price);
  EXPECT_EQ(CountLogged("Left out 2 of 2 bids, without a price or a bidder"), 1);
  EXPECT_EQ(CountLogged("Left out the listing of a bid history"), 1);
  game.Screenshot("market-bid-damaged-history");
}

// A listing's history must tell what the listing says of its bids. When the two disagree (bids listed beside "No Bids
// Yet", a bid above the latest or below the price, the history of another listing) the listing cannot be bid on: it
// leaves the list, once, and the player is told why. Bids that agree open the popup with the latest of them.
TEST_F(MarketplaceBuy, AListingThatItsBidHistoryContradictsIsLeftOut) {
  const auto bid = [](std::string id, int price) {
    return Json::Object({{"id", std::move(id)},
                         {"price", price},
                         {"status", 1},
                         {"timestamp", 1},
                         {"accountWalletId", "rival"},
                         {"AccountWallet", Json::Object({{"id", "rival"}, {"nickname", "Ann"}})}});
  };
  // The history of a listing without bids gets `bids`, each priced at the listing's price and so much above it; the
  // listing as it stands leads with `latest` above the price, when that is given.
  const auto history = [&](std::vector<int> bids, std::optional<int> latest) {
    return [=](Json& reply) {
      Json& listing = *reply.Find("marketplaceItem");
      const int price = listing["price"].AsInt();
      for (std::size_t index = 0; index < bids.size(); ++index) {
        reply.Find("data")->Add(bid(Format("bid {0}", index), price + bids[index]));
      }
      if (!latest) return;
      listing.Set("latestBid", bid("latest", price + *latest));
      listing.Set("bidCount", std::max(static_cast<int>(bids.size()), 1));
    };
  };
  struct Case {
    const char* what;
    std::function<void(Json&)> change;
    bool agrees;
  };
  const Case cases[] = {
      {"two bids beside a listing without", history({100, 200}, std::nullopt), false},
      {"a latest bid beside none", history({}, 200), false},
      {"a bid above the latest", history({100, 300}, 200), false},
      {"a bid below the price", history({-1, 200}, 200), false},
      {"the history of another listing",
       [&](Json& reply) {
         history({100}, 100)(reply);
         reply.Find("marketplaceItem")->Set("id", "another listing");
       },
       false},
      {"two bids with the latest of them", history({100, 200}, 200), true},
  };
  Open();
  int leftOut = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.server.Heal();
    game.server.Rewrite("get-bids-by-item", c.change);
    const auto listing = OpenUnbidListing();
    ASSERT_TRUE(listing);
    const auto& listed = *Screen().CachedListings();
    const bool kept = std::ranges::find(listed, listing) != listed.end();
    EXPECT_EQ(kept, c.agrees);
    EXPECT_EQ(game.IsShown("BidPopup"), c.agrees);
    EXPECT_EQ(game.ShowsText("could not be read"), !c.agrees);
    leftOut += c.agrees ? 0 : 1;
    EXPECT_EQ(CountLogged("Left out a listing whose bids"), leftOut);
    if (c.agrees) {
      EXPECT_EQ(Popup().bidStatusText->Text(), Format("[Latest Bid: {0} Gem by Ann]", listing->price + 200));
      EXPECT_TRUE(game.CanPress("BidPopup/Button_Bid"));
      game.Screenshot("market-bid-agreeing-history", {1024, 768});
      PressAndSettle("BidPopup/Button_Close");
    } else {
      game.Screenshot("market-bid-contradicted", {1280, 720});
      PressAndSettle("ErrorPanel/Button_Ok");
    }
  }
}

// A list of more entries than any screen holds is refused before it is read into rows: the game does not swell to
// gigabytes over a reply within the size that it accepts.
TEST_F(MarketplaceBuy, AListFarBeyondWhatTheScreenHoldsIsRefused) {
  std::string entries = "{}";
  for (std::size_t count = 1; count <= json_limits::MAX_ENTRIES; ++count) entries += ",{}";
  game.server.Answer("get-items-by-list-type", 200, R"({"resultCode":"0","data":[)" + entries + "]}");
  Open();
  ASSERT_TRUE(game.RunUntilShown("ErrorPanel"));
  game.Settle();
  EXPECT_TRUE(game.ShowsText("The server's reply could not be read."));
  game.Screenshot("market-buy-too-long");
  EXPECT_FALSE(Screen().CachedListings());
  EXPECT_TRUE(game.FindAll("Listings/Listing").empty());
}

// A market of a realm of long standing, whose calls are not paged: all of its 50,000 listings are read, and the last
// of them is scrolled to and opened.
TEST_F(MarketplaceBuy, AMarketOfFiftyThousandListingsOpensWhole) {
  constexpr std::size_t LISTINGS = 50'000;
  std::vector<std::string> copies = game.server.FillMarket(LISTINGS);
  Open();
  ASSERT_TRUE(Screen().CachedListings());
  const MarketplaceBuyController::Listings& shown = *Screen().CachedListings();
  ASSERT_GE(shown.size(), copies.size());
  std::vector<std::string> shownIds;
  for (const auto& listing : shown) shownIds.push_back(listing->id);
  std::ranges::sort(shownIds);
  std::ranges::sort(copies);
  EXPECT_TRUE(std::ranges::includes(shownIds, copies));

  const int last = static_cast<int>(shown.size()) - 1;
  Node* cell = ScrollToCell(*Screen().auctionGridView, last, last);
  ASSERT_TRUE(cell);
  game.Step();
  game.Press(*cell->FindDescendant("Button_Bid"));
  game.Settle();
  ASSERT_TRUE(game.IsShown("BidPopup"));
  EXPECT_EQ(Popup().Listing()->id, shown.back()->id);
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
