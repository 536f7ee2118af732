/*
 * Exercises the mana forge's list, filters, action buttons and requests against the development
 * server. Open brings up the panel, CoreWhere picks a rune by its state, Choose selects it, and
 * Shown and CanPress read the buttons that follow from that choice. Requests that change a rune
 * are followed by a reload of the account's items, so the tests compare ids and fresh session
 * values after it rather than trust objects fetched earlier. Dust is measured before a request and
 * compared with the database helper's own figures.
 */
#include "data/catalogue/zibo_database_helper.h"
#include "devserver/rules/inventory.h"
#include "screens/forge/mana/mana_forge_controller.h"
#include "session/favourites/equipment_favourites.h"
#include "station_test.h"

namespace wendle {
namespace {

class ManaForge : public StationTest {
 protected:
  using Cores = ManaForgeController::Cores;

  void Open() { OpenFromForge("ButtonMana"); }
  ManaForgeController& Forge() { return game.Find<ManaForgeController>("ManaForge"); }
  // Counts the runes without the empty cells that the grid shows after them, so the same number is
  // also the index of the first empty cell.
  int Listed() { return static_cast<int>(Forge().List().Entries().size()); }
  // The first cached core that passes the test.
  Ref<ManaCoreObj> CoreWhere(const std::function<bool(const ManaCoreObj&)>& test) {
    for (const auto& core : ZiboSessionHelper::GetManaCoreList()) {
      if (test(*core)) return core;
    }
    return nullptr;
  }
  static bool Equipped(const ManaCoreObj& core) {
    return ZiboSessionHelper::IsManaCoreBeingUsed(core.accountItemObj->id);
  }
  // Selects through the controller, so the rune's cell need not be in view. A null rune, as
  // CoreWhere gives when nothing matches, fails here, but the assertion returns from Choose alone
  // and the test goes on.
  void Choose(const Ref<ManaCoreObj>& core) {
    ASSERT_TRUE(core);
    Forge().SelectManaCore(core);
    game.Step();
  }
  bool Shown(std::string_view path) const { return game.IsShown("ManaForgePanel/" + std::string(path)); }
  bool CanPress(std::string_view path) { return game.CanPress("ManaForgePanel/" + std::string(path)); }
};

TEST_F(ManaForge, TheFiltersNarrowTheListAndKeepTheSelectionWhileItIsListed) {
  Open();
  EXPECT_EQ(Listed(), 15);
  ASSERT_TRUE(Forge().Selected());
  EXPECT_EQ(Forge().Selected(), Forge().List().Entries().front());
  game.Screenshot("mana-forge");
  game.Screenshot("mana-forge-small", {1280, 720});
  PressAndSettle("ManaForgePanel/Button_Info");
  game.Settle();
  EXPECT_TRUE(game.IsShown("InfoPopup"));
  PressAndSettle("InfoPopup/Button_Close");

  Node* empty = ScrollToCell(*Forge().grid, Listed());  // The first of the empty cells after the runes.
  ASSERT_NE(empty, nullptr);
  game.Step();
  game.Press(*empty);
  game.Settle();
  EXPECT_FALSE(Forge().Selected());
  EXPECT_FALSE(Shown("ManageButtonGroup"));
  Choose(Forge().List().Entries().front());

  PressAndSettle("Filter_Effect/Button_Prev");  // From the first entry round to the last.
  EXPECT_EQ(game.TextOf("Filter_Effect/Text_Value"), "Shield");
  for (const auto& core : Forge().List().Entries()) {
    EXPECT_NE(core->manaCoreBase->name.find("Ward"), std::string::npos) << core->manaCoreBase->name;
  }
  // Steps on from the last effect round to the first, which lifts the effect filter again before
  // the colour is tried.
  PressAndSettle("Filter_Effect/Button_Next");
  for (int step = 0; step < 4; ++step) PressAndSettle("Filter_Color/Button_Next");
  EXPECT_EQ(game.TextOf("Filter_Color/Text_Value"), "All");
  EXPECT_EQ(Listed(), 4);  // The prism runes, of every colour.
  for (const auto& core : Forge().List().Entries()) EXPECT_EQ(core->manaCoreBase->manaColor, "All");
  PressAndSettle("Filter_Grade/Button_Next");
  EXPECT_EQ(game.TextOf("Filter_Grade/Text_Value"), "0");
  EXPECT_EQ(Listed(), 3);
  // The last entry is taken because a lost selection falls back to the first. With three runes
  // listed the two differ, so finding this one later proves that it was kept.
  const Ref<ManaCoreObj> kept = Forge().List().Entries().back();
  Choose(kept);
  // The way through another effect may drop the rune from the list and move the selection. After
  // coming back just the grade is certain, so the rune is chosen again below.
  PressAndSettle("Filter_Effect/Button_Next");
  PressAndSettle("Filter_Effect/Button_Prev");
  EXPECT_EQ(Forge().Selected()->grade, 0);
  Choose(kept);
  PressAndSettle("Filter_Grade/Button_Prev");
  EXPECT_EQ(Forge().Selected(), kept);  // Still listed, so still chosen.
  PressAndSettle("Filter_Grade/Button_Next");
  PressAndSettle("Filter_Color/Button_Prev");  // "Sun", where the kept rune is not.
  EXPECT_EQ(Forge().Selected(), Forge().List().Entries().front());

  PressAndSettle("Filter_Grade/Button_Next");  // "1": nothing at all.
  EXPECT_EQ(Listed(), 0);
  EXPECT_FALSE(Forge().Selected());
  EXPECT_FALSE(Shown("ManageButtonGroup"));
  EXPECT_FALSE(Shown("FavouriteButton"));
  EXPECT_TRUE(Shown("Side/Notice"));
}

TEST_F(ManaForge, TheActionsOnOfferFollowTheCore) {
  Open();
  // The worn rune is also at the top grade, +5, so this one choice covers both the buttons that
  // wearing hides and the upgrade that has nowhere left to go.
  Choose(CoreWhere([](const ManaCoreObj& core) { return Equipped(core); }));
  EXPECT_TRUE(Shown("Button_Unequip"));
  EXPECT_FALSE(Shown("Button_Reset"));
  EXPECT_FALSE(Shown("Button_Salvage"));
  EXPECT_EQ(game.TextOf("ManaForgePanel/Button_Upgrade"), "Max Grade");
  EXPECT_FALSE(CanPress("Button_Plus"));
  EXPECT_EQ(game.TextOf("Text_Qty"), "+5");
  EXPECT_EQ(game.TextOf("Text_SlotCount"), "2,500");  // nothing more to pay at the top
  EXPECT_EQ(game.TextOf("Text_ChargeTiers"), "Charge Tiers");
  EXPECT_EQ(game.TextOf("Text_ActiveTiers"), "3 Active Tiers");
  EXPECT_EQ(game.TextOf("Text_ManaColor"), "All");

  Choose(CoreWhere([](const ManaCoreObj& core) { return !Equipped(core) && core.grade == 2; }));
  EXPECT_TRUE(Shown("Button_Reset"));
  EXPECT_TRUE(Shown("Button_Salvage"));
  // A graded rune shows Salvage but cannot use it; the grade 0 rune further down can.
  EXPECT_FALSE(CanPress("Button_Salvage"));
  // Dust held over dust needed. No grades have been added yet, so the cost is 0 and Upgrade stays
  // dead.
  EXPECT_EQ(game.TextOf("Text_SlotCount"), "2,500/0");
  EXPECT_FALSE(CanPress("Button_Upgrade"));
  // From grade 2 there are 5 - 2 = 3 grades to the top, so the fourth press finds the button
  // disabled. That is why these are tries, which may fail, and the quantity ends at 3.
  for (int step = 0; step < 4; ++step) game.TryPress("ManaForgePanel/Button_Plus");
  game.Step();
  EXPECT_EQ(Forge().UpgradeQuantity(), 3);
  EXPECT_EQ(game.TextOf("Text_Qty"), "+5");
  EXPECT_FALSE(CanPress("Button_Plus"));
  EXPECT_TRUE(CanPress("Button_Upgrade"));
  EXPECT_EQ(game.TextOf("Mana Tier 1/ChargeText"), "Start");
  EXPECT_EQ(game.TextOf("Mana Tier 2/ChargeText"), "Charge");

  const Ref<ManaCoreObj> plain = CoreWhere([](const ManaCoreObj& core) { return !Equipped(core) && core.grade == 0; });
  Choose(plain);
  EXPECT_FALSE(Shown("Button_Reset"));
  EXPECT_TRUE(CanPress("Button_Salvage"));
  PressAndSettle("ManaForgePanel/FavouriteButton");
  EXPECT_TRUE(ManaCoreFavouriteHelper::IsFavourite(plain->accountItemObj->id));
  EXPECT_EQ(Forge().List().Entries().front(), plain);  // Favourites come first, and the selection follows.
  EXPECT_EQ(Forge().Selected(), plain);
  // A favourite cannot be salvaged until its star is taken off, which the second press below does.
  EXPECT_FALSE(CanPress("Button_Salvage"));
  PressAndSettle("ManaForgePanel/FavouriteButton");
  EXPECT_TRUE(CanPress("Button_Salvage"));
}

TEST_F(ManaForge, AnUpgradeReloadsTheItemsUnderItsKeyAndKeepsTheCoreSelected) {
  Open();
  const Ref<ManaCoreObj> core = CoreWhere([](const ManaCoreObj& each) { return !Equipped(each) && each.grade == 2; });
  Choose(core);
  // Kept as a copy, because the reload brings new objects and the id is what ties the old rune to
  // the new one.
  const std::string id = core->accountItemObj->id;
  game.Press("ManaForgePanel/Button_Plus");
  game.Press("ManaForgePanel/Button_Plus");
  const int dust = ZiboSessionHelper::GetAccountItemQuantityByType(ItemBaseType::ManaDust);
  // The cost of two grades starting from grade 2, matching the two presses of Plus; the rune
  // should end at 2 + 2 = 4.
  const int cost = ZiboDatabaseHelper::GetManaUpgradeTotalDustRequired(2, 2);
  // Holding the reply keeps the upgrade under way, so that the reset below is tried while the
  // request still has its key.
  game.server.HoldReplies();
  game.Press("ManaForgePanel/Button_Upgrade");
  game.Step();
  EXPECT_TRUE(IsWaiting());
  PressAndSettle("ManaForgePanel/Button_Reset");
  PressAndSettle("ConfirmationPopup/Button_Yes");  // The key is taken: nothing is sent.
  game.server.Release();
  game.Settle();
  game.Settle();

  EXPECT_EQ(game.server.Calls("reset-item"), 0);
  // This one must stop the test on failure, as the next line takes the first request from a list
  // that would otherwise be empty.
  ASSERT_EQ(game.server.Calls("upgrade-item"), 1);
  EXPECT_EQ(game.server.Requests("upgrade-item").front().Query("count"), "2");
  EXPECT_EQ(game.server.Calls("get-account-items"), 1);
  EXPECT_FALSE(IsWaiting());
  EXPECT_FALSE(game.IsShown("ObtainedPopup"));
  EXPECT_EQ(Forge().GetSelectedManaCoreId(), id);
  EXPECT_EQ(Forge().UpgradeQuantity(), 0);
  EXPECT_EQ(Forge().Selected()->grade, 4);  // From the reloaded items.
  EXPECT_EQ(ZiboSessionHelper::GetAccountItemQuantityByType(ItemBaseType::ManaDust), dust - cost);
  EXPECT_EQ(game.TextOf("Text_Qty"), "+4");
}

TEST_F(ManaForge, ARefusalSaysWhyAndAnUnequipTakesTheRuneOutOfEveryTeam) {
  Open();
  Choose(CoreWhere([](const ManaCoreObj& each) { return !Equipped(each) && each.grade == 2; }));
  game.server.Refuse("reset-item", "The anvil is cold.");
  PressAndSettle("ManaForgePanel/Button_Reset");
  EXPECT_TRUE(game.ShowsText("Are you sure? It cannot be undone."));
  game.Press("ConfirmationPopup/Button_Yes");
  ExpectError("The anvil is cold.");
  // A refused reset changed nothing on the server, so no reload of the items is asked for.
  EXPECT_EQ(game.server.Calls("get-account-items"), 0);

  const Ref<ManaCoreObj> worn = CoreWhere([](const ManaCoreObj& each) { return Equipped(each); });
  Choose(worn);
  PressAndSettle("ManaForgePanel/Button_Unequip");
  EXPECT_TRUE(game.ShowsText("Unequip this from all Teams?"));
  PressAndSettle("ConfirmationPopup/Button_Yes");
  EXPECT_EQ(game.server.Calls("remove-equip"), 1);
  EXPECT_FALSE(ZiboSessionHelper::IsManaCoreBeingUsed(worn->accountItemObj->id));
  // The button is back, which is all that is checked: this rune is still at +5, and a graded
  // rune's Salvage cannot be pressed.
  EXPECT_TRUE(Shown("Button_Salvage"));
}

TEST_F(ManaForge, AResetAndASalvagePayTheirDustThroughTheReloadedItems) {
  Open();
  // Asks the session anew on each call, so the same lambda gives the amount before and after each
  // reload.
  const auto dust = [] { return ZiboSessionHelper::GetAccountItemQuantityByType(ItemBaseType::ManaDust); };
  const Ref<ManaCoreObj> graded = CoreWhere([](const ManaCoreObj& each) { return !Equipped(each) && each.grade == 2; });
  const std::string gradedId = graded->accountItemObj->id;
  Choose(graded);
  const int before = dust();
  // The reset has to come first: it brings the rune to grade 0, and Salvage can be pressed only
  // from there.
  PressAndSettle("ManaForgePanel/Button_Reset");
  PressAndSettle("ConfirmationPopup/Button_Yes");
  game.Settle();
  EXPECT_EQ(dust(), before + ZiboDatabaseHelper::GetManaResetDustObtained(2));
  EXPECT_EQ(Forge().GetSelectedManaCoreId(), gradedId);
  EXPECT_EQ(Forge().Selected()->grade, 0);

  // Read now, while the rune is still selected, since the salvage takes it out of the list.
  const int salvaged = Forge().Selected()->manaCoreBase->salvageDustQuantity;
  PressAndSettle("ManaForgePanel/Button_Salvage");
  PressAndSettle("ConfirmationPopup/Button_Yes");
  game.Settle();
  // Both gains are counted from the same start, so this also shows that the salvage's reload kept
  // the dust from the reset.
  EXPECT_EQ(dust(), before + ZiboDatabaseHelper::GetManaResetDustObtained(2) + salvaged);
  EXPECT_FALSE(Forge().List().IndexOf(gradedId));
  EXPECT_EQ(Listed(), 14);
  EXPECT_FALSE(IsWaiting());
}

TEST_F(ManaForge, TheTwentyFirstFavouriteIsRefused) {
  // Granted before the forge is opened, so the list read afterwards already holds them: 15 + 6 =
  // 21, one more than the limit of 20.
  devserver::Grant(game.server.Realm(), Veteran()).ItemNamed("Moon Might Rune I", 6);
  Open();
  const Cores cores = ZiboSessionHelper::GetManaCoreList();
  ASSERT_EQ(cores.size(), 21u);
  for (std::size_t index = 0; index < 20; ++index) {
    // The first twenty are starred through the helper, which must accept each one; the panel's
    // button is left to try the twenty-first.
    ASSERT_TRUE(ManaCoreFavouriteHelper::TrySetFavourite(cores[index]->accountItemObj->id, true, cores));
  }
  Choose(cores[20]);
  PressAndSettle("ManaForgePanel/FavouriteButton");
  EXPECT_TRUE(game.ShowsText("You can only favourite up to 20 mana runes."));
  EXPECT_FALSE(ManaCoreFavouriteHelper::IsFavourite(cores[20]->accountItemObj->id));
  EXPECT_TRUE(game.IsShown("ManaForgePanel/FavouriteButton/StarOff"));
}

}  // namespace
}  // namespace wendle
