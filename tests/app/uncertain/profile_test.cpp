/*
 * Runs one icon change through the shared fault test; the profile is opened and the moon picked
 * before the fault is set, so it strikes the save.
 */
#include "uncertain_outcome.h"

namespace wendle::uncertain {
namespace {

const std::vector<Change>& ProfileChanges() {
  static const std::vector<Change> changes = {
      {"update-profile-icon-id", "veteran", Scope::Header | Scope::Profile, Nothing,
       [](Game& game) {
         PressAndSettle(game, "Button_Profile");
         PressAndSettle(game, "Icon_Moon");
       },
       [](Game& game) { game.Press("Button_Save"); }},
  };
  return changes;
}

}  // namespace

WENDLE_UNCERTAIN_OUTCOMES(Profile, ProfileChanges);

}  // namespace wendle::uncertain
