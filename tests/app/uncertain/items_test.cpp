#include "uncertain_outcome.h"

#include "engine/ui/label.h"
#include "screens/team/editor/edit_team_controller.h"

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

}  // namespace

WENDLE_UNCERTAIN_OUTCOMES(TeamEditing, TeamEditingChanges);

}  // namespace wendle::uncertain
