#include "uncertain_outcome.h"

#include "data/catalogue/zibo_database_helper.h"
#include "devserver/rules/forging.h"
#include "engine/ui/label.h"
#include "screens/market/inventory/inventory_controller.h"
#include "screens/team/editor/edit_team_controller.h"
#include "session/zibo_session_helper.h"
#include "widgets/items/item_grid_list.h"

namespace wendle::uncertain {
namespace {

void PressRosterCard(Game& game, std::string_view name) {
  for (Node* card : game.FindAll("RosterCard")) {
    if (card->FindDescendant("Text_Name")->Get<Label>()->Text() != name) continue;
    game.Press(*card);
    game.Settle();
    return;
  }
  ADD_FAILURE() << name << " is not in the roster";
}

// The default team with its third creature changed, and its equipment kept.
void ChangeTheThirdCreature(Game& game) {
  PressAndSettle(game, "Button_Team");
  game.Advance(EditTeamController::INPUT_LOCK_SECONDS);
  game.Press(*game.Find("EditTeamPanel").FindDescendant("Slots")->ChildAt(2).FindDescendant("Button_Remove"));
  game.Settle();
  PressRosterCard(game, "Dottie");
}

const std::vector<Change>& TeamEditingChanges() {
  static const std::vector<Change> changes = {
      {"update-team",
       "adventurer",
       Scope::Team,
       Nothing,
       ChangeTheThirdCreature,
       [](Game& game) { game.Press("Button_Confirm"); },
       true,
       {},
       {},
       "EditTeamPanel"},
  };
  return changes;
}

// Of the veteran's rank-4 primal cores: one at +0 that no team wears, and a worn one at its top grade.
constexpr auto SPARE_CORE = "veteran-piece-49";
constexpr auto WORN_CORE = "veteran-piece-34";

// The inventory open on a tab, with the chosen stack pressed in its grid.
void OpenInventoryOn(Game& game, std::string_view tab, const std::function<bool(const AccountItemObj&)>& test) {
  PressAndSettle(game, "Button_Inventory");
  PressAndSettle(game, tab);
  InventoryController& inventory = *Engine::Find<InventoryController>();
  const auto& items = inventory.DisplayedItems();
  for (std::size_t index = 0; index < items.size(); ++index) {
    if (!items[index] || !test(*items[index])) continue;
    Node* cell = ScrollToCell(*inventory.grid, static_cast<int>(index), static_cast<int>(items.size()) - 1);
    ASSERT_NE(cell, nullptr);
    game.Step();
    game.Press(*cell);
    return game.Settle();
  }
  FAIL() << "the inventory shows nothing of the kind on " << tab;
}

void OpenInventoryOnAChest(Game& game) {
  OpenInventoryOn(game, "Tab_Chest", [](const AccountItemObj& item) {
    const auto kind = ZiboDatabaseHelper::GetItemBaseById(item.accountItemItemBaseId);
    return kind && kind->type == "PrimalChest";
  });
}

void OpenInventoryOnAnEnergyPack(Game& game) {
  OpenInventoryOn(game, "Tab_Consumable", [](const AccountItemObj& item) {
    const auto kind = ZiboDatabaseHelper::GetItemBaseById(item.accountItemItemBaseId);
    return kind && kind->type == "EnergyPack";
  });
}

void OpenInventoryOnTheSpareCore(Game& game) {
  OpenInventoryOn(game, "Tab_PrimalCore", [](const AccountItemObj& item) { return item.id == SPARE_CORE; });
}

void OpenInventoryOnTheWornCore(Game& game) {
  OpenInventoryOn(game, "Tab_PrimalCore", [](const AccountItemObj& item) { return item.id == WORN_CORE; });
}

// The inventory stays on show through what is done from it, and draws the stack chosen as the server now holds it.
// The popup lists the core once the server holds it out of every team, and does not open while it does not.
void RemovedCoreShownWhenTakenOut(Game& game) {
  const bool takenOut = !devserver::IsWorn(game.server.Account("veteran"), WORN_CORE);
  ASSERT_EQ(game.IsShown("ObtainedPopup"), takenOut);
  if (!takenOut) return;
  EXPECT_TRUE(game.ShowsText("REMOVED FROM TEAMS"));
  EXPECT_TRUE(game.ShowsText(ZiboDatabaseHelper::GetItemBaseById("leech-core-iii")->name));
  game.Screenshot("inventory-removed-uncertain");
}

const std::vector<Change>& InventoryChanges() {
  static const std::vector<Change> changes = {
      {"use-item",
       "veteran",
       Scope::Header | Scope::Items,
       Nothing,
       OpenInventoryOnAChest,
       [](Game& game) { game.Press("InventoryPanel/Button_Open"); },
       true,
       {},
       {},
       "InventoryPanel",
       nullptr,
       "InventoryPanel"},
      {"upgrade-item",
       "veteran",
       Scope::Header | Scope::Items,
       Nothing,
       OpenInventoryOnTheSpareCore,
       [](Game& game) { game.Press("InventoryPanel/Button_Upgrade"); },
       true,
       {},
       {},
       "InventoryPanel",
       "ObtainedPopup",
       "InventoryPanel"},
      {"salvage-item",
       "veteran",
       Scope::Header | Scope::Items,
       Nothing,
       OpenInventoryOnTheSpareCore,
       [](Game& game) { PressAndConfirm(game, "InventoryPanel/Button_Salvage"); },
       true,
       {},
       {},
       nullptr,
       nullptr,
       "InventoryPanel"},
      {"remove-equip",
       "veteran",
       Scope::Header | Scope::Items | Scope::Team,
       Nothing,
       OpenInventoryOnTheWornCore,
       [](Game& game) { PressAndConfirm(game, "InventoryPanel/Button_Unequip"); },
       true,
       RemovedCoreShownWhenTakenOut,
       {},
       "InventoryPanel",
       nullptr,
       "InventoryPanel"},
  };
  return changes;
}

// The 500 chests opened at once held a core each, and each is listed by itself, as the reply lists them: a core's entry
// shows no count, so that many of a kind under one entry would read as one.
void EachPieceListed(Game& game) {
  if (!game.IsShown("ObtainedPopup")) return;
  EXPECT_EQ(RewardsShown(game).size(), 500u);
}

// The other uses of an item from the inventory, whose popups tell what they gave: the energy that a pack restores, and
// the pieces that many chests hold, each listed by itself. The use is the inventory's own change, tried again from
// another stack or button.
Change InventoryUse(std::function<void(TestServer&)> prepare, std::function<void(Game&)> open, const char* button,
                    std::function<void(Game&)> check = {}) {
  return {"use-item",
          "veteran",
          Scope::Header | Scope::Items,
          std::move(prepare),
          std::move(open),
          [button](Game& game) { game.Press(button); },
          true,
          std::move(check),
          {},
          "InventoryPanel",
          "ObtainedPopup",
          "InventoryPanel"};
}

const std::vector<Change>& EnergyPackChanges() {
  static const std::vector<Change> changes = {
      InventoryUse(SpendEnergy, OpenInventoryOnAnEnergyPack, "InventoryPanel/Button_Use", ExpectEnergyGivenBackShown)};
  return changes;
}

const std::vector<Change>& ChestsOpenedAtOnceChanges() {
  static const std::vector<Change> changes = {
      InventoryUse(Nothing, OpenInventoryOnAChest, "InventoryPanel/Button_OpenAll", EachPieceListed)};
  return changes;
}

}  // namespace

WENDLE_UNCERTAIN_OUTCOMES(TeamEditing, TeamEditingChanges);
WENDLE_UNCERTAIN_OUTCOMES(Inventory, InventoryChanges);
WENDLE_SETTLED_AS_ANSWERED(Inventory, InventoryChanges);
WENDLE_UNCERTAIN_OUTCOMES(EnergyPack, EnergyPackChanges);
WENDLE_SETTLED_AS_ANSWERED(EnergyPack, EnergyPackChanges);
WENDLE_UNCERTAIN_OUTCOMES(ChestsOpenedAtOnce, ChestsOpenedAtOnceChanges);
WENDLE_SETTLED_AS_ANSWERED(ChestsOpenedAtOnce, ChestsOpenedAtOnceChanges);

}  // namespace wendle::uncertain
