#include <string>

#include "data/catalogue/zibo_database_helper.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/market/inventory/inventory_controller.h"
#include "session/zibo_session_helper.h"
#include "support/game/game_test.h"
#include "widgets/items/item_cell.h"

namespace wendle {
namespace {

class Inventory : public GameTest {
 protected:
  void Open(std::string_view username = "veteran") {
    game.SignIn(username);
    PressAndSettle("Button_Inventory");
  }

  void PressAndSettle(std::string_view path) {
    game.Press(path);
    game.Settle();
  }

  static InventoryController& Screen() { return *Engine::Find<InventoryController>(); }

  // Selects the first shown stack of that item type.
  void Choose(std::string_view type) {
    const auto& items = Screen().DisplayedItems();
    for (std::size_t index = 0; index < items.size(); ++index) {
      const auto kind = ZiboDatabaseHelper::GetItemBaseById(items[index]->accountItemItemBaseId);
      if (kind && kind->type == type) {
        Screen().SelectItem(items[index]);
        game.Settle();
        return;
      }
    }
    FAIL() << "no " << type << " shown";
  }
};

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
  Choose("PrimalCore");
  EXPECT_TRUE(game.IsShown("Button_Forge"));
  game.Screenshot("inventory-core");
  game.Screenshot("inventory-core-small", {1280, 720});
}

TEST_F(Inventory, OpeningChestsBooksTheCountThatWasSent) {
  Open();
  PressAndSettle("Tab_Chest");
  Choose("PrimalChest");
  const AccountItemObj& chests = *ZiboSessionHelper::GetAccountItemByType(ItemBaseType::PrimalChest);
  const int held = chests.quantity;
  EXPECT_EQ(game.TextOf("Button_OpenAll"), "Open 500");
  game.Screenshot("inventory-chest");

  game.server.HoldReplies();
  PressAndSettle("Button_OpenAll");
  EXPECT_TRUE(game.ShowsText("Opening..."));
  game.TryPress("Button_Open");  // Refused under the same key.
  game.server.Release();
  game.Settle();
  EXPECT_EQ(game.server.Calls("use-item"), 1);
  EXPECT_TRUE(game.IsShown("ObtainedPopup"));
  EXPECT_EQ(ZiboSessionHelper::GetAccountItemByType(ItemBaseType::PrimalChest)->quantity, held - 500);
  EXPECT_EQ(game.server.Stack("veteran", "PrimalChest").quantity, held - 500);
  game.Screenshot("inventory-opened");
}

TEST_F(Inventory, AnEnergyPackAtFullEnergyIsRefusedAndOtherwiseUsed) {
  Open();
  PressAndSettle("Tab_Consumable");
  Choose("EnergyPack");
  ZiboSessionHelper::GetAccountStat()->dailyEnergyCount = 0;
  PressAndSettle("Button_Use");
  EXPECT_TRUE(game.ShowsText("You have full energy"));
  EXPECT_EQ(game.server.Calls("use-item"), 0);
  PressAndSettle("ErrorPanel/Button_Ok");

  ZiboSessionHelper::GetAccountStat()->dailyEnergyCount = 4;
  game.server.Account("veteran").AccountStat->dailyEnergyCount = 4;
  PressAndSettle("Button_Use");
  EXPECT_TRUE(game.ShowsText("Cannot go beyond Energy Cap."));
  PressAndSettle("Button_Yes");
  EXPECT_EQ(game.server.Calls("use-item"), 1);
  EXPECT_EQ(ZiboSessionHelper::GetAccountStat()->dailyEnergyCount, 0);
}

TEST_F(Inventory, MaterialsHandOffToTheirForges) {
  Open();
  int labOpened = 0;
  Engine::Find<ZiboLobbyController>()->hooks.displayLabResearch = {&Screen(), [&] { ++labOpened; }};
  PressAndSettle("Tab_Material");
  Choose("ZxpBooster");
  PressAndSettle("Button_Use");
  EXPECT_EQ(labOpened, 1);
  EXPECT_EQ(game.server.Calls("use-item"), 0);
  Choose("HonorCore");
  EXPECT_FALSE(game.IsShown("Button_Use"));
}

TEST_F(Inventory, AnEquippedCoreIsTakenOutOfEveryTeam) {
  Open();
  PressAndSettle("Tab_PrimalCore");
  const std::vector<Ref<AccountItemObj>> cores = Screen().DisplayedItems();
  for (const Ref<AccountItemObj>& item : cores) {
    if (!ZiboSessionHelper::IsPrimalCoreBeingUsed(item->id)) continue;
    Screen().SelectItem(item);
    game.Settle();
    PressAndSettle("Button_Unequip");
    PressAndSettle("Button_Yes");
    EXPECT_EQ(game.server.Calls("remove-equip"), 1);
    EXPECT_FALSE(ZiboSessionHelper::IsPrimalCoreBeingUsed(item->id));
    EXPECT_TRUE(game.ShowsText("REMOVED FROM TEAMS"));
    return;
  }
  FAIL() << "no core is worn";
}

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
