/*
 * Builds a primal core, a mana core and a meta cell side by side, fills them from the veteran's
 * session, and checks what they show, what a press reports and what a reset clears. Presses reach
 * the test through a picker whose callback appends the cell's index to one shared list.
 */
#include "data/records/equipment/mana_core.h"
#include "data/records/equipment/meta_crystal.h"
#include "data/records/equipment/primal_core.h"
#include "session/zibo_session_helper.h"
#include "support/game/game_test.h"
#include "widgets/cells/mana_core_select_node_controller.h"
#include "widgets/cells/meta_select_node_controller.h"
#include "widgets/cells/primal_core_select_node_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

using EquipmentCells = GameTest;

TEST_F(EquipmentCells, ShowTheirItemTellTheirPickerAndAreBlankAfterAReset) {
  game.LoadSession("veteran");
  Node& row = AddRow(game.Root(), "Cells", {.spacing = 30, .align = Align::Center});
  auto& primal = BuildPrimalCoreCell(row);
  auto& mana = BuildManaCoreCell(row);
  auto& meta = BuildMetaCell(row);

  std::vector<int> chosen;
  const CellPicker picker{.select = {&row, [&](int index) { chosen.push_back(index); }}};
  const Ref<PrimalCoreObj> core = ZiboSessionHelper::GetPrimalCoreList().at(0);
  primal.SetPrimalCore(picker, core, 4);
  primal.SetEquip(true);
  // This cell gets an empty picker and no index, so pressing it below must be harmless and report
  // nothing.
  mana.SetManaCore({}, ZiboSessionHelper::GetManaCoreList().at(0), EquipmentCell::NO_INDEX);
  mana.SetEquip(true);
  meta.SetMeta(picker, ZiboSessionHelper::GetMetaList().at(0), 0);
  meta.SetInUse(true);
  game.Screenshot("equipment-cells");
  EXPECT_TRUE(game.ShowsText(core->primalCoreBase->name));

  game.Press("PrimalCoreCell/Button_Equip");
  game.Press("ManaCoreCell/Button_Equip");
  // Two cells were pressed but one had a picker, so the list holds just the 4 given to the primal
  // core cell.
  EXPECT_EQ(chosen, std::vector{4});

  meta.ResetNode({}, EquipmentCell::NO_INDEX);
  EXPECT_EQ(meta.affinityImage->Path(), "");
  EXPECT_FALSE(game.IsShown("MetaCell/Effect") || game.IsShown("MetaCell/InUse"));
}

}  // namespace
}  // namespace wendle
