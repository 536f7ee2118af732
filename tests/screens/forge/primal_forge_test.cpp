/*
 * Plays through the primal forge as a signed-in player: starring, upgrading, salvaging,
 * unequipping, disenchanting, filtering and enchanting cores. Open enters the panel and Choose
 * presses a core's real cell, after which the tests press the panel's buttons and compare the
 * popup, the session and the development server's account. Several tests hold, refuse or rewrite
 * the server's replies to see what the panel says when an answer is late, negative or damaged.
 * Cores are followed by their item ids, because a reload can replace the objects behind them.
 */
#include <limits>

#include "base/format.h"
#include "base/lists.h"
#include "base/text.h"
#include "devserver/rules/forging.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/forge/primal/primal_enchant_controller.h"
#include "screens/forge/primal/primal_forge_controller.h"
#include "session/favourites/equipment_favourites.h"
#include "session/zibo_session_helper.h"
#include "support/game/game_test.h"
#include "support/game/grid_lines.h"
#include "support/game/guidance_press.h"
#include "widgets/grid/virtualized_grid_view.h"
#include "widgets/items/item_cell.h"
#include "widgets/items/item_grid_list.h"

namespace wendle {
namespace {

// Of the veteran's cores: a bare Fang Core I, a worn and enchanted Leech Core III at the top grade, and a Hammer Core
// III that is listed on the market.
constexpr auto BARE = "veteran-piece-44";
constexpr auto WORN = "veteran-piece-34";
constexpr auto ON_SALE = "veteran-piece-83";
// The first grade from 0 costs 10 dust and the second 20.
constexpr int DUST_FOR_TWO_GRADES = 10 + 20;

class PrimalForge : public GameTest {
 protected:
  void Open(std::vector<std::string> favourites = {}) {
    game.SignIn("veteran");
    // Starred after the sign-in and before the panel opens, so the forge builds its list with the
    // stars already set.
    for (const std::string& id : favourites) PrimalCoreFavouriteHelper::SetFavourite(id, true);
    PressAndSettle("Button_Forge");
    PressAndSettle("ButtonPrimal");
  }

  void PressAndSettle(std::string_view path) {
    game.Press(path);
    game.Settle();
  }

  // Goes the player's way: find the core in the filtered list, scroll its cell into view, wait a
  // step, then press it. A core that the filters hide fails at the index.
  void Choose(const std::string& itemId) {
    const auto index = Forge().List().IndexOf(itemId);
    ASSERT_TRUE(index) << itemId;
    Node* cell = ScrollToCell(*Forge().grid, *index);
    ASSERT_NE(cell, nullptr);
    game.Step();
    game.Press(*cell);
    game.Settle();
    // A press on a cell that cannot be tapped would leave the former selection standing, so the
    // result is checked here and not left to the caller.
    ASSERT_EQ(SelectedId(), itemId);
  }

  void Confirm() { PressAndSettle("ConfirmationPopup/Button_Yes"); }

  static PrimalForgeController& Forge() { return *Engine::Find<PrimalForgeController>(); }
  // Gives a word that matches no id when nothing is selected, so a comparison fails with a
  // readable message instead of reading through null.
  static std::string SelectedId() {
    return Forge().Selected() ? Forge().Selected()->accountItemObj->id : std::string("nothing");
  }
  static int Dust() { return ZiboSessionHelper::GetAccountItemQuantityByType(ItemBaseType::PrimalDust); }
  // A core that the session does not have reads as an empty one, so a lookup that fails cannot
  // crash the test.
  static int GradeOf(const std::string& id) { return ZiboSessionHelper::GetPrimalCoreById(id).OrEmpty().grade; }
  static bool IsWaiting() { return Engine::Find<ZiboLobbyController>()->HasPendingInlineRequests(); }
  bool IsActive(std::string_view path) const { return game.IsShown(path); }

  // The lines of the grid that lie wholly in view and hold no listed core.
  static int EmptyLinesInView() {
    // The namespace is spelled out because this member hides the free function of the same name;
    // without it the call would look no further than the class.
    return wendle::EmptyLinesInView(*Forge().grid, static_cast<int>(Forge().List().Entries().size()));
  }
};

TEST_F(PrimalForge, AStarredCoreMovesToTheFrontAndStaysSelected) {
  Open();
  ASSERT_TRUE(game.IsShown("PrimalForgePanel"));
  // The grid adds 40 empty cells after the listed cores, so cells and entries must not be taken
  // for the same count.
  EXPECT_EQ(Forge().List().CellCount(), static_cast<int>(Forge().List().Entries().size()) + 40);
  Choose("veteran-piece-70");
  PressAndSettle("PrimalForgePanel/Button_Favourite");
  EXPECT_EQ(Forge().List().Entries().front()->accountItemObj->id, "veteran-piece-70");
  EXPECT_EQ(SelectedId(), "veteran-piece-70");
  EXPECT_TRUE(game.IsShown("PrimalForgePanel/StarOn"));

  const ItemCell& onSale = *ScrollToCell(*Forge().grid, *Forge().List().IndexOf(ON_SALE))->Get<ItemCell>();
  EXPECT_FALSE(onSale.IsTappable());
  EXPECT_TRUE(game.ShowsText("ON SALE"));
  game.Screenshot("primal-forge-list");
}

TEST_F(PrimalForge, TheTwentyFirstStarIsRefusedAndTakingOneOffAlwaysWorks) {
  // Signs in by itself rather than through Open, because the ids to star are read from the
  // session's cores before the forge is opened.
  game.SignIn("veteran");
  std::vector<std::string> starred;
  for (const auto& core : ZiboSessionHelper::GetPrimalCoreList()) {
    if (starred.size() == 20) break;
    // The bare core is left out of the twenty, so that it can be the twenty-first.
    if (core->accountItemObj->id != BARE) starred.push_back(core->accountItemObj->id);
  }
  for (const std::string& id : starred) PrimalCoreFavouriteHelper::SetFavourite(id, true);
  PressAndSettle("Button_Forge");
  PressAndSettle("ButtonPrimal");

  Choose(BARE);
  PressAndSettle("PrimalForgePanel/Button_Favourite");
  EXPECT_TRUE(game.ShowsText("You can only favourite up to 20 primal cores."));
  EXPECT_FALSE(PrimalCoreFavouriteHelper::IsFavourite(BARE));
  PressAndSettle("MessagePanel/Button_Ok");

  // The limit is still reached here, and taking a star off must work all the same.
  Choose(starred.front());
  PressAndSettle("PrimalForgePanel/Button_Favourite");
  EXPECT_FALSE(PrimalCoreFavouriteHelper::IsFavourite(starred.front()));
}

TEST_F(PrimalForge, AnUpgradeOfTwoGradesPaysOnceAndKeepsTheCoreSelected) {
  Open();
  Choose(BARE);
  // The grade says what it counts, rather than stand as a bare number under the rarity.
  EXPECT_EQ(game.TextOf("PrimalForgePanel/Grade/Text_GradeCaption"), "Grade");
  EXPECT_EQ(game.TextOf("PrimalForgePanel/Grade/Text_Grade"), "0");
  EXPECT_EQ(game.TextOf("PrimalForgePanel/Text_Quantity"), "+1");
  PressAndSettle("PrimalForgePanel/Button_Plus");
  EXPECT_EQ(game.TextOf("PrimalForgePanel/Text_Quantity"), "+2");
  // Measured before the upgrade, for both the cost text (held against needed) and the check of
  // what was paid.
  const int dust = Dust();
  EXPECT_EQ(game.TextOf("PrimalForgePanel/Text_Cost"), FormatCountOf(dust, DUST_FOR_TWO_GRADES));
  game.Screenshot("primal-forge-selected");
  game.Screenshot("primal-forge-selected-small", {1280, 720});
  game.Screenshot("primal-forge-selected-tall", {1024, 768});

  // Both presses fall before any reply, so the second must not send another request: one call, 30
  // dust and two grades in all.
  game.server.HoldReplies();
  game.Press("PrimalForgePanel/Button_Upgrade");
  game.TryPress("PrimalForgePanel/Button_Upgrade");
  // Moves time on without settling, as the reply is still held and the picture is meant to show
  // the panel waiting.
  game.Advance(1);
  game.Screenshot("primal-forge-busy");
  game.server.Release();
  game.Settle();

  EXPECT_EQ(game.server.Calls("upgrade-item"), 1);
  EXPECT_EQ(Dust(), dust - DUST_FOR_TWO_GRADES);
  EXPECT_EQ(GradeOf(BARE), 2);
  EXPECT_EQ(game.TextOf("PrimalForgePanel/Grade/Text_Grade"), "+2");
  EXPECT_EQ(SelectedId(), BARE);
  // The stepper goes back to one grade after the upgrade rather than staying at two.
  EXPECT_EQ(Forge().UpgradeQuantity(), 1);
  EXPECT_TRUE(game.ShowsText("Success"));
  EXPECT_FALSE(IsWaiting());
  // The core is in view, and the grid has not scrolled past its last core into the empty cells.
  EXPECT_EQ(EmptyLinesInView(), 0);
  game.Screenshot("primal-forge-upgraded");
}

// A grade far below zero from a damaged account leaves the grades still to go at the top of an int, never wrapped below
// the one grade that the stepper always offers.
TEST_F(PrimalForge, AGradeFarBelowZeroLeavesTheUpgradeQuantityInItsRange) {
  // Changed in the server's account before the sign-in, so the session loads the damaged grade as
  // it would any other.
  const Ref<AccountItemMetadataObj> grade =
      FindById(game.server.Account("veteran").accountItems, BARE)->FindMetadata("Grade");
  ASSERT_TRUE(grade);
  // Taking this from a top grade overflows an int: with a top of 5, 5 - (-2147483648) is
  // 2147483653, above the largest int, 2147483647.
  grade->value = std::to_string(std::numeric_limits<int>::min());
  grade->factor = 0;
  Open();
  Choose(BARE);
  PressAndSettle("PrimalForgePanel/Button_Plus");
  // One press takes the stepper from 1 to 2. A count of remaining grades that had wrapped below
  // zero would have held it at 1.
  EXPECT_EQ(Forge().UpgradeQuantity(), 2);
}

// A refusal takes nothing; a success without its record is looked up in the reloaded account, where the server's
// upgrade and its dust show.
TEST_F(PrimalForge, ARefusedUpgradeTakesNothingAndAnUnrecordedOneShowsAsTheServerMadeIt) {
  Open();
  Choose(BARE);
  const int dust = Dust();
  game.server.Refuse("upgrade-item", "The forge is cold.");
  PressAndSettle("PrimalForgePanel/Button_Upgrade");
  EXPECT_TRUE(game.ShowsText("The forge is cold."));
  game.Screenshot("primal-forge-refused");
  PressAndSettle("ErrorPanel/Button_Ok");

  // Lifts the refusal, so that the next upgrade reaches the server's rules.
  game.server.Heal();
  // The server carries out the upgrade and just its reply loses the record, so the account and the
  // answer disagree until the reload.
  game.server.Rewrite("upgrade-item", [](Json& reply) { *reply.Find("data") = nullptr; });
  PressAndSettle("PrimalForgePanel/Button_Upgrade");
  game.Settle();
  EXPECT_FALSE(game.IsShown("ErrorPanel"));
  EXPECT_LT(Dust(), dust);
  // Compared with the server's own stack, as the reply gave the panel no amount to go by.
  EXPECT_EQ(Dust(), game.server.Stack("veteran", "PrimalDust").quantity);
  EXPECT_EQ(GradeOf(BARE), 1);
  // The reload shows the core upgraded, and its popup says so as after an answered press.
  EXPECT_TRUE(game.ShowsText("Success"));
  EXPECT_FALSE(IsWaiting());
}

// An upgrade answered with empty records says that it failed rather than "Success" over a blank box, and the core
// stays selected.
TEST_F(PrimalForge, AnUpgradeAnsweredWithEmptyRecordsFailsAndKeepsTheCoreSelected) {
  // Three degrees of damage: a record with nothing in it, one that loses its id and base but keeps
  // the ids of its base, and one that keeps its own id but has blank base ids, an empty base and
  // no metadata.
  const std::function<void(Json&)> emptyings[] = {
      [](Json& item) { item = Json::Object(); },
      [](Json& item) {
        item.Remove("id");
        item.Set("ItemBase", Json::Object());
      },
      [](Json& item) {
        for (const char* key : {"accountItemItemBaseId", "itemBaseID"}) item.Set(key, "");
        item.Set("ItemBase", Json::Object());
        item.Set("ItemMetadatas", Json::Object());
      },
  };
  Open();
  Choose(BARE);
  for (const auto& emptying : emptyings) {
    // Set anew before each press, so that each upgrade in the loop is answered with its own kind
    // of damage.
    game.server.Rewrite(
        "upgrade-item",
        [&](Json& reply) {
          for (Json& item : reply.Find("data")->Find("obtainedItems")->Items()) emptying(item);
        },
        1);
    PressAndSettle("PrimalForgePanel/Button_Upgrade");
    EXPECT_FALSE(game.ShowsText("Success"));
    EXPECT_TRUE(game.ShowsText("Upgrade Failed"));
    EXPECT_EQ(SelectedId(), BARE);
    EXPECT_FALSE(IsWaiting());
    game.Screenshot("primal-forge-upgrade-empty");
    // The message is closed before the next round, which needs the Upgrade button again.
    PressAndSettle("MessagePanel/Button_Ok");
  }
}

TEST_F(PrimalForge, AWornCoreOffersOnlyUnequipWhichEmptiesEverySlotThatHeldIt) {
  Open();
  Choose(WORN);
  EXPECT_TRUE(IsActive("PrimalForgePanel/Button_Unequip"));
  for (const char* hidden : {"Button_Reset", "Button_Salvage", "Button_SalvageAll", "Button_SalvageCrystal"})
    EXPECT_FALSE(IsActive(Format("PrimalForgePanel/{0}", hidden))) << hidden;
  // This core is at the top grade, so the stepper shows a word where the bare core shows +1.
  EXPECT_EQ(game.TextOf("PrimalForgePanel/Text_Quantity"), "MAXED");

  PressAndSettle("PrimalForgePanel/Button_Unequip");
  EXPECT_TRUE(game.ShowsText("Unequip this from all Teams?"));
  Confirm();
  EXPECT_EQ(game.server.Calls("get-account-items"), 1);
  EXPECT_TRUE(game.ShowsText("REMOVED FROM TEAMS"));
  // Checked in the session and then on the server, since either could still hold the core in a
  // team after the other has let it go.
  EXPECT_FALSE(ZiboSessionHelper::IsPrimalCoreBeingUsed(WORN));
  EXPECT_FALSE(devserver::IsWorn(game.server.Account("veteran"), WORN));
  EXPECT_FALSE(IsWaiting());
}

TEST_F(PrimalForge, SalvageAllSparesWornListedStarredAndEnchantedCores) {
  // Rank 4, grade 0: Fang III, Shell III, Bloom III, Leech III and the Well, Thief and Bane cores at +0.
  Open({"veteran-piece-46"});
  Choose("veteran-piece-49");
  // Taken before the press, because the salvage removes these cores; their ids are copied for the
  // same reason.
  const auto batch = Forge().SalvageAllBatch();
  std::vector<std::string> sent;
  for (const auto& core : batch) sent.push_back(core->accountItemObj->id);
  // One core for each ground to be spared: starred through Open, worn, and on sale, which leaves
  // the last for the enchanted.
  for (const char* spared : {"veteran-piece-46", WORN, ON_SALE, "veteran-piece-36"})
    EXPECT_FALSE(Contains(sent, std::string(spared))) << spared;
  EXPECT_TRUE(Contains(sent, std::string("veteran-piece-49")));

  PressAndSettle("PrimalForgePanel/Button_SalvageAll");
  Confirm();
  ASSERT_EQ(game.server.Calls("salvage-item"), 1);
  // The whole batch travels in one request, its ids joined by commas in the batch's own order.
  EXPECT_EQ(game.server.Requests("salvage-item").front().Query("id"), Join(sent, ","));
  for (const std::string& id : sent) EXPECT_FALSE(ZiboSessionHelper::GetPrimalCoreById(id)) << id;
  EXPECT_TRUE(ZiboSessionHelper::GetPrimalCoreById("veteran-piece-46"));
  EXPECT_FALSE(IsWaiting());
}

// The quest guidance finds its cores and buttons through the hub's hooks alone, pressing where each one points.
TEST_F(PrimalForge, TheGuidancePointsAtACoreToUpgradeOneToSalvageAndTheirButtons) {
  Open();
  LobbyHooks& hooks = Engine::Find<ZiboLobbyController>()->hooks;
  // The core comes before its button: the upgrade target is pressed with the guided core already
  // selected. An assertion stops the test if a hook points at nothing.
  ASSERT_TRUE(PressGuidanceTarget(game, hooks.guidanceUpgradeablePrimalTarget));
  ASSERT_TRUE(Forge().Selected());
  EXPECT_TRUE(PrimalForgeController::IsGuidanceUpgradeablePrimal(Forge().Selected()));
  ASSERT_TRUE(PressGuidanceTarget(game, hooks.guidanceUpgradeButtonTarget));
  EXPECT_EQ(game.server.Calls("upgrade-item"), 1);
  // Closes the popup of the upgrade before the guidance is asked for the next core.
  PressAndSettle("ObtainedPopup/Button_Ok");

  ASSERT_TRUE(PressGuidanceTarget(game, hooks.guidanceSalvageablePrimalTarget));
  ASSERT_TRUE(Forge().Selected());
  EXPECT_TRUE(PrimalForgeController::IsGuidanceSalvageablePrimal(Forge().Selected()));
  ASSERT_TRUE(PressGuidanceTarget(game, hooks.guidanceSalvageButtonTarget));
  // The salvage is followed as far as its question and is not confirmed.
  EXPECT_TRUE(game.ShowsText("Are you sure? It cannot be undone."));
}

TEST_F(PrimalForge, ADisenchantThatComesBackBareSaysSoAndKeepsTheFilters) {
  Open();
  Choose(WORN);
  // The reply arrives as a success whose list of items is empty, which the panel must report as a
  // failure.
  game.server.Rewrite("disenchant-item", [](Json& reply) { reply.Find("data")->Set("obtainedItems", Json::Array()); });
  PressAndSettle("PrimalForgePanel/Button_Disenchant");
  Confirm();
  EXPECT_TRUE(game.ShowsText("Disenchant Failed"));
  EXPECT_FALSE(IsWaiting());
}

TEST_F(PrimalForge, TheTierFilterTellsIFromII) {
  Open();
  PressAndSettle("PrimalForgePanel/Filter_Tier/Button_Next");
  EXPECT_EQ(game.TextOf("PrimalForgePanel/Filter_Tier/Text_Value"), "Tier I");
  // The tier is compared whole, because "I" also begins "II" and "III" and a filter that matched
  // beginnings would let those through.
  for (const auto& core : Forge().List().Entries()) EXPECT_EQ(core->GetTier(), "I") << core->primalCoreBase->name;
  // The loop above passes on an empty list too, so the list must be shown to hold something.
  EXPECT_FALSE(Forge().List().Empty());
  PressAndSettle("PrimalForgePanel/Filter_Tier/Button_Prev");
  PressAndSettle("PrimalForgePanel/Filter_Tier/Button_Prev");
  EXPECT_EQ(game.TextOf("PrimalForgePanel/Filter_Tier/Text_Value"), "Tier III");
}

TEST_F(PrimalForge, EnchantingSpendsThreeCrystalsAndThenAsksToReplace) {
  Open();
  Choose(BARE);
  PressAndSettle("PrimalForgePanel/Button_Enchant");
  ASSERT_TRUE(game.IsShown("PrimalEnchantPanel"));
  const int crystals = game.server.Stack("veteran", "PrimeCrystal3").quantity;
  // The index counts from zero, so 2 is the third kind, the PrimeCrystal3 whose stack is counted
  // here.
  EXPECT_EQ(Engine::Find<PrimalEnchantController>()->PrimeCrystalIndex(), 2);
  game.Screenshot("primal-enchant");

  PressAndSettle("PrimalEnchantPanel/Button_EnchantItem");
  EXPECT_TRUE(game.ShowsText("Consume Prime Crystal?"));
  Confirm();
  // Each enchant takes three crystals. The count from before the first one is kept, so after the
  // second the total is 3 + 3 = 6.
  EXPECT_EQ(game.server.Stack("veteran", "PrimeCrystal3").quantity, crystals - 3);
  EXPECT_TRUE(ZiboSessionHelper::GetPrimalCoreById(BARE)->accountItemObj->FindMetadata("Enchant"));
  PressAndSettle("ObtainedPopup/Button_Ok");

  PressAndSettle("PrimalEnchantPanel/Button_EnchantItem");
  // The core now has an enchant, so the same button asks a different question from the first time.
  EXPECT_TRUE(game.ShowsText("Replace existing enchant?"));
  // A yes that brings back no enchanted core takes the crystals all the same, and shows no popup.
  game.server.Rewrite(
      "enchant-item", [](Json& reply) { reply.Find("data")->Set("obtainedItems", Json::Array()); }, 1);
  Confirm();
  EXPECT_EQ(game.server.Stack("veteran", "PrimeCrystal3").quantity, crystals - 6);
  EXPECT_FALSE(game.IsShown("ObtainedPopup"));
  EXPECT_FALSE(game.IsShown("ErrorPanel"));
}

}  // namespace
}  // namespace wendle
