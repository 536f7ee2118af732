#include "uncertain_outcome.h"

#include "screens/team/lab/zibo_craft_lab_controller.h"

namespace wendle::uncertain {
namespace {

// The lab's enlisting screen, where its first enlisted creature is let go.
void LetOneGo(Game& game) {
  game.Press("Button_SkillIndex");
  ASSERT_TRUE(game.RunUntilScene(LabScene::NAME));
  game.Settle();
  PressAndSettle(game, "SkillIndexPanel/Button_Close");
  PressAndSettle(game, "Button_Enlist");
  const auto enlisted = game.FindAll("ZiboCraftSelection/Selected");
  ASSERT_FALSE(enlisted.empty());
  game.Press(*enlisted.front()->Parent()->Parent()->FindDescendant("Button_Select"));
  game.Settle();
}

// The creatures at hand, and their count.
const std::vector<Change>& EnlistChanges() {
  static const std::vector<Change> changes = {
      {"update-enlist-zibos", "veteran", Scope::Header | Scope::Team, Nothing, LetOneGo,
       [](Game& game) { game.Press("Button_Update"); }},
  };
  return changes;
}

}  // namespace

WENDLE_UNCERTAIN_OUTCOMES(Enlist, EnlistChanges);

}  // namespace wendle::uncertain
