#include "uncertain_outcome.h"

#include <set>
#include <string>
#include <vector>

#include "base/random.h"
#include "data/catalogue/zibo_database_helper.h"
#include "devserver/core/realm.h"
#include "screens/forge/mana/mana_forge_controller.h"
#include "screens/forge/meta/forge_controller.h"
#include "screens/forge/primal/primal_forge_controller.h"
#include "screens/forge/scroll/scroll_forge_controller.h"
#include "session/zibo_session_helper.h"
#include "widgets/items/item_grid_list.h"

namespace wendle::uncertain {
namespace {

// Of the veteran's primal cores: a bare Fang Core I, a worn and enchanted Leech Core III, and a Bloom Core I at +3.
constexpr auto BARE_CORE = "veteran-piece-44";
constexpr auto WORN_CORE = "veteran-piece-34";
constexpr auto GRADED_CORE = "veteran-piece-50";
constexpr auto ELDER_SCROLL = "veteran-piece-88";
// Of the veteran's runes: a Moon Might Rune I at +2, a bare Star Might Rune I, and a worn Moon Ward Rune I.
constexpr auto GRADED_RUNE = "veteran-piece-71";
constexpr auto BARE_RUNE = "veteran-piece-74";
constexpr auto WORN_RUNE = "veteran-piece-37";
// The spirit stations open on the first creature; two back is the one that the world keeps ready for them.
constexpr int BACK_TO_CINDERPAW = 2;
constexpr auto MORPHED_EYES = "Part_0";
constexpr auto TAIL = "Part_5";

constexpr Scope PAID = Scope::Header | Scope::Items;
constexpr Scope PAID_BY_A_CREATURE = Scope::Header | Scope::Items | Scope::Team;

template <class Forge>
void ChooseForgeEntry(Game& game, const std::string& id) {
  Forge& forge = *Engine::Find<Forge>();
  const auto index = forge.List().IndexOf(id);
  ASSERT_TRUE(index) << id;
  Node* cell = ScrollToCell(*forge.grid, *index, forge.List().LastEntry());
  ASSERT_NE(cell, nullptr);
  game.Step();
  game.Press(*cell);
  game.Settle();
}

void OpenMetaForgeOnAPolishedCrystal(Game& game) {
  PressAndSettle(game, "Button_Forge");
  PressAndSettle(game, "ButtonMeta");
  PressAndSettle(game, "MetaForgePanel/Filter_Type/Button_Next");
  ChooseForgeEntry<ForgeController>(game, "veteran-piece-84");
}

// The server's next roll of chance succeeds, as an upgrade of a polished crystal may: a failed one changes nothing on
// the screen that a lost reply could leave otherwise.
void NextRollSucceeds(TestServer& server) {
  Random& random = server.Realm().random;
  for (Random next = random; next.Float01() > 0.5f; next = random) random.Float01();
}

// The veteran's record of the highest grade, as the cores that the account holds show it: a core that comes back from
// the forge raises the record that the client keeps.
void RecordTheHighestGrade(TestServer& server) { server.Account("veteran").AccountStat->highestPrimalGrade = 15; }

void OpenPrimalForgeOn(Game& game, const std::string& id) {
  PressAndSettle(game, "Button_Forge");
  PressAndSettle(game, "ButtonPrimal");
  ChooseForgeEntry<PrimalForgeController>(game, id);
}

void OpenManaForgeOn(Game& game, const std::string& id) {
  PressAndSettle(game, "Button_Forge");
  PressAndSettle(game, "ButtonMana");
  Engine::Find<ManaForgeController>()->SelectManaCore(ZiboSessionHelper::GetManaCoreById(id));
  game.Settle();
}

void OpenScrollForge(Game& game) {
  PressAndSettle(game, "Button_Forge");
  PressAndSettle(game, "ButtonScroll");
}

// "ButtonSpiritForge" of the forge choice, or a station of the laboratory, on the creature kept for it.
void OpenStation(Game& game, std::string_view from, std::string_view station, std::string_view panel) {
  PressAndSettle(game, from);
  PressAndSettle(game, station);
  for (int step = 0; step < BACK_TO_CINDERPAW; ++step) PressAndSettle(game, std::string(panel) + "/Button_PrevZibo");
}

void OpenSpiritMorphOn(Game& game, std::string_view part) {
  OpenStation(game, "Button_Laboratory", "ButtonSpiritMorph", "SpiritMorphPanel");
  PressAndSettle(game, part);
}

const std::vector<Change>& ForgeChanges() {
  static const std::vector<Change> changes = {
      {"craft-meta",
       "veteran",
       Scope::Header | Scope::Items,
       Nothing,
       [](Game& game) {
         PressAndSettle(game, "Button_Forge");
         PressAndSettle(game, "ButtonMeta");
         PressAndSettle(game, "MetaForgePanel/Tab_Craft");
         ChooseForgeEntry<ForgeController>(game, "craft:Chipped Fiery Crystal");
       },
       [](Game& game) { game.Press("MetaForgePanel/Button_Craft"); },
       true,
       {},
       {},
       // The crystal made is chosen among those owned, which a fresh opening does not do.
       nullptr,
       nullptr,
       "MetaForgePanel"},
      {"upgrade-meta",
       "veteran",
       Scope::Header | Scope::Items,
       NextRollSucceeds,
       OpenMetaForgeOnAPolishedCrystal,
       [](Game& game) { game.Press("MetaForgePanel/Button_Upgrade"); },
       true,
       {},
       {},
       // An upgraded crystal turns the filters back to All, which a fresh opening on it does not.
       nullptr,
       nullptr,
       "MetaForgePanel"},
      {"salvage-meta", "veteran", Scope::Header | Scope::Items, Nothing, OpenMetaForgeOnAPolishedCrystal,
       [](Game& game) { PressAndConfirm(game, "MetaForgePanel/Button_Salvage"); }, true},
      {"reset-item",
       "veteran",
       PAID,
       Nothing,
       [](Game& game) { OpenPrimalForgeOn(game, GRADED_CORE); },
       [](Game& game) { PressAndConfirm(game, "PrimalForgePanel/Button_Reset"); },
       true,
       {},
       {},
       "PrimalForgePanel",
       nullptr,
       "PrimalForgePanel"},
      {"salvage-item", "veteran", PAID, Nothing, [](Game& game) { OpenPrimalForgeOn(game, BARE_CORE); },
       [](Game& game) { PressAndConfirm(game, "PrimalForgePanel/Button_Salvage"); }, true},
      {"disenchant-item",
       "veteran",
       PAID,
       RecordTheHighestGrade,
       [](Game& game) { OpenPrimalForgeOn(game, WORN_CORE); },
       [](Game& game) { PressAndConfirm(game, "PrimalForgePanel/Button_Disenchant"); },
       true,
       {},
       {},
       "PrimalForgePanel",
       nullptr,
       "PrimalForgePanel"},
      {"enchant-item",
       "veteran",
       PAID,
       Nothing,
       [](Game& game) {
         OpenPrimalForgeOn(game, BARE_CORE);
         PressAndSettle(game, "PrimalForgePanel/Button_Enchant");
       },
       [](Game& game) { PressAndConfirm(game, "PrimalEnchantPanel/Button_EnchantItem"); },
       true,
       {},
       {},
       "PrimalEnchantPanel",
       "ObtainedPopup"},
      {"remove-equip",
       "veteran",
       PAID | Scope::Team,
       Nothing,
       [](Game& game) { OpenPrimalForgeOn(game, WORN_CORE); },
       [](Game& game) { PressAndConfirm(game, "PrimalForgePanel/Button_Unequip"); },
       true,
       {},
       {},
       "PrimalForgePanel"},
      {"merge-scroll",
       "veteran",
       PAID,
       Nothing,
       [](Game& game) {
         OpenScrollForge(game);
         PressAndSettle(game, "ScrollForgePanel/Tab_Craft");
         ChooseForgeEntry<ScrollForgeController>(
             game, "craft:" + ZiboDatabaseHelper::GetItemBaseByName("Winter Morph Scroll")->id);
       },
       [](Game& game) { PressAndConfirm(game, "ScrollForgePanel/Button_Merge"); },
       true,
       {},
       {},
       // Likewise the scroll made.
       nullptr,
       nullptr,
       "ScrollForgePanel"},
      {"salvage-scroll", "veteran", PAID, Nothing,
       [](Game& game) {
         OpenScrollForge(game);
         ChooseForgeEntry<ScrollForgeController>(game, ELDER_SCROLL);
       },
       [](Game& game) { PressAndConfirm(game, "ScrollForgePanel/Button_Salvage"); }, true},
      {"craft-scroll",
       "veteran",
       PAID,
       Nothing,
       [](Game& game) { OpenStation(game, "Button_Forge", "ButtonSpirit", "SpiritForgePanel"); },
       [](Game& game) { game.Press("Button_Craft"); },
       true,
       {},
       {},
       "SpiritForgePanel",
       nullptr,
       // The popup names the part that the scroll teaches, where the reward popup would list the gains.
       "SpiritForgePanel"},
      {"refine-spirit",
       "veteran",
       PAID_BY_A_CREATURE,
       Nothing,
       [](Game& game) { OpenStation(game, "Button_Laboratory", "ButtonSpiritTemple", "SpiritTemplePanel"); },
       [](Game& game) { game.Press("Button_Reborn"); },
       false,
       {},
       {},
       "SpiritTemplePanel",
       "ObtainedPopup"},
      {"morph-part",
       "veteran",
       PAID_BY_A_CREATURE,
       Nothing,
       [](Game& game) { OpenSpiritMorphOn(game, TAIL); },
       [](Game& game) { PressAndConfirm(game, "Button_Morph"); },
       false,
       {},
       {},
       "SpiritMorphPanel",
       "ObtainedPopup"},
      {"extract-morph-part",
       "veteran",
       PAID_BY_A_CREATURE,
       Nothing,
       [](Game& game) { OpenSpiritMorphOn(game, MORPHED_EYES); },
       [](Game& game) { PressAndConfirm(game, "Button_Extract"); },
       true,
       {},
       {},
       "SpiritMorphPanel"},
  };
  return changes;
}

}  // namespace

// The mana-core forge sends the same changes as the primal one, through rounds of its own.
const std::vector<Change>& ManaForgeChanges() {
  static const std::vector<Change> changes = {
      {"upgrade-item",
       "veteran",
       PAID,
       Nothing,
       [](Game& game) {
         OpenManaForgeOn(game, GRADED_RUNE);
         PressAndSettle(game, "ManaForgePanel/Button_Plus");
       },
       [](Game& game) { game.Press("ManaForgePanel/Button_Upgrade"); },
       true,
       {},
       {},
       nullptr,
       nullptr,
       "ManaForgePanel"},
      {"reset-item",
       "veteran",
       PAID,
       Nothing,
       [](Game& game) { OpenManaForgeOn(game, GRADED_RUNE); },
       [](Game& game) { PressAndConfirm(game, "ManaForgePanel/Button_Reset"); },
       true,
       {},
       {},
       "ManaForgePanel"},
      {"salvage-item", "veteran", PAID, Nothing, [](Game& game) { OpenManaForgeOn(game, BARE_RUNE); },
       [](Game& game) { PressAndConfirm(game, "ManaForgePanel/Button_Salvage"); }, true},
      {"remove-equip",
       "veteran",
       PAID | Scope::Team,
       Nothing,
       [](Game& game) { OpenManaForgeOn(game, WORN_RUNE); },
       [](Game& game) { PressAndConfirm(game, "ManaForgePanel/Button_Unequip"); },
       true,
       {},
       {},
       "ManaForgePanel"},
  };
  return changes;
}

WENDLE_UNCERTAIN_OUTCOMES(Forge, ForgeChanges);
WENDLE_UNCERTAIN_OUTCOMES(ManaForge, ManaForgeChanges);
WENDLE_SETTLED_AS_ANSWERED(Forge, ForgeChanges);
WENDLE_SETTLED_AS_ANSWERED(ManaForge, ManaForgeChanges);

namespace {

class ForgeGains : public GameTest {};

// A merge makes one scroll. After its lost reply, a scroll of the same kind that reached the account meanwhile is not
// shown as a second.
TEST_F(ForgeGains, ALostMergeShowsTheOneScrollThatItMade) {
  game.SignIn("veteran");
  const std::string winter = ZiboDatabaseHelper::GetItemBaseByName("Winter Morph Scroll")->id;
  OpenScrollForge(game);
  PressAndSettle(game, "ScrollForgePanel/Tab_Craft");
  ChooseForgeEntry<ScrollForgeController>(game, "craft:" + winter);
  std::set<std::string> held;
  for (const auto& item : game.server.Account("veteran").accountItems) held.insert(item->id);
  // A scroll with a part of its own, which the popup would name too if it took the gift for made.
  const auto gift = MakeRef<AccountItemObj>(
      AccountItemObj{.id = "gift-scroll", .quantity = 1, .accountItemItemBaseId = winter, .itemBaseID = winter});
  gift->ItemMetadatas = MakeRef<AccountItemMetadataObjList>();
  gift->ItemMetadatas->items.push_back(
      MakeRef<AccountItemMetadataObj>(AccountItemMetadataObj{.name = "Part", .value = TAIL}));
  game.server.Account("veteran").accountItems.push_back(gift);
  game.server.DropReply("merge-scroll", 1);
  PressAndConfirm(game, "ScrollForgePanel/Button_Merge");
  game.Advance(20);
  game.server.Heal();
  game.Settle();
  EXPECT_FALSE(game.IsShown("ErrorPanel"));
  ASSERT_TRUE(game.IsShown("ObtainedPopup"));
  // As after its reply, the popup names the part of the scroll that the server made, and of no other.
  std::vector<std::string> parts;
  for (const auto& item : game.server.Account("veteran").accountItems) {
    const auto part = item->FindMetadata("Part");
    if (held.contains(item->id) || item->id == "gift-scroll" || !part) continue;
    parts.push_back(ZiboDatabaseHelper::GetPartBase(part->value)->partName);
  }
  EXPECT_EQ(RewardsShown(game), parts);
  EXPECT_EQ(parts.size(), 1);
  game.Screenshot("scroll-forge-merged-uncertain");
}

}  // namespace
}  // namespace wendle::uncertain
