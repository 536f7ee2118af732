/*
 * Runs `initiate-training` through the shared fault test along two routes, from the dojo and from
 * the training screen. Both expect the result popup exactly when the server made the training, and
 * the part panel to match one opened after a fresh sign in.
 */
#include "uncertain_outcome.h"

namespace wendle::uncertain {
namespace {

// The shards spent show in the wallet, the experience in the creature's part.
constexpr Scope TRAINED = Scope::Header | Scope::Team;

const std::vector<Change>& DojoTrainingChanges() {
  static const std::vector<Change> changes = {
      {"initiate-training",
       "adventurer",
       TRAINED,
       Nothing,
       [](Game& game) {
         PressAndSettle(game, "Button_Dojo");
         PressAndSettle(game, "ButtonDojoTraining");
         PressAndSettle(game, "Button_DojoTraining");
         PressAndSettle(game, "DojoNode");
       },
       [](Game& game) { game.Press("Button_TrainAtDojo"); },
       true,
       {},
       {},
       "PartSelectPanel",
       "DojoResultPopup"},
  };
  return changes;
}

const std::vector<Change>& PartTrainingChanges() {
  static const std::vector<Change> changes = {
      {"initiate-training",
       "adventurer",
       TRAINED,
       Nothing,
       [](Game& game) {
         PressAndSettle(game, "Button_Training");
         PressAndSettle(game, "ButtonSkillTraining");
       },
       [](Game& game) { game.Press("Button_Train"); },
       true,
       {},
       {},
       "PartSelectPanel",
       "DojoResultPopup"},
  };
  return changes;
}

}  // namespace

// Both rows give names such as `initiatetraining_LostAfterApplied` and set no `variant`, so one
// table would hold duplicate test names; separate suite names keep them apart.
WENDLE_UNCERTAIN_OUTCOMES(DojoTraining, DojoTrainingChanges);
WENDLE_UNCERTAIN_OUTCOMES(PartTraining, PartTrainingChanges);

}  // namespace wendle::uncertain
