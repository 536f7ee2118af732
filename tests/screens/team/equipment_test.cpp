/*
 * Dresses the creatures of the team being edited: the equipment panel shows one slot at a time,
 * and its pickers put on or take off cores, runes and crystals. Every change lands in the
 * session's edit team, kept as parallel lists with one text per slot, where "null" means nothing
 * there. The tests press the buttons and then read those lists, checking that the other slots stay
 * as they were. The priorities of a slot are one such text, with its numbers parted by colons.
 */
#include "data/catalogue/zibo_database_helper.h"
#include "devserver/core/account.h"
#include "engine/ui/picture.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/team/editor/edit_team_controller.h"
#include "screens/team/equipment/equipment_pickers.h"
#include "screens/team/equipment/zibo_equipment_controller.h"
#include "screens/team/team_fixture.h"
#include "session/zibo_session_helper.h"

namespace wendle {
namespace {

// Slot 0 of the adventurer's default team wears a core, a rune and a crystal; slot 1 a core.
constexpr auto FIRST_CORE = "adventurer-piece-34";
constexpr auto SECOND_CORE = "adventurer-piece-35";
// Worn by neither slot 0 nor slot 1, so any slot may take it.
constexpr auto FREE_CORE = "adventurer-piece-38";

class Equipment : public TeamScreenTest {
 protected:
  void OpenSlot(int slot, std::string_view configs = "") {
    // Goes into the server's copy of the first team before the editor signs in and loads it. An
    // empty text leaves the account's own configs in place.
    if (!configs.empty()) game.server.Account("adventurer").accountTeams.front()->configs = configs;
    OpenEditor();
    PressSlot("Button_Equipment", slot);
  }
  static ZiboEquipmentController& Panel() { return *Engine::Find<ZiboEquipmentController>(); }
  static std::vector<std::string> Configs() { return ZiboSessionHelper::GetCurrentEditTeamConfigs(); }
  // A list that is too short makes at() throw, so a missing slot ends the test rather than reading
  // past the end.
  static std::string Slot(std::vector<std::string> ids, int slot) { return ids.at(static_cast<std::size_t>(slot)); }
};

TEST_F(Equipment, ShowsTheDefaultsOfAnEmptyOrUnreadableConfigAndWritesOnlyOnAStep) {
  // Slot 2 has a text that is no config at all.
  OpenSlot(0, "null,2:2:2:2:1:7,9:x");
  const ZiboPriorities defaults = ZiboPriorities::Defaults();
  EXPECT_EQ(Panel().GetPriorities().moon, defaults.moon);
  EXPECT_EQ(game.TextOf("Priority_Moon/Text_Value"), "Normal");
  EXPECT_EQ(game.TextOf("Priority_Skill/Text_Value"), "Immediate");
  // Showing the defaults must not write them: the slot stays "null" until the player takes a step.
  EXPECT_EQ(Slot(Configs(), 0), "null");
  game.Screenshot("team-equipment");
  game.Screenshot("team-equipment-large", {1920, 1080});

  PressAndSettle("Priority_Moon/Button_Next");
  EXPECT_EQ(game.TextOf("Priority_Moon/Text_Value"), "High");
  // The first step writes all five fields, the defaults with moon raised from 2 to 3. The other
  // slots keep their texts to the letter, even the sixth field and the one that cannot be read.
  EXPECT_EQ(Configs(), (std::vector<std::string>{"3:2:2:2:1", "2:2:2:2:1:7", "9:x"}));
  PressAndSettle("Priority_Moon/Button_Next");
  // The choices go round: the step after High is Never.
  EXPECT_EQ(game.TextOf("Priority_Moon/Text_Value"), "Never");
  // Either sign of an unsaved change will do, the button on screen or the session's own mark.
  EXPECT_TRUE(game.IsShown("Button_Confirm") || ZiboSessionHelper::IsCurrentEditTeamDirty());

  // Paging on: a config with a sixth field reads its first five; one that is not numbers shows the defaults.
  PressAndSettle("Button_NextChar");
  EXPECT_EQ(Panel().GetZiboIndex(), 1);
  EXPECT_EQ(game.TextOf("Priority_Skill/Text_Value"), "Immediate");
  PressAndSettle("Button_NextChar");
  EXPECT_EQ(Panel().GetPriorities().moon, defaults.moon);
  // Looking at a slot whose text cannot be read must not overwrite it with the defaults that are
  // shown.
  EXPECT_EQ(Slot(Configs(), 2), "9:x");
  PressAndSettle("Button_NextChar");
  EXPECT_EQ(Panel().GetZiboIndex(), 0);
}

TEST_F(Equipment, PagingSkipsEmptySlots) {
  // No creature has the ids 999 and 998, so slots 1 and 2 count as empty and paging comes round to
  // slot 0 again.
  game.server.Account("adventurer").accountTeams.front()->ziboIds = "1,999,998";
  OpenSlot(0);
  PressAndSettle("Button_NextChar");
  EXPECT_EQ(Panel().GetZiboIndex(), 0);
}

TEST_F(Equipment, EquipsAndRemovesACoreThroughItsPicker) {
  OpenSlot(1);
  PressAndSettle("Button_Primal");
  EXPECT_TRUE(game.IsShown("PrimalCoreSelect"));
  // The core of slot 1 is equipped here; slot 0's is in use; a third is free.
  const auto& picker = *Engine::Find<PrimalCoreSelectController>();
  EXPECT_GE(picker.DisplayedIndexes().size(), 3U);
  // One Remove button for the core worn here, and one mark for the core that slot 0 wears.
  EXPECT_EQ(game.FindAll("PrimalCoreSelect/Button_Remove").size(), 1U);
  EXPECT_EQ(game.FindAll("PrimalCoreSelect/InUse").size(), 1U);
  game.Screenshot("team-primal-picker");
  game.Screenshot("team-primal-picker-large", {1920, 1080});

  PressAndSettle("PrimalCoreSelect/Button_Remove");
  EXPECT_EQ(Slot(ZiboSessionHelper::GetCurrentEditTeamPrimalCoreIds(), 1), "null");
  // The ids are kept per slot, so taking a core off slot 1 must not touch slot 0.
  EXPECT_EQ(Slot(ZiboSessionHelper::GetCurrentEditTeamPrimalCoreIds(), 0), FIRST_CORE);
  EXPECT_EQ(game.FindAll("PrimalCoreSelect/Button_Remove").size(), 0U);

  PressAndSettle("PrimalCoreSelect/Button_Equip");
  const std::string equipped = Slot(ZiboSessionHelper::GetCurrentEditTeamPrimalCoreIds(), 1);
  // The press takes the first Equip button, and the order of the list is left open: the core just
  // removed and the free one are both right. The core of slot 0 is not, as it is in use.
  EXPECT_TRUE(equipped == SECOND_CORE || equipped == FREE_CORE) << equipped;
  PressAndSettle("PrimalCoreSelect/Button_Close");
  EXPECT_FALSE(game.IsShown("PrimalCoreSelect"));
  EXPECT_TRUE(game.IsShown("Button_Primal/Image"));
}

// The veteran keeps every kind of core, so the picker is full and holds the longest names.
TEST_F(Equipment, TheVeteransFullPickerShowsEveryCore) {
  OpenEditor("veteran");
  game.Screenshot("team-editor-veteran");
  PressSlot("Button_Equipment", 0);
  game.Screenshot("team-equipment-veteran");
  PressAndSettle("Button_Primal");
  EXPECT_GT(Engine::Find<PrimalCoreSelectController>()->DisplayedIndexes().size(), 12U);
  game.Screenshot("team-primal-picker-veteran");
  // Steps the filter until the wanted effect comes up. The limit of 40 keeps a missing effect from
  // looping forever; the check after it then fails instead.
  for (int i = 0; i < 40 && game.TextOf("Filter_Effect/Text_Value") != "Steal Moon"; ++i) {
    PressAndSettle("Filter_Effect/Button_Next");
  }
  EXPECT_TRUE(game.ShowsText("Moon Thief Core II"));
  game.Screenshot("team-primal-picker-thieves");
}

TEST_F(Equipment, TheMetaPickerListsOnlyCrystalsOfTheCreaturesAffinity) {
  OpenSlot(0);
  PressAndSettle("Button_Meta");
  // The creature in slot 0, whose affinity the crystals have to share.
  const Ref<Zibo> zibo = ZiboSessionHelper::GetZiboById("1");
  const std::string affinity = EnumName(zibo->ziboBase->baseAffinity);
  const std::vector<Node*> cells = game.FindAll("MetaSelect/MetaCell");
  // Without any cells the loop below would pass without checking a thing.
  ASSERT_FALSE(cells.empty());
  for (Node* cell : cells) {
    EXPECT_THAT(cell->FindDescendant("Affinity")->Get<Picture>()->Path(), testing::EndsWith(affinity));
  }
  // Counts the crystals of other affinities that the account owns. There must be some, or a picker
  // without any filter would pass too. Crystals without a base record are left out of the count.
  const auto others = std::ranges::count_if(ZiboSessionHelper::GetMetaList(), [&](const Ref<MetaObj>& crystal) {
    return crystal->metaBaseObj && crystal->metaBaseObj->affinity != affinity;
  });
  EXPECT_GT(others, 0) << "the world should hold a crystal that this creature cannot wear";
  EXPECT_EQ(game.FindAll("MetaSelect/Button_Remove").size(), 1U);  // the crystal that slot 0 wears
  game.Screenshot("team-meta-picker");
  game.Screenshot("team-meta-picker-large", {1920, 1080});
  PressAndSettle("MetaSelect/Button_Remove");
  EXPECT_EQ(Slot(ZiboSessionHelper::GetCurrentEditTeamMetaIds(), 0), "null");
  EXPECT_FALSE(game.IsShown("Button_Meta/Image"));
}

TEST_F(Equipment, AMetaCellsButtonsStayBelowItsSpecialTraits) {
  OpenEditor("veteran");
  PressSlot("Button_Equipment", 0);
  PressAndSettle("Button_Meta");
  game.AtEverySize("team-meta-picker-veteran", [&](PixelSize) {
    int checked = 0;
    for (Node* cell : game.FindAll("MetaSelect/MetaCell")) {
      for (const char* name : {"Button_Remove", "Button_Equip"}) {
        // Searches active nodes only, as a button that is hidden in this cell has no place on
        // screen to compare.
        const Node* button = cell->FindDescendant(name, Search::ActiveOnly);
        if (!button) continue;
        ++checked;
        for (const Node* row : cell->FindDescendant("Effects")->Children()) game.ExpectApart(*button, *row);
      }
    }
    // The counter starts at 0 for every window size, so at least two buttons must have been
    // compared in each one.
    EXPECT_GT(checked, 1);
  });
}

TEST_F(Equipment, TheManaPickerSaysWhenNothingMatches) {
  OpenSlot(0);
  PressAndSettle("Button_Mana");
  EXPECT_EQ(game.FindAll("ManaCoreSelect/Button_Remove").size(), 1U);
  // Tries one grade after another until none of the runes fits. The text comes from the
  // controller's own constant, so rewording it does not break the test.
  for (int i = 0; i < 40 && !game.ShowsText(ManaCoreSelectController::EMPTY_TEXT); ++i) {
    PressAndSettle("Filter_Grade/Button_Next");
  }
  EXPECT_TRUE(game.ShowsText(ManaCoreSelectController::EMPTY_TEXT));
  game.Screenshot("team-mana-picker-empty");
  game.Screenshot("team-mana-picker-empty-large", {1920, 1080});
}

}  // namespace
}  // namespace wendle
