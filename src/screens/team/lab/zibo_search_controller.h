// The lab's look-up: any creature by its id, opened in the preview at its highest values.
#pragma once

#include "engine/nodes/component.h"

namespace wendle {

class TextField;
class ZiboCraftDetailsController;
class ZiboCraftLabController;

class ZiboSearchController final : public Component {
 public:
  void Craft();
  void CheckGetZiboDetailAndDisplay();
  void DisplayZiboCraftPanel();
  void HideZiboCraftPanel();
  void CloseZiboCraftPanel();

  ZiboCraftLabController* ziboCraftLabController = nullptr;
  ZiboCraftDetailsController* ziboCraftDetailsController = nullptr;
  Node* ziboCraftPanel = nullptr;
  TextField* ziboIdInput = nullptr;
};

ZiboSearchController& BuildZiboSearch(Node& parent, ZiboCraftLabController& lab, ZiboCraftDetailsController& details);

}  // namespace wendle
