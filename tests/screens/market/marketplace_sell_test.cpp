/*
 * Plays the market's sell screen from the player's side, against a test server that runs in the
 * same process and can refuse, drop, delay or rewrite its replies. A test signs in and opens the
 * screen through the fixture, acts by pressing buttons or calling the controller, then compares
 * three views: what is drawn, what the client's session cache holds, and what the server recorded
 * or was sent. Game time moves by stepping the game, while auctions age by moving the test clock.
 * Changes to the server's data that the first load must carry have to be made before the screen is
 * opened.
 */
#include <stdexcept>
#include <string>

#include "api/core/calls/call_options.h"
#include "base/date_util.h"
#include "base/format.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/market/marketplace.h"
#include "devserver/rules/forging.h"
#include "engine/ui/control.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/market/buy/market_rules.h"
#include "screens/market/sell/marketplace_listing_cell.h"
#include "screens/market/sell/marketplace_sell_controller.h"
#include "session/zibo_session_helper.h"
#include "support/base/test_environment.h"
#include "support/game/game_test.h"

namespace wendle {
namespace {

// Unit for the jumps of the test clock: 25 * 3600 = 90000 seconds, a jump after which the tests
// here expect a running or relisted auction to have ended.
constexpr double HOUR_SECONDS = 3600;

// The fixture keeps no state of its own. Its helpers look up the screen, rows and buttons afresh
// at each call, so they still work after the screen has rebuilt its cells.
class MarketplaceSell : public GameTest {
 protected:
  // Has to run before Screen() is used, as that dereferences the controller it finds. Tests that
  // alter the server's account or replies for the first load do so ahead of this call.
  void Open() {
    game.SignIn("veteran");
    PressAndSettle("Button_Auction");
    PressAndSettle("ButtonSell");
  }

  // For steps whose halfway state does not matter. A test that has to act while a request is still
  // under way calls game.Press itself and steps the game by hand.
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
      // Skips what could not be listed at once. A core with no "Grade" entry passes, as does one
      // whose factor is 0; a worn core or one already on sale does not.
      if (!kind || kind->type != "PrimalCore" || item->IsOnSale() || (grade && grade->factor > 0) ||
          ZiboSessionHelper::IsPrimalCoreBeingUsed(item->id)) {
        continue;
      }
      // The core is left selected, so a caller can go straight on to the price and list buttons.
      Screen().SelectItem(item);
      game.Settle();
      return item->id;
    }
    // An empty id means that no core qualified and nothing was selected; callers that depend on
    // the choice assert against it.
    return "";
  }

  std::string ListBareCore() {
    const std::string coreId = ChooseBareCore();
    PressAndSettle("Button_List");
    PressAndSettle("Button_Yes");
    PressAndSettle("ObtainedPopup/Button_Ok");
    return coreId;
  }

  // The Listing tab's row of a listing that sells this item.
  MarketplaceListingItemNodeController* RowOf(const std::string& itemId) {
    // Cells with no listing bound to them are passed over. A null result is an answer in itself:
    // tests use it to show that a collected listing has left the tab.
    for (Node* node : game.FindAll("MyListing")) {
      auto* row = node->Get<MarketplaceListingItemNodeController>();
      if (row->Listing() && row->Listing()->AccountItem->id == itemId) return row;
    }
    return nullptr;
  }
  // The item must have a row when this is called; where it may have gone, ask RowOf first.
  Node& ButtonOf(const std::string& itemId, std::string_view button) {
    auto* row = RowOf(itemId);
    EXPECT_NE(row, nullptr) << itemId;
    return *row->GetNode().FindChild(button);
  }
  bool CanPress(const std::string& itemId, std::string_view button) {
    Node& node = ButtonOf(itemId, button);
    // Compares node addresses, not names, because the rows share their button names and a path
    // could match another row's button.
    return std::ranges::any_of(game.Pressables(), [&](Control* control) { return &control->GetNode() == &node; });
  }
  void PressIn(const std::string& itemId, std::string_view button) {
    game.Press(ButtonOf(itemId, button));
    game.Settle();
  }
};

// Follows one core through a whole sale: priced, listed, bid on, sold and collected. The steps
// build on one another, so their order matters.
TEST_F(MarketplaceSell, AListedItemDrawsABidSellsAndPaysItsGems) {
  Open();
  const std::string coreId = ChooseBareCore();
  ASSERT_FALSE(coreId.empty());
  EXPECT_EQ(game.TextOf("Button_List"), "LIST");
  const int base = Screen().SelectedPrice();
  PressAndSettle("Price/Button_Plus");
  EXPECT_EQ(Screen().SelectedPrice(), base + 100);
  PressAndSettle("Price/Button_Minus");
  // The second press tests the floor: plus gives base + 100, the first minus returns to base, and
  // this one must change nothing.
  PressAndSettle("Price/Button_Minus");
  EXPECT_EQ(Screen().SelectedPrice(), base);
  game.Screenshot("market-sell");
  game.Screenshot("market-sell-small", {1280, 720});
  game.Screenshot("market-sell-wide", {2400, 1080});

  PressAndSettle("Button_List");
  PressAndSettle("Button_Yes");
  // Asserted, not merely expected, since the next line reads the data of that call.
  ASSERT_EQ(game.server.Calls("list-item"), 1);
  EXPECT_EQ(game.server.LastData("list-item")["price"].AsInt(), base);
  EXPECT_TRUE(ZiboSessionHelper::GetAccountItemById(coreId)->IsOnSale());
  // The veteran starts with two stacks on sale, so this one makes three out of a limit of five.
  EXPECT_EQ(game.TextOf("Text_ListingLimit"), "3/5");
  // The inventory and the forges, closed, catch up when they open.
  const auto& lobby = *Engine::Find<ZiboLobbyController>();
  EXPECT_TRUE(lobby.HasDirtyScope(LobbyUiScope::Items));
  EXPECT_TRUE(lobby.HasDirtyScope(LobbyUiScope::Forge));
  EXPECT_TRUE(game.ShowsText("LISTED"));
  PressAndSettle("ObtainedPopup/Button_Ok");

  PressAndSettle("Tab_Listing");
  EXPECT_EQ(RowOf(coreId)->viewBidsText->Text(), "NO BIDS");
  EXPECT_FALSE(CanPress(coreId, "Button_ViewBids"));
  EXPECT_FALSE(CanPress(coreId, "Button_Collect"));
  EXPECT_TRUE(RowOf(coreId)->timerRoot->IsActiveSelf());

  TestClock().Advance(2 * HOUR_SECONDS);  // A rival bids.
  // Pressing the tab that is already open loads the listings again, which brings the new bid into
  // the row.
  PressAndSettle("Tab_Listing");
  EXPECT_EQ(RowOf(coreId)->viewBidsText->Text(), "BIDS (1)");
  EXPECT_FALSE(CanPress(coreId, "Button_Collect"));
  // Changed in the server's own records before the history is asked for, so that the reply carries
  // the odd name.
  for (const auto& account : game.server.Realm().state.accounts) {
    if (account->isRival) account->nickname = "Wren<br>Ash";  // A name is drawn as it was written.
  }
  PressIn(coreId, "Button_ViewBids");
  EXPECT_EQ(game.server.Calls("get-bids-by-item"), 1);
  ASSERT_TRUE(game.IsShown("BidHistoryPopup"));
  // One row for the start of the auction and one for the single bid, oldest first.
  const auto rows = game.FindAll("BidHistoryPopup/HistoryRow/Text_Description");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->Get<Label>()->Text(), "Veteran started auction");
  EXPECT_EQ(game.TextOf("BidHistoryPopup/HistoryRow/Text_Price"), FormatCount(base));
  EXPECT_EQ(rows[1]->Get<Label>()->Text(), "Wren<br>Ash placed a bid");
  // A single line shows that the "<br>" in the name was drawn as text and did not break the line.
  EXPECT_EQ(rows[1]->Get<Label>()->Lines().LineCount(), 1);
  game.Screenshot("market-bid-history");
  PressAndSettle("BidHistoryPopup/Button_Close");

  // Now 27 hours after listing. With a bid on it the auction ends as "Sold", and its bids can
  // still be viewed.
  TestClock().Advance(25 * HOUR_SECONDS);
  PressAndSettle("Tab_Listing");
  EXPECT_EQ(RowOf(coreId)->statusText->Text(), "Sold");
  EXPECT_TRUE(CanPress(coreId, "Button_ViewBids"));
  game.Screenshot("market-listings");
  const int gems = ZiboSessionHelper::GetAccountWallet()->gemAmount;
  // Read before collecting, because the row and its listing are gone afterwards.
  const int earned = RowOf(coreId)->Listing()->latestBid->price;
  PressIn(coreId, "Button_Collect");
  EXPECT_EQ(game.server.Calls("collect-item-sales"), 1);
  // The whole of the winning bid is paid out; nothing is held back.
  EXPECT_EQ(ZiboSessionHelper::GetAccountWallet()->gemAmount, gems + earned);
  const auto sold = ZiboSessionHelper::GetAccountItemById(coreId);
  // The cache may either drop a stack that was sold out or keep it with a quantity of zero; both
  // count as sold.
  EXPECT_TRUE(!sold || sold->quantity == 0);
  PressAndSettle("ObtainedPopup/Button_Ok");
  EXPECT_EQ(RowOf(coreId), nullptr);
}

// The question names an item and a price; "yes" lists those, though the hub rebuilt the screen in between.
TEST_F(MarketplaceSell, YesListsTheItemAndPriceThatItWasAskedAbout) {
  Open();
  const std::string coreId = ChooseBareCore();
  // Moves the price off its starting value. If the rebuild below put the first price back and
  // "yes" read the screen, the request would carry base and not base + 100.
  PressAndSettle("Price/Button_Plus");
  const int asked = Screen().SelectedPrice();
  PressAndSettle("Button_List");
  EXPECT_TRUE(game.ShowsText(Format("List item for {0} Rainbow Gems?", asked)));
  Screen().InitializeMarketplaceSell();
  PressAndSettle("Button_Yes");
  ASSERT_EQ(game.server.Calls("list-item"), 1);
  EXPECT_EQ(game.server.LastData("list-item")["accountItemId"].AsText(), coreId);
  EXPECT_EQ(game.server.LastData("list-item")["price"].AsInt(), asked);
}

TEST_F(MarketplaceSell, AnExpiredListingIsRelistedAndLaterTakenBack) {
  Open();
  PressAndSettle("Tab_Listing");
  std::string itemId;
  for (const auto& listing : Screen().CachedListings().value()) {
    // Ended without a bid is what the row calls "Expired"; with a bid it would be "Sold". The loop
    // runs on, so the last match is the one used.
    if (!MarketRules::HasBids(*listing) && MarketRules::HasEnded(*listing, DateUtil::GetCurrentUnixTimestamp())) {
      itemId = listing->AccountItem->id;
    }
  }
  ASSERT_FALSE(itemId.empty()) << "the world lists nothing that has expired";
  EXPECT_EQ(RowOf(itemId)->statusText->Text(), "Expired");
  EXPECT_FALSE(RowOf(itemId)->viewBidsButton->IsActiveSelf());
  EXPECT_TRUE(CanPress(itemId, "Button_Collect"));
  game.Screenshot("market-listings-expired");

  PressIn(itemId, "Button_Relist");
  EXPECT_TRUE(game.ShowsText("Relist item for sale?"));
  // Relisting names the listing, not the item, so the listing's id is noted before the cells are
  // bound again.
  const std::string asked = RowOf(itemId)->Listing()->id;
  Screen().InitializeListing(false);  // Its cell is bound anew while the question waits.
  game.Settle();
  PressAndSettle("Button_Yes");
  EXPECT_EQ(game.server.Calls("relist-item"), 1);
  EXPECT_EQ(game.server.LastData("relist-item")["marketplaceItemId"].AsText(), asked);
  EXPECT_TRUE(game.ShowsText("LISTED"));
  PressAndSettle("ObtainedPopup/Button_Ok");
  // The relisted row runs again: its timer is back and there is nothing to collect until it ends
  // once more.
  EXPECT_TRUE(RowOf(itemId)->timerRoot->IsActiveSelf());
  EXPECT_FALSE(CanPress(itemId, "Button_Collect"));

  TestClock().Advance(25 * HOUR_SECONDS);  // Rivals pass over its price.
  PressAndSettle("Tab_Listing");
  EXPECT_EQ(RowOf(itemId)->statusText->Text(), "Expired");
  game.server.Disconnect("get-account-items");  // The whole account is reloaded in their place.
  // Counted just before collecting, so the later "+ 1" stands for the one full load that the
  // collection causes.
  const int fullLoads = game.server.Calls("get-account-full");
  // An item on sale still counts in the held quantity. Taking it back clears the sale mark and
  // must not add a piece.
  const int held = ZiboSessionHelper::GetAccountItemById(itemId)->quantity;
  PressIn(itemId, "Button_Collect");
  EXPECT_EQ(game.server.Calls("collect-item-return"), 1);
  // The load of the items has to fail before the full account is fetched, so the popup is waited
  // for.
  game.RunUntilShown("ObtainedPopup");
  game.Settle();
  EXPECT_EQ(game.server.Calls("get-account-full"), fullLoads + 1);
  // The popup shows the item that came back.
  EXPECT_EQ(game.FindAll("ObtainedPopup/Reward").size(), 1U);
  game.Screenshot("market-listing-taken-back");
  game.server.Heal();
  PressAndSettle("ObtainedPopup/Button_Ok");
  EXPECT_EQ(RowOf(itemId), nullptr);
  EXPECT_FALSE(ZiboSessionHelper::GetAccountItemById(itemId)->IsOnSale());
  EXPECT_EQ(ZiboSessionHelper::GetAccountItemById(itemId)->quantity, held);
}

// A relisting or a collection whose answer is lost is not sent again, and the screen learns from the server what it
// did.
TEST_F(MarketplaceSell, ARelistingOrCollectionWhoseReplyIsLostShowsWhatTheServerMade) {
  Open();
  PressAndSettle("Tab_Listing");
  std::string itemId;
  for (const auto& listing : Screen().CachedListings().value()) {
    if (!MarketRules::HasBids(*listing) && MarketRules::HasEnded(*listing, DateUtil::GetCurrentUnixTimestamp())) {
      itemId = listing->AccountItem->id;
    }
  }
  ASSERT_FALSE(itemId.empty()) << "the world lists nothing that has expired";
  // The server carries out the relisting but its answer never arrives. The screen must find out by
  // loading what the server now holds.
  game.server.DropReply("relist-item", 1);
  PressIn(itemId, "Button_Relist");
  PressAndSettle("Button_Yes");
  // Running on leaves room for a second request to go out, which the count of one below would
  // expose.
  game.Advance(5);
  EXPECT_FALSE(game.IsShown("ErrorPanel"));
  EXPECT_TRUE(game.ShowsText("LISTED"));
  PressAndSettle("ObtainedPopup/Button_Ok");
  EXPECT_EQ(game.server.Calls("relist-item"), 1);
  EXPECT_TRUE(RowOf(itemId)->timerRoot->IsActiveSelf());

  TestClock().Advance(25 * HOUR_SECONDS);
  PressAndSettle("Tab_Listing");
  ASSERT_EQ(RowOf(itemId)->statusText->Text(), "Expired");
  // The same loss, now for the return of the item: the popup must still open, without an error,
  // after a single request.
  game.server.DropReply("collect-item-return", 1);
  PressIn(itemId, "Button_Collect");
  game.Advance(5);
  EXPECT_FALSE(game.IsShown("ErrorPanel"));
  game.Screenshot("market-collect-lost-reply");
  PressAndSettle("ObtainedPopup/Button_Ok");  // The item is back.
  EXPECT_EQ(game.server.Calls("collect-item-return"), 1);
  EXPECT_FALSE(ZiboSessionHelper::GetAccountItemById(itemId)->IsOnSale());
  PressAndSettle("Tab_Listing");
  EXPECT_EQ(RowOf(itemId), nullptr);
}

// Whatever becomes of the reply, the cache ends as the server has it, and nothing listed is worn. A refusal leaves
// the screen as it was; after a lost reply only the whole account can say what is on sale.
TEST_F(MarketplaceSell, ListingUnderRefusedLostOrSlowRepliesLeavesTheCacheAsTheServerHasIt) {
  struct Fault {
    const char* name;
    // Arms the fault right before listing, so that choosing the core is not touched by it.
    std::function<void(TestServer&)> strike;
    // Whether the server ends with the item on sale; the client's cache must agree.
    bool listed;
    // Whether the client is expected to load the full account again to learn the outcome.
    bool accountReloaded;
  };
  // In the last row the listing is answered but one load of the items breaks off. One such break
  // must not lead to a full reload, unlike the lasting disconnection in the relisting test.
  const Fault faults[] = {
      {"refused", [](TestServer& server) { server.Refuse("list-item", "No market today.", "1", 1); }, false, false},
      {"lost", [](TestServer& server) { server.DropReply("list-item", 1); }, true, true},
      {"reload lost", [](TestServer& server) { server.Disconnect("get-account-items", 1); }, true, false},
  };
  Open();
  // The rows share one session. A core listed in one round is passed over by ChooseBareCore in the
  // next.
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.name);
    PressAndSettle("Tab_Sell");
    const std::string coreId = ChooseBareCore();
    ASSERT_FALSE(coreId.empty());
    // Call counts add up over the rounds, so each round compares against its own start.
    const int listings = game.server.Calls("list-item");
    const int fullLoads = game.server.Calls("get-account-full");
    fault.strike(game.server);
    PressAndSettle("Button_List");
    PressAndSettle("Button_Yes");
    game.Advance(5);
    EXPECT_EQ(game.server.Calls("list-item"), listings + 1);
    if (!fault.listed) {
      EXPECT_TRUE(game.ShowsText("No market today."));
      EXPECT_TRUE(Screen().detailsPanel->IsActiveSelf());
      EXPECT_EQ(game.TextOf("Button_List"), "LIST");
    }
    // Which popup is up depends on the fault, so both are tried and a missing one is no failure.
    game.TryPress("ObtainedPopup/Button_Ok");
    game.TryPress("ErrorPanel/Button_Ok");
    game.Settle();
    EXPECT_EQ(game.server.Calls("get-account-full") > fullLoads, fault.accountReloaded);
    // This is the server's own record. The cache is checked separately below, so a mistake on
    // either side shows.
    const AccountItemObj& held = *FindById(game.server.Account("veteran").accountItems, coreId);
    EXPECT_EQ(held.quantityOnSale > 0, fault.listed);
    EXPECT_EQ(ZiboSessionHelper::GetAccountItemById(coreId)->IsOnSale(), fault.listed);
    EXPECT_FALSE(ZiboSessionHelper::IsPrimalCoreBeingUsed(coreId));
    // Clears what is left of the fault before the next round starts.
    game.server.Heal();
  }
}

// A listing whose answer was lost is not sent again: with one more held than was asked for, a second would put that
// one up too.
TEST_F(MarketplaceSell, AListingWhoseReplyIsLostIsListedOnce) {
  Open();
  const std::string coreId = ChooseBareCore();
  ASSERT_FALSE(coreId.empty());
  PressAndSettle("Button_List");
  AccountItemObj& held = *FindById(game.server.Account("veteran").accountItems, coreId);
  // Done after the question is open and straight in the server's record. With a spare piece, a
  // repeated request could raise quantityOnSale to 2; without one, the repeat might leave no trace
  // there.
  ++held.quantity;
  game.server.DropReply("list-item");
  PressAndSettle("Button_Yes");
  game.Advance(10);
  game.TryPress("ErrorPanel/Button_Ok");
  game.Settle();
  EXPECT_EQ(game.server.Calls("list-item"), 1);
  EXPECT_EQ(held.quantityOnSale, 1);
  // The lost reply must not leave a request marked as under way in the lobby.
  EXPECT_FALSE(Engine::Find<ZiboLobbyController>()->HasPendingInlineRequests());
}

TEST_F(MarketplaceSell, ASecondPressWhileListingIsRefused) {
  Open();
  ChooseBareCore();
  // Held from before the first press, so the listing request is still unanswered when the second
  // presses come.
  game.server.HoldReplies();
  PressAndSettle("Button_List");
  PressAndSettle("Button_Yes");
  // TryPress accepts that a button is hidden or blocked; what counts is that no second request
  // reaches the server.
  game.TryPress("Button_List");
  game.TryPress("Button_Yes");
  game.server.Release();
  game.Advance(2);
  EXPECT_EQ(game.server.Calls("list-item"), 1);
}

TEST_F(MarketplaceSell, EachKindShowsItsOwnDetails) {
  struct Case {
    const char* type;
    const char* shownGroup;  // Empty for a kind that shows none.
    bool priced;
  };
  const Case cases[] = {
      {"PrimalCore", "Details/StatGroup", true},
      {"MetaCrystal", "Details/MetaGroup", true},
      {"ManaCore", "Details/ManaStats", true},
      {"MorphScroll", "Details/SkillRoot", true},
      {"SummonStone", "", false},
  };
  Open();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.type);
    Ref<AccountItemObj> chosen;
    for (const auto& item : Screen().DisplayedItems()) {
      // Takes the last item of the kind that is not on sale. It may still be worn or graded, which
      // the price check below allows for.
      if (item && !item->IsOnSale() && item->ItemBase && item->ItemBase->type == test.type) chosen = item;
    }
    ASSERT_TRUE(chosen);
    Screen().SelectItem(chosen);
    game.Settle();
    EXPECT_EQ(game.IsShown("MarketplaceSellPanel/" + std::string(test.shownGroup)), *test.shownGroup != 0);
    // A kind that can be priced shows the price buttons only while the item can be listed. A worn
    // or graded piece has neither the "LIST" label nor the plus button.
    EXPECT_EQ(game.IsShown("Price/Button_Plus"), test.priced && game.TextOf("Button_List") == "LIST");
    if (!test.priced) {
      // A kind that is not sold here offers neither way forward, whatever state the item is in.
      EXPECT_FALSE(game.IsShown("Button_List") || game.IsShown("Button_Unequip"));
    }
    game.Screenshot(std::string("market-sell-") + test.type);
  }
}

// The first row that applies decides: the limit before the sale, a team before the grade, and each core's grade as
// its kind reads it.
TEST_F(MarketplaceSell, TheButtonSaysWhyAnItemCannotBeListedYet) {
  devserver::Account& account = game.server.Account("veteran");
  // Finds a stack in the server's records, as nobody has signed in yet. It returns a reference, so
  // the grades set below change the record that sign-in will load.
  const auto pieceOf = [&](std::string_view type, bool worn) -> AccountItemObj& {
    for (const auto& stack : account.accountItems) {
      const auto kind = FindById(game.server.Realm().world.items, stack->accountItemItemBaseId);
      if (kind && kind->type == type && stack->quantityOnSale == 0 && devserver::IsWorn(account, stack->id) == worn &&
          !stack->ItemMetadatas.OrEmpty().GetMetadataByName("Marked")) {
        // The mark keeps the next call from returning the same stack, so three calls for a bare
        // primal core give three different cores.
        devserver::SetMetadata(*stack, "Marked", "", 0);
        return *stack;
      }
    }
    throw std::runtime_error("the veteran has no such piece");
  };
  struct Case {
    std::string itemId;
    const char* label;  // Empty where the unequip button stands instead.
  };
  AccountItemObj& wornCore = pieceOf("PrimalCore", true);
  // Worn and graded at once: the unequip button must win over "NEEDS RESET", which proves that the
  // team is checked first.
  devserver::SetMetadata(wornCore, "Grade", "3", 3);
  AccountItemObj& gradedCore = pieceOf("PrimalCore", false);
  devserver::SetMetadata(gradedCore, "Grade", "3", 3);
  AccountItemObj& coreByValue = pieceOf("PrimalCore", false);
  // Value "2" with factor 0 sets the two readings against each other. A primal core counts as bare
  // here, while the mana core given the same pair below needs a reset.
  devserver::SetMetadata(coreByValue, "Grade", "2", 0);
  AccountItemObj& slightCore = pieceOf("PrimalCore", false);
  devserver::SetMetadata(slightCore, "Grade", "0", 0.4f);
  AccountItemObj& manaByValue = pieceOf("ManaCore", false);
  devserver::SetMetadata(manaByValue, "Grade", "2", 0);
  AccountItemObj& bareMana = pieceOf("ManaCore", false);
  devserver::SetMetadata(bareMana, "Grade", "0", 0);
  const Case cases[] = {
      {wornCore.id, ""},
      {gradedCore.id, "NEEDS RESET"},
      {coreByValue.id, "LIST"},         // A primal core goes by the factor alone...
      {slightCore.id, "NEEDS RESET"},   // ...unrounded...
      {manaByValue.id, "NEEDS RESET"},  // ...a mana core by the value too.
      {bareMana.id, "LIST"},
  };
  Open();
  const auto select = [&](const std::string& itemId) {
    Screen().SelectItem(ZiboSessionHelper::GetAccountItemById(itemId));
    game.Settle();
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.itemId);
    select(test.itemId);
    EXPECT_EQ(game.IsShown("Button_Unequip"), *test.label == 0);
    if (*test.label != 0) {
      EXPECT_EQ(game.TextOf("Button_List"), test.label);
    }
    EXPECT_EQ(game.IsShown("Price/Button_Plus"), std::string_view(test.label) == "LIST");
  }
  select(coreByValue.id);
  EXPECT_EQ(game.TextOf("Text_Quantity"), "");  // The details, too, read a primal core's grade by its factor.

  const std::string onSale = ZiboSessionHelper::GetOnSaleItemList().front()->id;
  select(onSale);
  EXPECT_EQ(game.TextOf("Button_List"), "ON SALE");
  // Two stacks on sale against a limit of two. The same item read "ON SALE" a moment ago, so the
  // new label shows that the limit is checked first.
  ZiboSessionHelper::GetAccountWallet()->listLimit = 2;  // Both on-sale stacks use it up.
  Screen().InitializeMarketplaceSell();
  // Selected again after the screen is set up anew, so that the button is worked out with the new
  // limit.
  select(onSale);
  EXPECT_EQ(game.TextOf("Button_List"), "MAXED LISTING");
  // A limit of zero means that listing is not open to the account at all, which reads differently
  // from a limit that is used up.
  ZiboSessionHelper::GetAccountWallet()->listLimit = 0;
  Screen().InitializeMarketplaceSell();
  EXPECT_EQ(game.TextOf("Text_ListingLimit"), "N/A");
  // This core could be listed earlier in the test, so only the limit can account for the new
  // label.
  select(bareMana.id);
  EXPECT_EQ(game.TextOf("Button_List"), "NO LISTING");
  EXPECT_FALSE(game.CanPress("Button_List"));
}

// The world's two listings come back harmed: the running one without its item, which is left out, and the expired one
// with a status that never ends.
TEST_F(MarketplaceSell, AListingWithoutItsItemIsLeftOutAndOneOfAnotherStatusNeverEnds) {
  // Set before the screen opens, so that the very first load already brings the harmed listings.
  game.server.Rewrite("get-items-by-account", [](Json& reply) {
    std::vector<Json>& listings = reply.Find("data")->Items();
    // Inside the lambda a failed assertion leaves only the lambda, not the test; it guards the two
    // indexes below.
    ASSERT_EQ(listings.size(), 2u);
    listings[0].Remove("AccountItem");
    listings[1].Set("status", 2);
  });
  Open();
  PressAndSettle("Tab_Listing");
  // Searches active cells only, so that cells which are switched off do not count as rows.
  const auto rows =
      Screen().listingScroll->Content().FindAllInChildren<MarketplaceListingItemNodeController>(Search::ActiveOnly);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(CountLogged("Left out 1 of 2 listings"), 1);
  const auto& endless = *rows[0];
  ASSERT_TRUE(endless.Listing());
  EXPECT_TRUE(endless.timerRoot->IsActiveSelf());
  // Its end has passed, so the timer stands at zero, yet the row is not treated as ended: no
  // relisting, no collecting.
  EXPECT_EQ(endless.timerText->Text(), DateUtil::GetDurationShort(TimeSpan{0}));
  EXPECT_FALSE(endless.relistButton->IsActiveSelf());
  const std::string itemId = endless.Listing()->AccountItem->id;
  EXPECT_FALSE(CanPress(itemId, "Button_Collect"));
  EXPECT_FALSE(CanPress(itemId, "Button_ViewBids"));
}

// The player's listings loading again say so over the rows from before, whose buttons wait for the list that comes,
// from the first frame on. A quiet reload that trickles in ends within its time and says that no answer came.
TEST_F(MarketplaceSell, ListingsThatLoadAgainLookBusyOfferNothingAndSayHowTheyEnded) {
  Open();
  PressAndSettle("Tab_Listing");
  std::string itemId;
  for (const auto& listing : Screen().CachedListings().value()) {
    // An ended listing will do here with or without bids, which is why the check below adds up
    // both collect requests.
    if (MarketRules::HasEnded(*listing, DateUtil::GetCurrentUnixTimestamp())) itemId = listing->AccountItem->id;
  }
  ASSERT_FALSE(itemId.empty()) << "the world lists nothing that has ended";
  ASSERT_TRUE(CanPress(itemId, "Button_Collect"));

  game.server.HoldReplies();
  // Pressed without settling, then stepped once, so that the collect button is tried while the
  // list is loading.
  game.Press("Tab_Listing");
  game.Step();
  game.Press(ButtonOf(itemId, "Button_Collect"));
  game.Advance(2);
  EXPECT_TRUE(game.ShowsText("Still loading..."));
  EXPECT_FALSE(CanPress(itemId, "Button_Collect"));
  game.Screenshot("market-listings-reloading", {1280, 720});
  game.Screenshot("market-listings-reloading-small", {1024, 768});
  game.server.Release();
  game.Settle();
  // The press made during loading must be dropped, not kept and sent once the list arrives.
  EXPECT_EQ(game.server.Calls("collect-item-return") + game.server.Calls("collect-item-sales"), 0);
  EXPECT_FALSE(game.ShowsText("Still loading..."));
  EXPECT_TRUE(CanPress(itemId, "Button_Collect"));

  // The longest a request can take when every try times out. Pauses fall between tries, so there
  // is one fewer of them: three tries would have two pauses.
  constexpr float EVERY_TRY = MAX_RETRY * API_REQUEST_TIMEOUT_SECONDS + (MAX_RETRY - 1) * API_RETRY_DELAY_SECONDS;
  game.server.Trickle("get-items-by-account");
  Screen().InitializeListing(false);  // quietly, as the lobby refreshes it
  // One second beyond that limit leaves room for the error to appear.
  EXPECT_TRUE(game.RunUntilShown("ErrorPanel", EVERY_TRY + 1));
  EXPECT_FALSE(game.ShowsText("Still syncing..."));
  game.server.Heal();
  PressAndSettle("ErrorPanel/Button_Ok");
  // After a failed reload the earlier rows stay and can be used again.
  EXPECT_TRUE(CanPress(itemId, "Button_Collect"));
}

// Bids that come after the player has left the screen do not call the player back to them.
TEST_F(MarketplaceSell, BidsThatComeAfterThePlayerHasLeftOpenNothing) {
  Open();
  TestClock().Advance(25 * HOUR_SECONDS);
  PressAndSettle("Tab_Listing");
  game.server.Delay("get-bids-by-item", 3);
  // Not settled, so that the screen is closed while the bids are still on their way.
  game.Press("MyListing/Button_ViewBids");
  PressAndSettle("MarketplaceSellPanel/Button_Close");
  // Runs past the delay of 3, so the reply has come by the time the popup is looked for. The call
  // count shows that the bids really were asked for.
  game.Advance(4);
  EXPECT_EQ(game.server.Calls("get-bids-by-item"), 1);
  EXPECT_FALSE(game.IsShown("BidHistoryPopup"));
}

// Takes the first worn core through the unequip question and checks that one request frees it.
TEST_F(MarketplaceSell, AWornCoreMustFirstBeTakenOutOfTheTeams) {
  Open();
  const auto items = Screen().DisplayedItems();  // The grid is rebuilt once the core is out.
  for (const auto& item : items) {
    if (!item || !ZiboSessionHelper::IsPrimalCoreBeingUsed(item->id)) continue;
    Screen().SelectItem(item);
    game.Settle();
    EXPECT_TRUE(game.IsShown("Button_Unequip"));
    EXPECT_FALSE(game.IsShown("Button_List"));
    game.Screenshot("market-sell-worn");
    PressAndSettle("Button_Unequip");
    PressAndSettle("Button_Yes");
    EXPECT_EQ(game.server.Calls("remove-equip"), 1);
    EXPECT_FALSE(ZiboSessionHelper::IsPrimalCoreBeingUsed(item->id));
    EXPECT_TRUE(game.ShowsText("REMOVED FROM TEAMS"));
    // One worn core is enough. The failure below is reached only if none was found, so the test
    // cannot pass without checking anything.
    return;
  }
  FAIL() << "no core is worn";
}

}  // namespace
}  // namespace wendle
