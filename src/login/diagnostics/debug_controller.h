// The debug panel of the sign-in scene: a log that the player can read out to support.
#pragma once

#include <string>

#include "engine/nodes/component.h"

namespace wendle {

class Label;

class DebugController final : public Component {
 public:
  Node* root = nullptr;
  Label* logText = nullptr;
  std::string logs;

  void AddLog(const std::string& log) { logs += "\n" + log; }
  void DisplayDebugPanel();
  void HideDebugPanel();

 private:
  void OnUpdate() override;
};

}  // namespace wendle
