#include "uncertain_outcome.h"

#include "screens/forge/meta/forge_controller.h"
#include "widgets/items/item_grid_list.h"

namespace wendle::uncertain {
namespace {

void ChooseForgeEntry(Game& game, const std::string& id) {
  ForgeController& forge = *Engine::Find<ForgeController>();
  const auto index = forge.List().IndexOf(id);
  ASSERT_TRUE(index) << id;
  Node* cell = ScrollToCell(*forge.grid, *index);
  ASSERT_NE(cell, nullptr);
  game.Step();
  game.Press(*cell);
  game.Settle();
}

void OpenMetaForgeOnAPolishedCrystal(Game& game) {
  PressAndSettle(game, "Button_Forge");
  PressAndSettle(game, "ButtonMeta");
  PressAndSettle(game, "MetaForgePanel/Filter_Type/Button_Next");
  ChooseForgeEntry(game, "veteran-piece-84");
}

const std::vector<Change>& ForgeChanges() {
  static const std::vector<Change> changes = {
      {"craft-meta", "veteran", Scope::Header | Scope::Items, Nothing,
       [](Game& game) {
         PressAndSettle(game, "Button_Forge");
         PressAndSettle(game, "ButtonMeta");
         PressAndSettle(game, "MetaForgePanel/Tab_Craft");
         ChooseForgeEntry(game, "craft:Chipped Fiery Crystal");
       },
       [](Game& game) { game.Press("MetaForgePanel/Button_Craft"); }, true},
      {"upgrade-meta", "veteran", Scope::Header | Scope::Items, Nothing, OpenMetaForgeOnAPolishedCrystal,
       [](Game& game) { game.Press("MetaForgePanel/Button_Upgrade"); }, true},
      {"salvage-meta", "veteran", Scope::Header | Scope::Items, Nothing, OpenMetaForgeOnAPolishedCrystal,
       [](Game& game) { PressAndConfirm(game, "MetaForgePanel/Button_Salvage"); }, true},
  };
  return changes;
}

}  // namespace

WENDLE_UNCERTAIN_OUTCOMES(Forge, ForgeChanges);

}  // namespace wendle::uncertain
