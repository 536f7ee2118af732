/*
 * Drives the shop screen by pressing named buttons against a test server, then compares what is on
 * screen, what the client's session has cached and what the server's account holds. The screen
 * tests sign in, open the shop, pick a tab and an offer, and buy; each press is followed by a
 * settle so that replies and redraws land before the next check. Held, dropped and refused replies
 * are arranged before the purchase they affect. The last two tests call the date and quantity
 * rules directly, without a game.
 */
#include <functional>
#include <string>

#include "base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/market/shop/offer_helper.h"
#include "screens/market/shop/shop_rules.h"
#include "session/zibo_session_helper.h"
#include "support/game/game_test.h"

namespace wendle {
namespace {

class Shop : public GameTest {
 protected:
  // Account changes that sign-in should pick up have to be made on the server before this call.
  // ServerGems reads the veteran whatever name is passed here.
  void Open(std::string_view username = "veteran") {
    game.SignIn(username);
    PressAndSettle("Button_Shop");
  }

  void PressAndSettle(std::string_view path) {
    game.Press(path);
    game.Settle();
  }

  // Finds an offer by its displayed name among the rows on show, so the right tab must be open
  // first. A missing name throws, which also lets a test assert that an offer is absent.
  Node& Row(std::string_view name) {
    for (Node* row : game.FindAll("Offers/Offer")) {
      if (row->FindDescendant("Text_Name")->Get<Label>()->Text() == name) return *row;
    }
    throw std::runtime_error("no offer named " + std::string(name));
  }

  // A failed ASSERT_TRUE returns from this helper alone; the calling test carries on with its next
  // line.
  void OpenOffer(std::string_view name) {
    game.Press(Row(name));
    game.Settle();
    ASSERT_TRUE(game.IsShown("ShopPopup"));
  }

  static std::string TextIn(Node& row, std::string_view name) { return row.FindDescendant(name)->Get<Label>()->Text(); }
  static bool IsOpenable(Node& row) { return row.Get<Button>()->IsInteractable(); }
  // The client's cached balance, which can differ from ServerGems until a reply or a reload brings
  // the two together.
  static int Gems() { return ZiboSessionHelper::GetAccountWallet()->gemAmount; }
  int ServerGems() { return game.server.Account("veteran").gemAmount; }
};

TEST_F(Shop, TabsShowTheirCategoryAndOwnedArtifactsCannotBeOpened) {
  Open();
  // The festival's second sale has not begun.
  EXPECT_EQ(game.FindAll("Offers/Offer").size(), 8u);
  EXPECT_THROW(Row("Grand Shard Tonic"), std::runtime_error);
  // The search skips inactive nodes, so a null result means that no timer is showing on the row.
  EXPECT_NE(Row("Grand ZXP Tonic").FindDescendant("Timer", Search::ActiveOnly), nullptr);
  EXPECT_EQ(Row("Energy Pack").FindDescendant("Timer", Search::ActiveOnly), nullptr);
  EXPECT_EQ(TextIn(Row("Energy Pack"), "Text_Daily"), "Daily 0/5");
  EXPECT_EQ(TextIn(Row("Authority Charm"), "Text_Daily"), "");
  game.Screenshot("shop");
  game.Screenshot("shop-small", {1280, 720});

  PressAndSettle("Tab_Treasures");
  EXPECT_EQ(TextIn(Row("Season Pass"), "Text_Price"), "Owned");
  EXPECT_EQ(TextIn(Row("10,000 Shards"), "Text_Price"), "10");
  EXPECT_FALSE(IsOpenable(Row("Season Pass")));
  EXPECT_TRUE(IsOpenable(Row("10,000 Shards")));
  game.Screenshot("shop-treasures");
}

TEST_F(Shop, BuyingPacksChargesTheTotalAndOffersToUseOne) {
  Open();
  const int gems = Gems();
  OpenOffer("Energy Pack");
  // The popup starts at a quantity of one, so two presses make three packs: 3 x 10 gems gives the
  // total of 30.
  PressAndSettle("ShopPopup/Button_Plus");
  PressAndSettle("ShopPopup/Button_Plus");
  EXPECT_EQ(game.TextOf("ShopPopup/Total/Price/Text_Price"), "30");
  game.Screenshot("shop-popup");
  game.Screenshot("shop-popup-small", {1280, 720});

  PressAndSettle("Button_Purchase");
  EXPECT_EQ(game.server.LastData("purchase-offer")["quantity"].AsInt(), 3);
  EXPECT_EQ(Gems(), gems - 30);
  EXPECT_EQ(ServerGems(), gems - 30);
  EXPECT_FALSE(game.IsShown("ShopPopup"));
  EXPECT_TRUE(game.IsShown("ObtainedPopup"));
  EXPECT_TRUE(game.ShowsText("Consume one now?"));
  game.Screenshot("shop-consume-question");
  // The row counts units, not purchases: one purchase of three packs moves it from 0/5 to 3/5.
  EXPECT_EQ(TextIn(Row("Energy Pack"), "Text_Daily"), "Daily 3/5");

  game.server.Account("veteran").AccountStat->dailyEnergyCount = 8;
  PressAndSettle("ConfirmationPopup/Button_Yes");
  EXPECT_EQ(game.server.Calls("use-item"), 1);
  // Compares the cache with the server's own stack instead of a fixed number, so the check doesn't
  // depend on how many packs the account began with.
  EXPECT_EQ(ZiboSessionHelper::GetAccountItemQuantityByItemBaseId("energy-pack"),
            game.server.Stack("veteran", "EnergyPack").quantity);
}

TEST_F(Shop, ASlowPurchaseIsSentOnceForTheOfferThatWasShown) {
  Open();
  const int gems = Gems();
  OpenOffer("Hearty Energy Pack");
  // Holding the replies keeps the purchase in flight, so the busy text, the blocked button and the
  // refresh below are all met before the answer arrives.
  game.server.HoldReplies();
  PressAndSettle("Button_Purchase");
  EXPECT_TRUE(game.ShowsText("Purchasing..."));
  game.Screenshot("shop-purchasing");
  EXPECT_FALSE(game.TryPress("Button_Purchase"));
  // Redraws the shop under the pending purchase. The request must still name the offer that was
  // open, and the redraw must not send it again.
  Engine::Find<ZiboLobbyController>()->RefreshUi(LobbyUiScope::Shop, true);
  game.server.Release();
  game.Settle();

  EXPECT_EQ(game.server.Calls("purchase-offer"), 1);
  EXPECT_EQ(game.server.LastData("purchase-offer")["offerBaseId"].AsText(), "offer-hearty-energy-pack");
  EXPECT_EQ(Gems(), gems - 25);
}

// The purchase took place, but its answer never came: the shop shows the pack as received and the gems as spent, and
// neither the retries nor the account that reloads book it twice.
TEST_F(Shop, APurchaseWhoseReplyIsLostIsChargedOnce) {
  Open();
  const int gems = Gems();
  game.server.DropReply("purchase-offer");
  OpenOffer("Hearty Energy Pack");
  PressAndSettle("Button_Purchase");
  // Lets the clock run on after the lost reply, so that any resending has happened before the
  // calls are counted.
  game.Advance(10);
  // Two calls charged twice would still satisfy this line; the count of one on the next line is
  // what pins the charge to a single 25 gems.
  EXPECT_EQ(ServerGems(), gems - 25 * game.server.Calls("purchase-offer"));
  EXPECT_EQ(game.server.Calls("purchase-offer"), 1);
  EXPECT_FALSE(game.IsShown("ShopPopup"));
  EXPECT_FALSE(Engine::Find<ZiboLobbyController>()->HasPendingInlineRequests());
  EXPECT_FALSE(game.IsShown("ErrorPanel"));
  EXPECT_TRUE(game.IsShown("ObtainedPopup"));
  EXPECT_EQ(Gems(), ServerGems());
  game.Screenshot("shop-lost-reply");
}

TEST_F(Shop, ARefusedPurchaseLeavesTheCacheAsItWas) {
  Open();
  const int gems = Gems();
  // Refusing at the server lets the popup open and the button be pressed as usual, so the test
  // covers the answer's path and not the client's own balance check.
  game.server.Refuse("purchase-offer", "Not enough gems.");
  PressAndSettle("Tab_Materials");
  OpenOffer("Spirit Stone");
  PressAndSettle("Button_Purchase");
  EXPECT_FALSE(game.IsShown("ShopPopup"));
  EXPECT_TRUE(game.ShowsText("Not enough gems."));
  game.Screenshot("shop-refused");
  EXPECT_EQ(Gems(), gems);
}

TEST_F(Shop, TheDailyLimitCapsTheQuantityAndThenClosesTheOffer) {
  Open();
  PressAndSettle("Tab_Materials");
  OpenOffer("Spirit Scroll");
  // With a daily limit of one, the starting quantity is already the most that can be bought, so
  // there is nothing to step up to.
  EXPECT_FALSE(game.CanPress("ShopPopup/Button_Plus"));
  PressAndSettle("Button_Purchase");
  PressAndSettle("ObtainedPopup/Button_Ok");
  EXPECT_EQ(TextIn(Row("Spirit Scroll"), "Text_Daily"), "Daily 1/1");
  EXPECT_FALSE(IsOpenable(Row("Spirit Scroll")));
}

TEST_F(Shop, ABalanceOneShortDisablesThePurchase) {
  Open();
  PressAndSettle("Tab_Materials");
  // The stone costs 80 gems, so 79 is the highest balance that falls short. The cache is written
  // directly with no refresh, which is why the popup is closed and opened again after the change
  // to 80.
  ZiboSessionHelper::GetAccountWallet()->gemAmount = 79;
  OpenOffer("Spirit Stone");
  EXPECT_FALSE(game.CanPress("Button_Purchase"));
  PressAndSettle("ShopPopup/Button_Close");
  ZiboSessionHelper::GetAccountWallet()->gemAmount = 80;
  OpenOffer("Spirit Stone");
  EXPECT_TRUE(game.CanPress("Button_Purchase"));
}

// The popup on show draws its Purchase anew whenever the balance changes under it: when the hub refreshes the header
// after a change, and when the whole account is loaded again.
TEST_F(Shop, ThePopupOnShowFollowsTheBalance) {
  // Two routes to the same shortfall: the first edits the cache and refreshes the header, the
  // second edits the server's account and lets a reload carry the 79 gems into the cache.
  const std::function<void(Game&)> changes[] = {
      [](Game&) {
        ZiboSessionHelper::GetAccountWallet()->gemAmount = 79;
        Engine::Find<ZiboLobbyController>()->RefreshUi(LobbyUiScope::Header);
      },
      [](Game& game) {
        game.server.Account("veteran").gemAmount = 79;
        Engine::Find<ZiboLobbyController>()->RefreshAccountAndSyncLobbySilently();
        game.Settle();
      },
  };
  Open();
  for (const auto& change : changes) {
    PressAndSettle("Tab_Materials");
    OpenOffer("Spirit Stone");
    ASSERT_TRUE(game.CanPress("Button_Purchase"));
    change(game);
    game.Settle();
    EXPECT_TRUE(game.IsShown("ShopPopup"));
    EXPECT_FALSE(game.CanPress("Button_Purchase"));
    // Restores both sides to exactly the price, so the open popup must enable its button again and
    // the next change starts from an affordable offer with cache and server in agreement.
    ZiboSessionHelper::GetAccountWallet()->gemAmount = 80;
    game.server.Account("veteran").gemAmount = 80;
    Engine::Find<ZiboLobbyController>()->RefreshUi(LobbyUiScope::Header);
    game.Settle();
    EXPECT_TRUE(game.CanPress("Button_Purchase"));
    PressAndSettle("ShopPopup/Button_Close");
  }
}

// Shards, an icon and goods, for gems or for shards; an artifact and a season pass also reload the whole account.
TEST_F(Shop, EveryKindOfOfferIsBoughtInItsCurrency) {
  devserver::Account& account = game.server.Account("veteran");
  // The veteran starts out owning the season pass, which would close its offer. The item and the
  // purchase record are both cleared before sign-in, so the client loads an account that can still
  // buy it.
  game.server.Stack("veteran", "SeasonPass4").quantity = 0;
  if (account.AccountOffers)
    std::erase_if(account.AccountOffers->items,
                  [](const auto& record) { return record->offerBaseId == "offer-season-pass"; });
  // Starts at zero so that the value of 1 checked at the end can be put down to the purchases.
  account.AccountStat->autoBattleEnabled = 0;
  Open();
  struct Case {
    std::string_view tab;
    std::string_view name;
    std::string_view price;  // As the offer's row and its popup write it.
    // Signed changes to the balances, not prices: 10,000 Shards takes 10 gems and adds 10000
    // shards, while Primal Chest leaves gems alone and takes 2000 shards.
    int gems;
    int shards;
    bool reloads;
  };
  for (const Case& offer : {Case{"Tab_Treasures", "10,000 Shards", "10", -10, 10000, false},
                            Case{"Tab_Treasures", "Rainbow", "200", -200, 0, false},
                            Case{"Tab_Materials", "Primal Chest", "2,000", 0, -2000, false},
                            Case{"Tab_Treasures", "Wayfarer's Pass", "300", -300, 0, true},
                            Case{"Tab_Treasures", "Season Pass", "500", -500, 0, true}}) {
    // Read afresh in each round, because the purchases before it have already moved the balances
    // and the load count.
    const int gems = Gems();
    const int shards = ZiboSessionHelper::GetAccountWallet()->shardAmount;
    const int loads = game.server.Calls("get-account-full");
    PressAndSettle(offer.tab);
    EXPECT_EQ(TextIn(Row(offer.name), "Text_Price"), offer.price);
    OpenOffer(offer.name);
    EXPECT_EQ(game.TextOf("ShopPopup/Total/Price/Text_Price"), offer.price);
    // Names the picture after the offer's first word. Rainbow has no space, so find gives npos and
    // substr keeps the whole name.
    game.Screenshot(Format("shop-offer-{0}", offer.name.substr(0, offer.name.find(' '))));
    PressAndSettle("Button_Purchase");
    EXPECT_EQ(Gems(), gems + offer.gems) << offer.name;
    EXPECT_EQ(ServerGems(), Gems()) << offer.name;
    EXPECT_EQ(ZiboSessionHelper::GetAccountWallet()->shardAmount, shards + offer.shards) << offer.name;
    EXPECT_EQ(game.server.Calls("get-account-full"), loads + (offer.reloads ? 1 : 0)) << offer.name;
    EXPECT_TRUE(game.IsShown("ObtainedPopup")) << offer.name;
    EXPECT_FALSE(Engine::Find<ZiboLobbyController>()->HasPendingInlineRequests()) << offer.name;
    // Closes the popup before the next round presses a tab.
    PressAndSettle("ObtainedPopup/Button_Ok");
  }
  EXPECT_TRUE(ZiboSessionHelper::HasProfileIcon("Rainbow"));
  EXPECT_EQ(ZiboSessionHelper::GetAccountStat()->autoBattleEnabled, 1);
  // The last case leaves the treasures tab open, and all three of these offers are listed there,
  // so no tab is pressed.
  for (std::string_view owned : {"Rainbow", "Wayfarer's Pass", "Season Pass"}) {
    EXPECT_EQ(TextIn(Row(owned), "Text_Price"), "Owned") << owned;
    EXPECT_FALSE(IsOpenable(Row(owned))) << owned;
  }
}

TEST(OfferHelper, DatesDecideWhetherAnOfferShowsAndCountsDown) {
  constexpr std::int64_t NOW = 5'000;
  struct Case {
    std::int64_t start, end;
    bool valid, expires;
  };
  // Zero leaves that side open: 0..0 is valid and never counts down. The end is inclusive, so an
  // offer ending at 5000 is still valid at 5000, while one that ended at 4999 is not.
  for (const Case& c : {Case{0, 0, true, false}, Case{NOW + 1, 0, false, false}, Case{0, NOW, true, true},
                        Case{0, NOW - 1, false, false}, Case{NOW - 10, NOW + 10, true, true}}) {
    const OfferBaseObj offer{.startDate = c.start, .endDate = c.end};
    EXPECT_EQ(OfferHelper::IsValidOffer(offer, NOW), c.valid) << c.start << ".." << c.end;
    EXPECT_EQ(OfferHelper::HasExpiry(offer, NOW), c.expires) << c.start << ".." << c.end;
  }
}

// Today starts at midnight UTC; a price near the top of an int times a large count stays exact.
TEST(ShopRules, TodaysUnitsCapsAndTotals) {
  constexpr std::int64_t MIDNIGHT = 20'000 * MS_PER_DAY;
  // A purchase at midnight itself counts as today's, and one a millisecond earlier as yesterday's,
  // giving 0 units instead of 2.
  for (const auto& [last, bought] : {std::pair<std::int64_t, int>{MIDNIGHT, 2}, {MIDNIGHT - 1, 0}, {MIDNIGHT + 5, 2}}) {
    const auto record = MakeRef<AccountOfferObj>(AccountOfferObj{.purchasedQuantity = 2, .lastPurchasedDate = last});
    EXPECT_EQ(ShopRules::UnitsBoughtToday(record, MIDNIGHT + 1000), bought) << last;
  }
  // An account with no record of the offer has bought none today.
  EXPECT_EQ(ShopRules::UnitsBoughtToday(nullptr, MIDNIGHT), 0);

  const OfferBaseObj goods{.price = 2'147'483'647, .type = "EnergyPack"};
  EXPECT_EQ(ShopRules::TotalPrice(goods, 100), 214'748'364'700);
  // The 7 left to buy applies to a consumable; an artifact or an icon is capped at one however
  // many are allowed.
  EXPECT_EQ(ShopRules::PurchaseCap(goods, ItemBaseObj{.category = "Consumable"}, 7), 7);
  EXPECT_EQ(ShopRules::PurchaseCap(goods, ItemBaseObj{.category = "Artifact"}, 7), 1);
  EXPECT_EQ(ShopRules::PurchaseCap(OfferBaseObj{.type = "Icon"}, ItemBaseObj{}, 7), 1);
}

}  // namespace
}  // namespace wendle
