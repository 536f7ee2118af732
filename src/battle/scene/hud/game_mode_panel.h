// The modes that a battle is fought under: a button for each below the board, and the popup that explains them.
#pragma once

#include "battle/rules/state/mode_helper.h"
#include "engine/nodes/node.h"

namespace wendle {

class GameModePanel final : public Component {
 public:
  // Modes beyond these count, but are not shown.
  static constexpr int ROWS = 3;

  Node* gameModesPanelRoot = nullptr;
  Node* gameModePopupRoot = nullptr;
  Node* gameModeRows = nullptr;

  // The panel is shown exactly when there is a mode.
  void RefreshGameModes(const GameModes& modeBaseList);
  void DisplayGameModePopup();
  void CloseModePopup();
};

GameModePanel& BuildGameModePanel(Node& controlRow, Node& popupLayer);

}  // namespace wendle
