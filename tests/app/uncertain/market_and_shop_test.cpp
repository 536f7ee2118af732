#include "uncertain_outcome.h"

#include "app/game_health.h"

#include "base/date_util.h"
#include "data/catalogue/zibo_database_helper.h"
#include "devserver/rules/market.h"
#include "engine/ui/label.h"
#include "screens/market/buy/market_rules.h"
#include "screens/market/sell/marketplace_listing_cell.h"
#include "screens/market/sell/marketplace_sell_controller.h"
#include "session/zibo_session_helper.h"

namespace wendle::uncertain {
namespace {

// What was bought, collected or put on sale shows in the reward popup, unless the player is told that it failed.
void ExpectReceiptShown(Game& game) { EXPECT_NE(game.IsShown("ErrorPanel"), game.IsShown("ObtainedPopup")); }

void ExpectPurchaseShown(Game& game) {
  ExpectReceiptShown(game);
  EXPECT_FALSE(game.IsShown("ShopPopup"));
}

// The veteran's listings as the server holds them: whether each is still the seller's, and until when it runs.
std::string ListingsOnServer(TestServer& server) {
  const std::string seller = server.Account("veteran").id;
  std::string held;
  for (const auto& listing : server.Realm().state.listings) {
    if (listing->sellerId != seller) continue;
    held += listing->id + " " + std::to_string(listing->endDate) + (listing->sold ? " settled" : "") + "\n";
  }
  return held;
}

// The Listing tab shows each of the veteran's listings as the server holds it.
void ExpectListingsShownAsHeld(Game& game) {
  ExpectReceiptShown(game);
  const auto& shown = Engine::Find<MarketplaceSellController>()->CachedListings();
  ASSERT_TRUE(shown.has_value());
  std::string seen;
  for (const auto& listing : *shown) {
    if (listing) seen += listing->id + " " + std::to_string(listing->endDate) + "\n";
  }
  std::string held;
  const std::string seller = game.server.Account("veteran").id;
  for (const auto& listing : game.server.Realm().state.listings) {
    if (listing->sellerId == seller && !listing->sold)
      held += listing->id + " " + std::to_string(listing->endDate) + "\n";
  }
  EXPECT_EQ(seen, held);
}

// A bid by `bidder` that leads a listing which has just ended.
void EndWithBid(devserver::Realm& realm, devserver::Listing& listing, devserver::Account& bidder) {
  const auto bid = MakeRef<devserver::Bid>();
  bid->id = realm.NewId("bid");
  bid->price = listing.price;
  bid->status = devserver::BID_LEADS;
  bid->timestamp = realm.Now() - 1;
  bid->accountWalletId = bidder.id;
  bid->marketplaceItemId = listing.id;
  realm.state.bids.push_back(bid);
  bidder.gemAmount -= std::min(bidder.gemAmount, bid->price);
  ++listing.bidCount;
  listing.endDate = realm.Now() - 1;
}

devserver::Account& ARival(devserver::Realm& realm) {
  for (const auto& account : realm.state.accounts) {
    if (account->isRival) return *account;
  }
  throw std::runtime_error("the world has no rival");
}

// The veteran's running listing draws a rival's bid and ends: its gems are there to collect.
void SellTheRunningListing(TestServer& server) {
  devserver::Realm& realm = server.Realm();
  for (const auto& listing : realm.state.listings) {
    if (listing->sellerId == server.Account("veteran").id && !devserver::HasEnded(realm, *listing)) {
      return EndWithBid(realm, *listing, ARival(realm));
    }
  }
  throw std::runtime_error("the veteran has no running listing");
}

// The veteran wins a rival's listing that drew no other bid.
void WinARivalListing(TestServer& server) {
  devserver::Realm& realm = server.Realm();
  for (const auto& listing : realm.state.listings) {
    const auto seller = realm.FindAccount(listing->sellerId);
    if (seller && seller->isRival && !devserver::LatestBid(realm, *listing) && !devserver::HasEnded(realm, *listing)) {
      return EndWithBid(realm, *listing, server.Account("veteran"));
    }
  }
  throw std::runtime_error("the market holds no rival listing without bids");
}

void OpenSelling(Game& game) {
  PressAndSettle(game, "Button_Auction");
  PressAndSettle(game, "ButtonSell");
}

// A primal core at grade 0 that no team wears, chosen for sale on the open Sell tab.
void ChooseABareCoreHere(Game& game) {
  MarketplaceSellController& screen = *Engine::Find<MarketplaceSellController>();
  for (const auto& item : screen.DisplayedItems()) {
    const auto grade = item->ItemMetadatas.OrEmpty().GetMetadataByName("Grade");
    const auto kind = ZiboDatabaseHelper::GetItemBaseById(item->accountItemItemBaseId);
    if (kind && kind->type == "PrimalCore" && !item->IsOnSale() && !(grade && grade->factor > 0) &&
        !ZiboSessionHelper::IsPrimalCoreBeingUsed(item->id)) {
      screen.SelectItem(item);
      return game.Settle();
    }
  }
  FAIL() << "the veteran has no bare primal core";
}

// The worn Leech Core III, chosen on the Sell tab, where it can only come out of its teams.
void ChooseTheWornCore(Game& game) {
  OpenSelling(game);
  MarketplaceSellController& screen = *Engine::Find<MarketplaceSellController>();
  for (const auto& item : screen.DisplayedItems()) {
    if (item->id != "veteran-piece-34") continue;
    screen.SelectItem(item);
    return game.Settle();
  }
  FAIL() << "the Sell tab does not show the worn core";
}

void ChooseABareCore(Game& game) {
  OpenSelling(game);
  ChooseABareCoreHere(game);
}

// A key of the Listing tab's row of a listing that has ended, with bids or without.
Node* EndedListingKey(Game& game, bool withBids, std::string_view key) {
  for (Node* node : game.FindAll("MyListing")) {
    const auto& listing = node->Get<MarketplaceListingItemNodeController>()->Listing();
    if (listing && MarketRules::HasBids(*listing) == withBids &&
        MarketRules::HasEnded(*listing, DateUtil::GetCurrentUnixTimestamp())) {
      return node->FindChild(key);
    }
  }
  return nullptr;
}

void OpenListings(Game& game) {
  OpenSelling(game);
  PressAndSettle(game, "Tab_Listing");
}

void PressOnEnded(Game& game, bool withBids, std::string_view key) {
  Node* button = EndedListingKey(game, withBids, key);
  ASSERT_NE(button, nullptr) << "the veteran has no listing that has ended " << (withBids ? "with" : "without")
                             << " bids";
  game.Press(*button);
}

const std::vector<Change>& MarketAndShopChanges() {
  static const std::vector<Change> changes = {
      {"purchase-offer",
       "veteran",
       Scope::Header | Scope::Items,
       Nothing,
       [](Game& game) {
         PressAndSettle(game, "Button_Shop");
         PressAndSettle(game, "Tab_Materials");
         for (Node* row : game.FindAll("Offers/Offer")) {
           if (row->FindDescendant("Text_Name")->Get<Label>()->Text() == "Spirit Stone") game.Press(*row);
         }
         game.Settle();
       },
       [](Game& game) { game.Press("Button_Purchase"); },
       true,
       ExpectPurchaseShown,
       {},
       "ShopPanel",
       nullptr,
       // The shop's popup of the offer closes, as after an answered press.
       "ShopPanel"},
      {"list-item",
       "veteran",
       Scope::Header | Scope::Items,
       Nothing,
       ChooseABareCore,
       [](Game& game) { PressAndConfirm(game, "Button_List"); },
       true,
       {},
       {},
       nullptr,
       "ObtainedPopup",
       "MarketplaceSellPanel"},
      {"collect-item-return",
       "veteran",
       Scope::Header | Scope::Items,
       Nothing,
       OpenListings,
       [](Game& game) { PressOnEnded(game, false, "Button_Collect"); },
       true,
       ExpectReceiptShown,
       {},
       "MarketplaceSellPanel",
       nullptr,
       "MarketplaceSellPanel"},
      {"collect-item-sales",
       "veteran",
       Scope::Header | Scope::Items,
       SellTheRunningListing,
       OpenListings,
       [](Game& game) { PressOnEnded(game, true, "Button_Collect"); },
       true,
       ExpectReceiptShown,
       {},
       "MarketplaceSellPanel",
       nullptr,
       "MarketplaceSellPanel"},
      {"remove-equip",
       "veteran",
       Scope::Header | Scope::Items | Scope::Team,
       Nothing,
       ChooseTheWornCore,
       [](Game& game) { PressAndConfirm(game, "MarketplaceSellPanel/Button_Unequip"); },
       true,
       {},
       {},
       "MarketplaceSellPanel",
       nullptr,
       "MarketplaceSellPanel"},
      {"relist-item", "veteran", Scope::None, Nothing, OpenListings,
       [](Game& game) {
         PressOnEnded(game, false, "Button_Relist");
         game.Settle();
         game.Press("ConfirmationPopup/Button_Yes");
       },
       true, ExpectListingsShownAsHeld, ListingsOnServer, "MarketplaceSellPanel", nullptr, "MarketplaceSellPanel"},
      {"collect-bid-sales",
       "veteran",
       Scope::Header | Scope::Items,
       WinARivalListing,
       [](Game& game) {
         PressAndSettle(game, "Button_Auction");
         PressAndSettle(game, "ButtonBuy");
         PressAndSettle(game, "Tab_Bids");
       },
       [](Game& game) { game.Press("Bid/Button_Collect"); },
       true,
       ExpectReceiptShown,
       {},
       "MarketplaceBuyPanel",
       nullptr,
       "MarketplaceBuyPanel"},
  };
  return changes;
}

// An energy pack bought, and used at once at the shop's question: its popup tells the energy restored.
const std::vector<Change>& ShopEnergyPackChanges() {
  static const std::vector<Change> changes = {
      {"use-item",
       "veteran",
       Scope::Header | Scope::Items,
       SpendEnergy,
       [](Game& game) {
         PressAndSettle(game, "Button_Shop");
         for (Node* row : game.FindAll("Offers/Offer")) {
           if (row->FindDescendant("Text_Name")->Get<Label>()->Text() == "Energy Pack") game.Press(*row);
         }
         game.Settle();
         PressAndSettle(game, "Button_Purchase");
       },
       [](Game& game) { game.Press("ConfirmationPopup/Button_Yes"); },
       true,
       ExpectEnergyGivenBackShown,
       {},
       // Opened afresh, the shop would buy another pack; the purchase's popup stays beneath a use that failed.
       nullptr,
       nullptr,
       "ShopPanel"},
  };
  return changes;
}

// The pass, bought from the season's rewards, whose panel stays on show beneath the shop's popup.
const std::vector<Change>& SeasonPassChanges() {
  static const std::vector<Change> changes = {
      {"purchase-offer",
       "adventurer",
       Scope::Header | Scope::Items,
       [](TestServer& server) { server.Account("adventurer").gemAmount = 100000; },
       [](Game& game) {
         PressAndSettle(game, "Button_Season");
         // Opened afresh once the pass is held, the panel offers it no more.
         game.TryPress("SeasonRewardPanel/Button_BuyPass");
         game.Settle();
       },
       [](Game& game) { game.Press("ShopPopup/Button_Purchase"); },
       true,
       ExpectPurchaseShown,
       {},
       "SeasonRewardPanel"},
  };
  return changes;
}

}  // namespace

WENDLE_UNCERTAIN_OUTCOMES(MarketAndShop, MarketAndShopChanges);
WENDLE_UNCERTAIN_OUTCOMES(SeasonPass, SeasonPassChanges);
WENDLE_SETTLED_AS_ANSWERED(MarketAndShop, MarketAndShopChanges);
WENDLE_UNCERTAIN_OUTCOMES(ShopEnergyPack, ShopEnergyPackChanges);
WENDLE_SETTLED_AS_ANSWERED(ShopEnergyPack, ShopEnergyPackChanges);

}  // namespace wendle::uncertain

namespace wendle::uncertain {
namespace {

class MarketRound : public GameTest {};

// A refusal that follows a lost try may be the refusal of a repeat; when the server shows no trace of the change, it
// was a real one, and the player reads the server's reason.
TEST_F(MarketRound, ARealRefusalAfterALostTryIsShownInTheServersWords) {
  WinARivalListing(game.server);
  game.SignIn("veteran");
  PressAndSettle(game, "Button_Auction");
  PressAndSettle(game, "ButtonBuy");
  PressAndSettle(game, "Tab_Bids");
  game.server.Disconnect("collect-bid-sales", 1);
  game.server.Refuse("collect-bid-sales", "The market is closed today.");
  game.Press("Bid/Button_Collect");
  game.Advance(20);
  game.server.Heal();
  game.Settle();
  EXPECT_EQ(game.TextOf("ErrorPanel/Error_Message"), "The market is closed today.");
}

// What a change is measured against is the cache when the request goes. After an uncertain outcome whose reload
// failed, the cache lags the server; it is brought up to date before the next change is measured against it, or a
// listing that never arrived would pass for made because the item taken back before it shows in the reload.
TEST_F(MarketRound, AChangeIsNotMeasuredAgainstACacheKnownToLag) {
  game.SignIn("veteran");
  OpenListings(game);
  game.server.DropReply("collect-item-return", 1);
  game.server.Disconnect("get-account-full");
  PressOnEnded(game, false, "Button_Collect");
  game.Advance(20);
  game.server.Heal();
  game.Settle();
  ASSERT_TRUE(game.IsShown("ErrorPanel")) << "the collection cannot be confirmed without the account";
  PressAndSettle(game, "ErrorPanel/Button_Ok");

  PressAndSettle(game, "Tab_Sell");
  ChooseABareCoreHere(game);
  const auto listings = game.server.Realm().state.listings.size();
  game.server.Disconnect("list-item", 1);
  PressAndConfirm(game, "Button_List");
  game.Advance(20);
  game.server.Heal();
  game.Settle();
  ASSERT_EQ(game.server.Realm().state.listings.size(), listings) << "the listing was not to arrive";
  EXPECT_TRUE(game.IsShown("ErrorPanel")) << "the player is not told that the listing failed";
  EXPECT_FALSE(game.IsShown("ObtainedPopup"));
  ExpectCacheMatchesServer(game, Scope::Header | Scope::Items);
}

}  // namespace
}  // namespace wendle::uncertain
