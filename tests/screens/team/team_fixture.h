// What the tests of the team screens share: the adventurer in the team editor, and presses that wait for their effect.
#pragma once

#include <string_view>

#include "screens/team/editor/edit_team_controller.h"
#include "support/game/game_test.h"

namespace wendle {

class TeamScreenTest : public GameTest {
 protected:
  void OpenEditor(std::string_view username = "adventurer") {
    game.SignIn(username);
    PressAndSettle("Button_Team");
    game.Advance(EditTeamController::INPUT_LOCK_SECONDS);
  }
  void PressAndSettle(std::string_view path) {
    game.Press(path);
    game.Settle();
  }
  // A button of one of the three slot cards.
  void PressSlot(std::string_view button, int slot) {
    game.Press(*game.Find("EditTeamPanel").FindDescendant("Slots")->ChildAt(slot).FindDescendant(button));
    game.Settle();
  }
};

}  // namespace wendle
