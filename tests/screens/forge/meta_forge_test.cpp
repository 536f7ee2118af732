#include "base/format.h"
#include "base/lists.h"
#include "base/text.h"
#include "devserver/rules/forging.h"
#include "engine/ui/label.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/forge/meta/forge_controller.h"
#include "session/zibo_session_helper.h"
#include "support/engine/inspection.h"
#include "support/game/game_test.h"
#include "support/game/guidance_press.h"
#include "widgets/items/item_grid_list.h"

namespace wendle {
namespace {

// The veteran's Polished Cresence Crystal sits in no team; the Perfect Cresence Crystal is worn.
constexpr auto POLISHED = "veteran-piece-84";
constexpr auto WORN = "veteran-piece-40";
constexpr auto WITH_SPECIAL = "veteran-piece-42";  // A Perfect Glacier Crystal, whose special trait is a long sentence.
constexpr int CRYSTAL_ESSENCES = 3;
constexpr int CRYSTAL_SHARDS = 5000;

class MetaForge : public GameTest {
 protected:
  void Open() {
    game.SignIn("veteran");
    PressAndSettle("Button_Forge");
    PressAndSettle("ButtonMeta");
    ASSERT_TRUE(game.IsShown("MetaForgePanel"));
  }

  void PressAndSettle(std::string_view path) {
    game.Press(path);
    game.Settle();
  }

  void ChooseEntry(const std::string& id) {
    const auto index = Forge().List().IndexOf(id);
    ASSERT_TRUE(index) << id;
    Node* cell = ScrollToCell(*Forge().grid, *index);
    ASSERT_NE(cell, nullptr);
    game.Step();
    game.Press(*cell);
    game.Settle();
  }

  void Confirm() { PressAndSettle("ConfirmationPopup/Button_Yes"); }

  static ForgeController& Forge() { return *Engine::Find<ForgeController>(); }
  static int Held(ItemBaseType type) { return ZiboSessionHelper::GetAccountItemQuantityByType(type); }
  static int Shards() { return ZiboSessionHelper::GetAccountWallet()->shardAmount; }
  static const AccountStatObj& Stats() { return *ZiboSessionHelper::GetAccountWallet()->AccountStat; }
  static bool IsWaiting() { return Engine::Find<ZiboLobbyController>()->HasPendingInlineRequests(); }
};

TEST_F(MetaForge, ShowsACrystalsTraitsAndTheSlotsThatItsUpgradeAdds) {
  Open();
  EXPECT_EQ(Forge().selectedType, ForgeController::OWNED_TAB);
  ChooseEntry(POLISHED);
  ASSERT_TRUE(Forge().SelectedMeta());
  EXPECT_EQ(game.TextOf("MetaForgePanel/Text_Name"), "Polished Cresence Crystal");
  // Grade 3 adds a trait and a special.
  EXPECT_EQ(game.TextOf("MetaForgePanel/Trait_2/Text_Value"), "Random");
  EXPECT_EQ(game.TextOf("MetaForgePanel/Special_0/Text_Value"), "Random");
  EXPECT_EQ(game.TextOf("MetaForgePanel/Text_Rate"), "60% Success");
  game.Screenshot("meta-forge");
  game.Screenshot("meta-forge-small", {1280, 720});
}

// What a special trait does is a sentence: its row shows the trait's name beside it. The salvage's gain stands clear of
// the button's rounded corners. Both at every size.
TEST_F(MetaForge, ASpecialTraitAndTheSalvageGainCanBeReadAtEverySize) {
  constexpr float BUTTON_CORNER = 24;
  Open();
  ChooseEntry(WITH_SPECIAL);
  ASSERT_TRUE(game.IsShown("MetaForgePanel/Special_0"));
  game.AtEverySize("meta-forge-special", [&](PixelSize) {
    game.ExpectApart("MetaForgePanel/Special_0/Text_Name", "MetaForgePanel/Special_0/Text_Value");
    const Rect button = game.Find("MetaForgePanel/Button_Salvage").WorldRect();
    for (const char* piece : {"Button_Salvage/Image_Essence", "Button_Salvage/Text_Gain"}) {
      const Rect drawn = DrawnRect(game.Find(piece));
      EXPECT_GE(drawn.min.x, button.min.x + BUTTON_CORNER) << piece;
      EXPECT_LE(drawn.max.x, button.max.x - BUTTON_CORNER) << piece;
    }
  });
}

// The guide's close button stands clear of the forge's info button that opened it and of its close button, and below
// the header, at every size.
TEST_F(MetaForge, TheGuidesCloseButtonStandsClearOfTheForgesButtons) {
  Open();
  PressAndSettle("MetaForgePanel/Button_Info");
  ASSERT_TRUE(game.IsShown("InfoPopup"));
  game.AtEverySize("meta-forge-guide", [&](PixelSize) {
    for (const char* other : {"MetaForgePanel/Button_Info", "MetaForgePanel/Button_Close"})
      game.ExpectCloseClear("InfoPopup/Button_Close", other);
  });
}

TEST_F(MetaForge, ACraftedCrystalIsPaidOnceAndOpensSelectedOnTheOwnedTab) {
  Open();
  PressAndSettle("MetaForgePanel/Tab_Craft");
  ChooseEntry("craft:Chipped Fiery Crystal");
  game.Screenshot("meta-forge-craft");
  const int essences = Held(ItemBaseType::FieryEssence);
  const int shards = Shards();
  const int spent = Stats().dailySpendShard;
  const int crafted = Stats().metaCraftCount;

  game.server.HoldReplies();
  game.Press("MetaForgePanel/Button_Craft");
  game.TryPress("MetaForgePanel/Button_Craft");
  game.server.Release();
  game.Settle();

  EXPECT_EQ(game.server.Calls("craft-meta"), 1);
  EXPECT_EQ(Held(ItemBaseType::FieryEssence), essences - CRYSTAL_ESSENCES);
  EXPECT_EQ(Shards(), shards - CRYSTAL_SHARDS);
  EXPECT_EQ(Stats().dailySpendShard, spent + CRYSTAL_SHARDS);
  EXPECT_EQ(Stats().metaCraftCount, crafted + 1);
  EXPECT_EQ(Forge().selectedType, ForgeController::OWNED_TAB);
  ASSERT_TRUE(Forge().SelectedMeta());
  EXPECT_EQ(Forge().SelectedMeta()->metaBaseObj->name, "Chipped Fiery Crystal");
  EXPECT_FALSE(IsWaiting());
}

// The quest guidance walks the craft through the hub's hooks alone, pressing where each one points.
TEST_F(MetaForge, TheGuidancePointsAtTheCraftTabTheFirstCreaturesCrystalAndTheCraftButton) {
  Open();
  LobbyHooks& hooks = Engine::Find<ZiboLobbyController>()->hooks;
  bool selected = true;
  hooks.isGuidanceCraftTabSelected(selected);
  EXPECT_FALSE(selected);
  ASSERT_TRUE(PressGuidanceTarget(game, hooks.guidanceCraftTabTarget));
  hooks.isGuidanceCraftTabSelected(selected);
  EXPECT_TRUE(selected);

  ASSERT_TRUE(PressGuidanceTarget(game, hooks.guidanceCraftableMetaTargetForFirstTeamZibo));
  ASSERT_TRUE(Forge().SelectedMetaBase());
  EXPECT_NE(Forge().SelectedMetaBase()->type, "Essence");
  ASSERT_TRUE(PressGuidanceTarget(game, hooks.guidanceCraftButtonTarget));
  EXPECT_EQ(game.server.Calls("craft-meta"), 1);
}

TEST_F(MetaForge, EssencesCostTenFragmentsAndAThousandShardsEachAndKeepTheCraftTab) {
  Open();
  PressAndSettle("MetaForgePanel/Tab_Craft");
  ChooseEntry("craft:Fiery Essence");
  for (int press = 0; press < 10; ++press) game.TryPress("MetaForgePanel/Button_AddTen");
  game.Settle();
  EXPECT_EQ(Forge().CraftQuantity(), 99);
  EXPECT_FALSE(game.CanPress("MetaForgePanel/Button_AddOne"));
  PressAndSettle("MetaForgePanel/Button_MinusTen");
  for (int press = 0; press < 10; ++press) game.TryPress("MetaForgePanel/Button_MinusTen");
  game.Settle();
  EXPECT_EQ(Forge().CraftQuantity(), 1);
  for (int press = 0; press < 4; ++press) PressAndSettle("MetaForgePanel/Button_AddOne");

  const int fragments = Held(ItemBaseType::MetaFragment);
  const int essences = Held(ItemBaseType::FieryEssence);
  const int shards = Shards();
  const int crafted = Stats().metaCraftCount;
  PressAndSettle("MetaForgePanel/Button_EssenceCraft");
  EXPECT_EQ(Held(ItemBaseType::MetaFragment), fragments - 50);
  EXPECT_EQ(Shards(), shards - 5000);
  EXPECT_EQ(Held(ItemBaseType::FieryEssence), essences + 5);
  EXPECT_EQ(Stats().metaCraftCount, crafted);
  EXPECT_EQ(Forge().selectedType, ForgeController::CRAFT_TAB);
}

TEST_F(MetaForge, AFailedUpgradeRollStillTakesItsCostsAndKeepsTheFilters) {
  Open();
  PressAndSettle("MetaForgePanel/Filter_Type/Button_Next");
  ChooseEntry(POLISHED);
  const int essences = Held(ItemBaseType::CresenceEssence);
  const int shards = Shards();
  const int spent = Stats().dailySpendShard;
  game.server.Rewrite("upgrade-meta", [](Json& reply) { reply.Find("data")->Set("obtainedItems", Json::Array()); });
  PressAndSettle("MetaForgePanel/Button_Upgrade");
  EXPECT_TRUE(game.ShowsText("Upgrade Failed"));
  EXPECT_EQ(Held(ItemBaseType::CresenceEssence), essences - 9);
  EXPECT_EQ(Shards(), shards - 20000);
  EXPECT_EQ(Stats().dailySpendShard, spent);
  EXPECT_EQ(Forge().filterTypeIndex, 1);
  EXPECT_EQ(Forge().SelectedMeta()->accountItemObj->id, POLISHED);
}

// The question before a salvage names the crystal and the essence that it gives back, as the inventory's does, with
// the amount on the line of the essence that it counts at every size; the crystal goes and its essence comes once the
// player agrees.
TEST_F(MetaForge, ASalvageAsksWithTheCrystalAndItsEssenceAndPaysIt) {
  Open();
  ChooseEntry(POLISHED);
  ASSERT_TRUE(Forge().SelectedMeta() && Forge().SelectedMeta()->metaBaseObj);
  const MetaBaseObj kind = *Forge().SelectedMeta()->metaBaseObj;
  const int essences = Held(ItemBaseType::CresenceEssence);
  PressAndSettle("MetaForgePanel/Button_Salvage");
  const std::string gained = FormatCount(kind.salvageReturn) + std::string(NO_BREAK_SPACE) + "Cresence Essence";
  EXPECT_TRUE(game.ShowsText(Format("Salvaging {0} gives {1}.", kind.name, gained)));
  EXPECT_TRUE(game.ShowsText("ARE YOU SURE?"));
  game.AtEverySize("meta-forge-salvage-question", [&](PixelSize) {
    const Label& question = game.Find<Label>("ConfirmationPopup/Text_Question");
    EXPECT_GT(question.Lines().OffsetOf(question.Text().find("Cresence Essence")), 0) << "the amount ends a line";
  });
  EXPECT_EQ(game.server.Calls("salvage-meta"), 0);
  Confirm();
  EXPECT_EQ(game.server.Calls("salvage-meta"), 1);
  EXPECT_EQ(Held(ItemBaseType::CresenceEssence), essences + kind.salvageReturn);
  EXPECT_FALSE(Forge().List().IndexOf(POLISHED));
}

// After a lost reply the reload tells how the roll went, and the popup says it as after an answered press: Success
// for a crystal that the server upgraded, Upgrade Failed for one that it did not.
TEST_F(MetaForge, AnUpgradeWhoseReplyWasLostTellsHowTheRollWent) {
  Open();
  PressAndSettle("MetaForgePanel/Filter_Type/Button_Next");
  ChooseEntry(POLISHED);
  const auto kindOnServer = [this] {
    return FindById(game.server.Account("veteran").accountItems, POLISHED)->accountItemItemBaseId;
  };
  const std::string before = kindOnServer();
  game.server.DropReply("upgrade-meta", 1);
  PressAndSettle("MetaForgePanel/Button_Upgrade");
  game.Settle();
  ASSERT_EQ(game.server.Calls("upgrade-meta"), 1);
  const bool upgraded = kindOnServer() != before;
  // The panel's rate reads "... Success" too: the popup's title is what tells.
  EXPECT_EQ(game.IsShown("ObtainedPopup"), upgraded);
  if (upgraded) {
    EXPECT_EQ(game.TextOf("ObtainedPopup/Text_Title"), "Success");
  }
  EXPECT_EQ(game.ShowsText("Upgrade Failed"), !upgraded);
  EXPECT_FALSE(game.IsShown("ErrorPanel"));
  EXPECT_EQ(ZiboSessionHelper::GetAccountItemById(POLISHED)->GetItemBaseId(), kindOnServer());
}

TEST_F(MetaForge, AWornCrystalComesOutOfEveryTeamBeforeItsItemsReload) {
  Open();
  ChooseEntry(WORN);
  EXPECT_FALSE(game.CanPress("MetaForgePanel/Button_Salvage"));
  PressAndSettle("MetaForgePanel/Button_Unequip");
  Confirm();
  EXPECT_FALSE(ZiboSessionHelper::IsMetaCrystalBeingUsed(WORN));
  EXPECT_FALSE(devserver::IsWorn(game.server.Account("veteran"), WORN));
  EXPECT_TRUE(game.ShowsText("REMOVED FROM TEAMS"));
  EXPECT_FALSE(IsWaiting());
}

}  // namespace
}  // namespace wendle
