// The stage map's auto-retry control: how much energy the next battle spends, to multiply its rewards by as much.
#pragma once

#include "base/color.h"
#include "engine/nodes/component.h"

namespace wendle {

class Label;

// The count itself lives in the session, where the hub reads it when the battle starts.
class AutoRetryController final : public Component {
 public:
  Node* autoRetryButtonGroup = nullptr;
  Label* autoText = nullptr;
  Node* autoRetryAddButton = nullptr;
  Node* autoRetryMinusButton = nullptr;
  Color autoOffColor;
  Color autoOnColor;

  void AddAutoRetry();
  void MinusAutoRetry();
  void ToggleAutoRetry();

  // Holds the count to the energy that is left, stores it and shows it.
  void RefreshAutoRetry(int requested);
  static void ConsumeAutoRetry();

 private:
  void UpdateAutoRetry(bool hasResource, bool isAutoRetryEnabled, bool isAutoRetry, int autoRetryCount);
};

// "AutoRetry", with "Button_Auto", "Button_Minus" and "Button_Add". It takes its place in a column.
AutoRetryController& BuildAutoRetry(Node& column);

}  // namespace wendle
