/*
 * Builds the level buttons in ascending order and returns pointers to them, with level n at index
 * n - 1.
 */
#include "screens/team/skills/level_buttons.h"

#include "base/format.h"
#include "widgets/theme/kit.h"

namespace wendle {

LevelButtons AddLevelButtons(Node& row, float size, const std::function<Handler(int level)>& handlerFor) {
  LevelButtons levels;
  for (int index = 0; index < SKILL_LEVEL_BUTTON_COUNT; ++index) {
    const int level = index + 1;
    Button& button =
        AddTextButton(row, "ButtonLevel" + std::to_string(level), FormatNumber(level), Tone::Other, handlerFor(level));
    button.Sized(size, size);
    // A child of its button, so hiding the button takes the marker with it.
    levels.selected[index] = &AddPlate(button, "Selected", Plate::SelectionGold).Stretch(-8).GetNode();
    levels.buttons[index] = &button;
  }
  return levels;
}

}  // namespace wendle
