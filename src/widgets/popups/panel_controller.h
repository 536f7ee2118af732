// Opens and closes a panel that needs no controller of its own.
#pragma once

#include "engine/nodes/node.h"

namespace wendle {

class PanelController final : public Component {
 public:
  Node* panel = nullptr;

  // These two are for buttons, and click.
  void DisplayPanel();
  void ClosePanel();
  void HidePanel();
  // Without a click, as the close of a window opened from it leads back to it.
  void ReopenPanel();
};

}  // namespace wendle
