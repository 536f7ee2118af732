/*
 * Plays the inventory screen as a player would, signing in to a test server, pressing nodes by
 * their paths and letting the game settle. What a press did is then read in up to three places:
 * the text and panels shown, the session's cached account in ZiboSessionHelper, and the requests
 * and stacks that the server recorded. A test that depends on a special state changes the server's
 * account before signing in, or both copies afterwards, because the session works on its own copy.
 * Replies can be held, dropped, refused or rewritten before the press that causes them, which is
 * how the waiting and failing paths are reached.
 */
#include <string>

#include "base/format.h"
#include "base/json.h"
#include "base/text.h"
#include "data/catalogue/zibo_database_helper.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/forge/primal/primal_forge_controller.h"
#include "screens/market/inventory/inventory_controller.h"
#include "session/zibo_session_helper.h"
#include "support/game/game_test.h"
#include "support/game/grid_lines.h"
#include "support/game/guidance_press.h"
#include "widgets/grid/virtualized_grid_view.h"
#include "widgets/items/item_cell.h"
#include "widgets/items/item_grid_list.h"
#include "widgets/items/item_rewards.h"

namespace wendle {
namespace {

// Of the veteran's rank-4 cores at +0: one that a test puts into a saved team that is not being edited, one listed on
// the market, and one that is neither.
constexpr auto WORN_ELSEWHERE = "veteran-piece-46";
constexpr auto ON_SALE = "veteran-piece-83";
constexpr auto SPARE = "veteran-piece-49";
// A Leech Core III, worn, enchanted and at its top grade.
constexpr auto WORN_ENCHANTED = "veteran-piece-34";

// Screen() and IsWaiting() dereference what Engine::Find returns, so they are for use after the
// sign-in has brought up the lobby. The choosing helpers look only through the items of the open
// tab, so the right tab has to be pressed first.
class Inventory : public GameTest {
 protected:
  void Open(std::string_view username = "veteran") {
    game.SignIn(username);
    PressAndSettle("Button_Inventory");
  }

  // Settling also comes to an end while the server holds its replies. Tests rely on that to look
  // at a waiting text such as "Opening..." after this call.
  void PressAndSettle(std::string_view path) {
    game.Press(path);
    game.Settle();
  }

  static InventoryController& Screen() { return *Engine::Find<InventoryController>(); }
  static bool IsWaiting() { return Engine::Find<ZiboLobbyController>()->HasPendingInlineRequests(); }

  // Through a real press on the cell, scrolled into view.
  void ChooseId(const std::string& id) {
    // The position in the displayed items is also the cell's index in the grid, which is what
    // ScrollToCell needs. A failed assertion here ends this helper and marks the test as failed,
    // but the calling test runs on.
    const auto& items = Screen().DisplayedItems();
    const auto found = std::find_if(items.begin(), items.end(), [&id](const auto& item) { return item->id == id; });
    ASSERT_NE(found, items.end()) << id;
    Node* cell = ScrollToCell(*Screen().grid, static_cast<int>(found - items.begin()));
    ASSERT_NE(cell, nullptr);
    game.Step();
    game.Press(*cell);
    game.Settle();
  }

  // Presses the first shown stack of that item type.
  void Choose(std::string_view type) {
    const auto& items = Screen().DisplayedItems();
    for (std::size_t index = 0; index < items.size(); ++index) {
      const auto kind = ZiboDatabaseHelper::GetItemBaseById(items[index]->accountItemItemBaseId);
      // An item whose id has no catalogue record is passed over. The loop returns with the first
      // match, so it does not go on reading a list that the press may have changed.
      if (kind && kind->type == type) return ChooseId(items[index]->id);
    }
    FAIL() << "no " << type << " shown";
  }
};

// The loop over the first tab shown and the one over the primal cores would pass on an empty list.
// The mana cores are therefore asserted to be there first, and the later Choose("PrimalCore")
// fails if that tab has none.
TEST_F(Inventory, TabsListTheirCategoryAndLeaveCrystalsOut) {
  Open();
  for (const auto& item : Screen().DisplayedItems()) {
    EXPECT_NE(ZiboDatabaseHelper::GetItemBaseById(item->accountItemItemBaseId)->category, "MetaCrystal");
  }
  game.Screenshot("inventory");
  PressAndSettle("Tab_ManaCore");
  ASSERT_FALSE(Screen().DisplayedItems().empty());
  for (const auto& item : Screen().DisplayedItems()) {
    EXPECT_EQ(ZiboDatabaseHelper::GetItemBaseById(item->accountItemItemBaseId)->type, "ManaCore");
  }
  PressAndSettle("Tab_PrimalCore");
  for (const auto& item : Screen().DisplayedItems()) {
    EXPECT_EQ(ZiboDatabaseHelper::GetItemBaseById(item->accountItemItemBaseId)->type, "PrimalCore");
  }
  // Each tab with its first item chosen.
  for (const std::string& category : ZiboDatabaseHelper::GetItemCategoryList()) {
    PressAndSettle("Tab_" + category);
    // Selecting directly, without a press, is enough for a screenshot. A category without items is
    // still pictured, with nothing newly chosen.
    if (!Screen().DisplayedItems().empty()) Screen().SelectItem(Screen().DisplayedItems().front());
    game.Settle();
    game.Screenshot("inventory-tab-" + category);
  }
  PressAndSettle("Tab_Material");
  ChooseId("veteran-flawless-transfusion-crystal");
  game.Screenshot("inventory-long-name");
  PressAndSettle("Tab_PrimalCore");
  Choose("PrimalCore");
  EXPECT_TRUE(game.IsShown("Button_Forge"));
  game.Screenshot("inventory-core");
  game.Screenshot("inventory-core-small", {1280, 720});
  game.Screenshot("inventory-core-tall", {1024, 768});
}

TEST_F(Inventory, ACoresNameKeepsItsGradeOnItsLine) {
  Open();
  PressAndSettle("Tab_PrimalCore");
  ChooseId("veteran-piece-56");
  // The name is asserted before its lines are counted, since a line count would mean nothing for
  // another core's name.
  ASSERT_EQ(game.TextOf("InventoryPanel/Text_Name"), KeepShortLastWord("Hammer Core I"));
  game.AtEverySize("inventory-core-name",
                   [&](PixelSize) { EXPECT_EQ(game.Find<Label>("InventoryPanel/Text_Name").Lines().LineCount(), 1); });
}

TEST_F(Inventory, OpeningChestsBooksTheCountThatWasSent) {
  Open();
  PressAndSettle("Tab_Chest");
  Choose("PrimalChest");
  const AccountItemObj& chests = *ZiboSessionHelper::GetAccountItemByType(ItemBaseType::PrimalChest);
  // The counts are copied as numbers before the opening, because the session's records change with
  // it and could not serve as the old values afterwards.
  const int held = chests.quantity;
  const int opened = ZiboSessionHelper::GetAccountStat()->primalChestOpened;
  // One press opens at most 500 chests, so a larger stack still reads "Open 500".
  EXPECT_EQ(game.TextOf("Button_OpenAll"), "Open 500");
  for (const char* hidden : {"Button_Use", "Button_Upgrade", "Button_Salvage", "Button_SalvageAll", "Button_Unequip"})
    EXPECT_FALSE(game.IsShown(hidden)) << hidden;
  game.Screenshot("inventory-chest");

  // With the reply held, the request stays under way long enough to see the waiting text and to
  // try a second press.
  game.server.HoldReplies();
  PressAndSettle("Button_OpenAll");
  EXPECT_TRUE(game.ShowsText("Opening..."));
  game.Screenshot("inventory-opening");
  game.TryPress("Button_Open");  // Refused under the same key.
  game.server.Release();
  game.Settle();
  EXPECT_EQ(game.server.Calls("use-item"), 1);
  EXPECT_TRUE(game.IsShown("ObtainedPopup"));
  // The session's stack, the server's stack and the count of chests opened must all move by the
  // same 500. A difference between the first two would mean that the client booked something other
  // than what was sent.
  EXPECT_EQ(ZiboSessionHelper::GetAccountItemByType(ItemBaseType::PrimalChest)->quantity, held - 500);
  EXPECT_EQ(game.server.Stack("veteran", "PrimalChest").quantity, held - 500);
  EXPECT_EQ(ZiboSessionHelper::GetAccountStat()->primalChestOpened, opened + 500);
  game.Screenshot("inventory-opened");
}

// A chest opened leaves the stack chosen, with its count and buttons drawn anew: the next press opens the next ones.
TEST_F(Inventory, TheStackOpenedStaysChosenForTheNextPress) {
  Open();
  PressAndSettle("Tab_Chest");
  Choose("PrimalChest");
  const int held = game.server.Stack("veteran", "PrimalChest").quantity;
  // The test opens 1 and then 500, and one chest must remain for the stack to stay chosen. With
  // 502 held, 501 are left after the first press and 1 after the second, and the button then reads
  // "Open 1".
  ASSERT_GT(held, 501);
  PressAndSettle("Button_Open");
  PressAndSettle("ObtainedPopup/Button_Ok");
  ASSERT_TRUE(game.IsShown("Button_OpenAll"));
  EXPECT_EQ(game.TextOf("InventoryPanel/Text_Quantity"), FormatNumber(held - 1));
  PressAndSettle("Button_OpenAll");
  EXPECT_EQ(game.server.Calls("use-item"), 2);
  EXPECT_EQ(game.server.Stack("veteran", "PrimalChest").quantity, held - 501);
  PressAndSettle("ObtainedPopup/Button_Ok");
  EXPECT_EQ(game.TextOf("InventoryPanel/Text_Quantity"), FormatNumber(held - 501));
  EXPECT_EQ(game.TextOf("Button_OpenAll"), Format("Open {0}", std::min(held - 501, 500)));
  game.Screenshot("inventory-chest-opened-still-chosen");
}

// The chests were opened, but the answer never came: they are not opened a second time, and the reloaded account
// shows what they held.
TEST_F(Inventory, ChestsWhoseReplyIsLostAreOpenedOnce) {
  Open();
  PressAndSettle("Tab_Chest");
  Choose("PrimalChest");
  const int held = game.server.Stack("veteran", "PrimalChest").quantity;
  // The server carries the request out and only its answer is lost, so its stack falls by 500 even
  // though the client hears nothing.
  game.server.DropReply("use-item");
  PressAndSettle("Button_OpenAll");
  // Game time has to pass for the wait for the answer to end and the account to be loaded again.
  // The single call counted below shows that the request was not repeated in that time.
  game.Advance(10);
  EXPECT_EQ(game.server.Calls("use-item"), 1);
  EXPECT_EQ(game.server.Stack("veteran", "PrimalChest").quantity, held - 500);
  EXPECT_EQ(ZiboSessionHelper::GetAccountItemByType(ItemBaseType::PrimalChest)->quantity, held - 500);
  EXPECT_FALSE(game.IsShown("ErrorPanel"));
  EXPECT_TRUE(game.IsShown("ObtainedPopup"));
  EXPECT_FALSE(IsWaiting());
  game.Screenshot("inventory-opened-after-lost-reply");
}

TEST_F(Inventory, AnEnergyPackAtFullEnergyIsRefusedAndOtherwiseUsed) {
  Open();
  PressAndSettle("Tab_Consumable");
  Choose("EnergyPack");
  // The count is of energy already used, so 0 means full. The refusal comes from the client alone:
  // no request reaches the server.
  ZiboSessionHelper::GetAccountStat()->dailyEnergyCount = 0;
  PressAndSettle("Button_Use");
  EXPECT_TRUE(game.ShowsText("You have full energy"));
  EXPECT_EQ(game.server.Calls("use-item"), 0);
  PressAndSettle("ErrorPanel/Button_Ok");

  // Both copies are set, since the client decides from the session's count while the server works
  // from its own. With 4 used, the pack is allowed after a question, and the count ends at 0.
  ZiboSessionHelper::GetAccountStat()->dailyEnergyCount = 4;
  game.server.Account("veteran").AccountStat->dailyEnergyCount = 4;
  PressAndSettle("Button_Use");
  EXPECT_TRUE(game.ShowsText("Cannot go beyond Energy Cap."));
  game.Screenshot("inventory-energy-question");
  // The hub rebuilds the list under the question, which drops the selection: yes still uses the pack it asked about.
  const std::string pack = Screen().DisplayedItems().front()->id;
  Engine::Find<ZiboLobbyController>()->RefreshUi(LobbyUiScope::Items);
  game.Settle();
  PressAndSettle("Button_Yes");
  // Asserted rather than expected, because the next line reads the first request of the list.
  ASSERT_EQ(game.server.Calls("use-item"), 1);
  // The id compared was taken from the front of the list, while Choose pressed the first energy
  // pack. The two are the same as long as a pack stands first in this tab.
  EXPECT_EQ(game.server.Requests("use-item").front().Query("id"), pack);
  EXPECT_EQ(ZiboSessionHelper::GetAccountStat()->dailyEnergyCount, 0);
}

// Each of these opens its own forge over the inventory, and sends nothing.
TEST_F(Inventory, ItemsAreHandedToTheirForges) {
  // Only the sign-in is done here, as each round of the loop opens the inventory itself.
  game.SignIn("veteran");
  struct Case {
    std::string_view tab;
    std::string_view type;
    std::string_view button;
    std::string_view panel;
  };
  for (const Case& hand : {Case{"Tab_Material", "CresenceEssence", "Button_Use", "MetaForgePanel"},
                           Case{"Tab_Material", "ZxpBooster", "Button_Use", "LabResearchPanel"},
                           Case{"Tab_Material", "TransCrystal", "Button_Use", "TransfusionPanel"},
                           Case{"Tab_PrimalCore", "PrimalCore", "Button_Forge", "PrimalForgePanel"}}) {
    PressAndSettle("Button_Inventory");
    PressAndSettle(hand.tab);
    Choose(hand.type);
    PressAndSettle(hand.button);
    EXPECT_TRUE(game.IsShown(hand.panel)) << hand.type;
    // The primal forge must also receive the chosen core. Comparing with the front item works
    // because this tab lists nothing but primal cores, so Choose pressed the first one.
    if (hand.type == "PrimalCore") {
      const auto* primal = Engine::Find<PrimalForgeController>();
      ASSERT_TRUE(primal->Selected());
      EXPECT_EQ(primal->Selected()->accountItemObj->id, Screen().DisplayedItems().front()->id);
    }
    PressAndSettle(Format("{0}/Button_Close", hand.panel));
  }
  EXPECT_EQ(game.server.Calls("use-item"), 0);
}

TEST_F(Inventory, AnEquippedCoreIsTakenOutOfEveryTeam) {
  Open();
  PressAndSettle("Tab_PrimalCore");
  // The list is copied, references included, because choosing and removing a core can rebuild the
  // displayed items while the loop is still reading them.
  const std::vector<Ref<AccountItemObj>> cores = Screen().DisplayedItems();
  for (const Ref<AccountItemObj>& item : cores) {
    if (!ZiboSessionHelper::IsPrimalCoreBeingUsed(item->id)) continue;
    ChooseId(item->id);
    PressAndSettle("Button_Unequip");
    PressAndSettle("Button_Yes");
    EXPECT_EQ(game.server.Calls("remove-equip"), 1);
    EXPECT_FALSE(ZiboSessionHelper::IsPrimalCoreBeingUsed(item->id));
    EXPECT_TRUE(game.ShowsText("REMOVED FROM TEAMS"));
    // The popup shows what came out.
    EXPECT_TRUE(game.ShowsText(ZiboDatabaseHelper::GetItemBaseById(item->accountItemItemBaseId)->name));
    game.Screenshot("inventory-removed");
    // One worn core is enough. The loop is left after the first, so the failure below is reached
    // only when no core in the list is in use.
    return;
  }
  FAIL() << "no core is worn";
}

// Worn, enchanted and at its top grade: it lists its enchant after its effects, and can only come out of its teams.
TEST_F(Inventory, AWornCoreAtItsTopGradeShowsItsEnchantAndOnlyUnequip) {
  Open();
  PressAndSettle("Tab_PrimalCore");
  ChooseId(WORN_ENCHANTED);
  // Stat_1 is the last row shown, so the effects and the enchant together end there. A missing
  // enchant or a row too many would fail one of these two lines.
  EXPECT_TRUE(game.IsShown("Details/Stat_1"));
  EXPECT_FALSE(game.IsShown("Details/Stat_2"));
  EXPECT_TRUE(game.IsShown("Button_Unequip"));
  // The spare core, unworn and at +0, does show both of these buttons in the next test.
  for (const char* hidden : {"Button_Upgrade", "Button_Salvage"}) EXPECT_FALSE(game.IsShown(hidden)) << hidden;
  game.Screenshot("inventory-core-worn");
}

TEST_F(Inventory, ACoreIsUpgradedOnceThoughPressedTwiceAndTheItemsReloaded) {
  Open();
  PressAndSettle("Tab_PrimalCore");
  ChooseId(SPARE);
  // Neither worn nor on sale and still at +0, this core is offered each of the four actions, and
  // there is no team to take it out of.
  for (const char* shown : {"Button_Upgrade", "Button_Salvage", "Button_SalvageAll", "Button_Forge"})
    EXPECT_TRUE(game.IsShown(shown)) << shown;
  EXPECT_FALSE(game.IsShown("Button_Unequip"));
  game.Screenshot("inventory-core-actions");

  game.server.HoldReplies();
  PressAndSettle("Button_Upgrade");
  EXPECT_TRUE(game.ShowsText("Upgrading..."));
  // The second press falls while the first reply is still held, so it must not add a second
  // request to the count below.
  game.TryPress("Button_Upgrade");
  game.server.Release();
  game.Settle();
  EXPECT_EQ(game.server.Calls("upgrade-item"), 1);
  EXPECT_EQ(game.server.Calls("get-account-items"), 1);
  // The core goes from +0 to +1. OrEmpty puts an empty record in place of a missing core, so that
  // its loss shows as a failed comparison and not as a null dereference.
  EXPECT_EQ(ZiboSessionHelper::GetPrimalCoreById(SPARE).OrEmpty().grade, 1);
  EXPECT_TRUE(game.IsShown("ObtainedPopup"));
  EXPECT_FALSE(IsWaiting());
  game.Screenshot("inventory-upgraded");
}

// The grid stays where the player left it as the upgrade redraws it, and is not scrolled past its last core into the
// empty cells that pad it; the guidance, too, scrolls no further than the last stack.
TEST_F(Inventory, AnUpgradeNearTheEndOfTheListKeepsTheGridWhereItStood) {
  Open();
  PressAndSettle("Tab_PrimalCore");
  const auto& items = Screen().DisplayedItems();
  // Searching from the back finds the last core that is not on sale, even when listed ones stand
  // behind it.
  const auto last = std::find_if(items.rbegin(), items.rend(), [](const auto& item) { return !item->IsOnSale(); });
  ASSERT_NE(last, items.rend());
  // The id is kept as a copy because the upgrade redraws the list, after which the iterator may no
  // longer be used.
  const std::string id = (*last)->id;
  // Turns the reverse iterator into a forward index. Of 10 items with the last 2 on sale, the
  // iterator stands 8 before rend, which gives index 7.
  const auto index = static_cast<int>(items.rend() - last) - 1;
  ASSERT_NE(ScrollToCell(*Screen().grid, index, static_cast<int>(items.size()) - 1), nullptr);
  game.Step();
  // The cell is fetched again after the step and not kept from before, as a virtualized grid can
  // reuse its nodes for other items.
  game.Press(*ScrollToCell(*Screen().grid, index));
  game.Settle();
  // Read after the choosing press, so that any scrolling done by the choice itself is not counted
  // against the upgrade.
  const float scrolled = Screen().grid->Offset();
  // At offset 0 the test would prove nothing, since a grid thrown back to its top would look the
  // same.
  ASSERT_GT(scrolled, 0);

  PressAndSettle("Button_Upgrade");
  ASSERT_EQ(ZiboSessionHelper::GetPrimalCoreById(id).OrEmpty().grade, 1);
  EXPECT_EQ(Screen().grid->Offset(), scrolled);
  EXPECT_EQ(EmptyLinesInView(*Screen().grid, static_cast<int>(Screen().DisplayedItems().size())), 0);
  EXPECT_EQ(game.TextOf("InventoryPanel/Text_Quantity"), "+1") << "the core upgraded is no longer chosen";
  game.Screenshot("inventory-upgraded-at-the-end");

  // As the screen is made anew before it is shown again, after a change made elsewhere.
  Screen().Rebuild();
  EXPECT_EQ(EmptyLinesInView(*Screen().grid, static_cast<int>(Screen().DisplayedItems().size())), 0);
}

TEST_F(Inventory, SalvageAsksFirstAndSendsTheCoreThatWasShown) {
  Open();
  PressAndSettle("Tab_PrimalCore");
  ChooseId(SPARE);
  PressAndSettle("Button_Salvage");
  // The question names the core and what it gives back.
  const PrimalCoreObj& core = *ZiboSessionHelper::GetPrimalCoreById(SPARE);
  // The expected text is built from the session's record, which must be read now: the salvage
  // confirmed below takes the core out of the session.
  EXPECT_TRUE(
      game.ShowsText(Format("Salvaging {0} gives {1}{2}Primal Dust", KeepShortLastWord(core.primalCoreBase->name),
                            FormatCount(core.primalCoreBase->salvageDustQuantity), NO_BREAK_SPACE)));
  EXPECT_TRUE(game.ShowsText("ARE YOU SURE?"));
  EXPECT_EQ(game.server.Calls("salvage-item"), 0);
  game.Screenshot("inventory-salvage-question");
  PressAndSettle("ConfirmationPopup/Button_Yes");
  ASSERT_EQ(game.server.Calls("salvage-item"), 1);
  EXPECT_EQ(game.server.Requests("salvage-item").front().Query("id"), SPARE);
  EXPECT_FALSE(ZiboSessionHelper::GetPrimalCoreById(SPARE));
  EXPECT_TRUE(game.IsShown("ObtainedPopup"));
  EXPECT_FALSE(IsWaiting());
}

TEST_F(Inventory, SalvageAllLeavesOutCoresOfEverySavedTeamAndOnSale) {
  // The team is changed on the server before Open, so the sign-in loads it with the rest of the
  // account.
  devserver::Account& account = game.server.Account("veteran");
  Ref<TeamSetupObj> other;
  for (const auto& team : account.accountTeams) {
    // Takes a saved team other than the wallet's default one. If there are several, the last is
    // used.
    if (team && team->id != account.accountWalletDefaultTeamId) other = team;
  }
  ASSERT_TRUE(other);
  // The slots are separated by commas, and an empty one is written as null:
  // "veteran-piece-46,null,null" wears one core in the first slot.
  other->primalCoreIds = Format("{0},null,null", WORN_ELSEWHERE);
  Open();
  PressAndSettle("Tab_PrimalCore");
  // The choice sets the rank of the batch: the question below names the rank of this core.
  ChooseId(SPARE);
  const std::vector<std::string> batch = Screen().SalvageAllBatch();
  ASSERT_FALSE(batch.empty());
  for (const std::string& id : batch) {
    EXPECT_FALSE(ZiboSessionHelper::IsPrimalCoreBeingUsed(id)) << id;
    EXPECT_FALSE(ZiboSessionHelper::GetAccountItemById(id).OrEmpty().IsOnSale()) << id;
  }
  // These two are looked up by id as well, because the loop above trusts the session's own
  // helpers. If IsPrimalCoreBeingUsed overlooked the second team, the loop would still pass and
  // this would not.
  for (const char* spared : {WORN_ELSEWHERE, ON_SALE})
    EXPECT_EQ(std::find(batch.begin(), batch.end(), spared), batch.end()) << spared;
  EXPECT_EQ(game.TextOf("Button_SalvageAll"), Format("Salvage All ({0})", static_cast<int>(batch.size())));

  // The dust is added up before the button is pressed, because the cores are gone from the session
  // once the salvage is done.
  int dust = 0;
  for (const std::string& id : batch)
    dust += ZiboSessionHelper::GetPrimalCoreById(id)->primalCoreBase->salvageDustQuantity;
  PressAndSettle("Button_SalvageAll");
  EXPECT_TRUE(game.ShowsText(Format("Salvaging {0} {1} cores gives {2}{3}Primal Dust", static_cast<int>(batch.size()),
                                    RankNameOf(ZiboSessionHelper::GetAccountItemById(SPARE)->ItemBase->rank),
                                    FormatCount(dust), NO_BREAK_SPACE)));
  game.Screenshot("inventory-salvage-all-question");
  PressAndSettle("ConfirmationPopup/Button_Yes");
  ASSERT_EQ(game.server.Calls("salvage-item"), 1);
  // The whole batch goes out in one request, its ids joined by commas in the order in which
  // SalvageAllBatch gave them.
  EXPECT_EQ(game.server.Requests("salvage-item").front().Query("id"), Join(batch, ","));
  for (const std::string& id : batch) EXPECT_FALSE(ZiboSessionHelper::GetPrimalCoreById(id)) << id;
  EXPECT_TRUE(ZiboSessionHelper::GetPrimalCoreById(WORN_ELSEWHERE));
  EXPECT_TRUE(game.IsShown("ObtainedPopup"));
  game.Screenshot("inventory-salvaged");
}

// Refused outright, or refused with a list that the server did not mean.
class InventoryReload : public Inventory, public testing::WithParamInterface<bool> {};

TEST_P(InventoryReload, AFailedReloadMarksTheScreensAndReloadsTheAccount) {
  Open();
  PressAndSettle("Tab_PrimalCore");
  ChooseId(SPARE);
  // Signing in has already loaded the account, so the test counts from here and expects exactly
  // one more load.
  const int loads = game.server.Calls("get-account-full");
  // Both ways let the upgrade itself succeed and spoil only the reload of the items after it. The
  // rewritten reply carries an emptied list, which would wipe the inventory if it were taken over.
  if (GetParam()) {
    game.server.Rewrite("get-account-items", [](Json& reply) {
      reply.Set("resultCode", Json("1"));
      reply.Find("data")->Find("listAccountItems")->Find("items")->Items().clear();
    });
  } else {
    game.server.Refuse("get-account-items", "Not now");
  }
  PressAndSettle("Button_Upgrade");
  EXPECT_EQ(game.server.Calls("upgrade-item"), 1);
  EXPECT_EQ(game.server.Calls("get-account-full"), loads + 1);
  // The new grade can no longer come from the failed item reload, so finding +1 here shows that
  // the load of the full account brought it.
  EXPECT_EQ(ZiboSessionHelper::GetPrimalCoreById(SPARE).OrEmpty().grade, 1);
  EXPECT_FALSE(ZiboSessionHelper::GetAccountItemsList().empty());
  EXPECT_FALSE(IsWaiting());
}

// Bool gives false and then true, so the test ending in /0 is the plain refusal and the one in /1
// the refusal with an emptied list.
INSTANTIATE_TEST_SUITE_P(RefusedWithOrWithoutAList, InventoryReload, testing::Bool());

// The quest guidance finds the chest tab, a primal chest and its open button through the hub's hooks alone, and a
// hook that is asked again leaves the grid where it is.
TEST_F(Inventory, TheGuidanceLeadsToAPrimalChestAndOpensIt) {
  Open();
  LobbyHooks& hooks = Engine::Find<ZiboLobbyController>()->hooks;
  // Starts as true so that the hook has to write false. A hook that left its argument alone would
  // fail the check.
  bool selected = true;
  hooks.isGuidanceChestTabSelected(selected);
  EXPECT_FALSE(selected);
  std::optional<Rect> none;
  // No chest is chosen yet, so there is no open button to point at and the optional must stay
  // empty.
  hooks.guidanceOpenChestButtonTarget(none);
  EXPECT_FALSE(none);

  ASSERT_TRUE(PressGuidanceTarget(game, hooks.guidanceChestTabTarget));
  hooks.isGuidanceChestTabSelected(selected);
  EXPECT_TRUE(selected);
  std::optional<Rect> first;
  std::optional<Rect> again;
  hooks.guidancePrimalChestItemTarget(first);
  game.Step();
  hooks.guidancePrimalChestItemTarget(again);
  ASSERT_TRUE(first);
  ASSERT_TRUE(again);
  // The same corner one step later means that the second question did not scroll the grid again.
  EXPECT_EQ(first->min, again->min);
  ASSERT_TRUE(PressGuidanceTarget(game, hooks.guidancePrimalChestItemTarget));
  EXPECT_TRUE(InventoryController::IsGuidancePrimalChest(
      *std::find_if(Screen().DisplayedItems().begin(), Screen().DisplayedItems().end(),
                    [](const auto& item) { return InventoryController::IsGuidancePrimalChest(item); })));
  ASSERT_TRUE(PressGuidanceTarget(game, hooks.guidanceOpenChestButtonTarget));
  EXPECT_EQ(game.server.Calls("use-item"), 1);
}

// The bare word "Chest" and the empty type are refused, so a type is not openable just for having
// the word in it. An energy pack can be used, but not opened.
TEST(InventoryRules, OpenableTypes) {
  for (const auto& [type, openable] : std::initializer_list<std::pair<std::string_view, bool>>{{"PrimalChest", true},
                                                                                               {"PrimalChest2", true},
                                                                                               {"ManaChest", true},
                                                                                               {"MetaChest", true},
                                                                                               {"LootBoxSmall", true},
                                                                                               {"", false},
                                                                                               {"EnergyPack", false},
                                                                                               {"Chest", false}}) {
    EXPECT_EQ(InventoryController::IsOpenableInventoryItemType(type), openable) << type;
  }
}

}  // namespace
}  // namespace wendle
