// A number between a minus and a plus button that never leaves its range, for choosing how many of a thing to use.
#pragma once

#include <string>

#include "base/callback.h"
#include "engine/nodes/component.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace wendle {

class QuantityStepper final : public Component {
 public:
  int Value() const { return value_; }
  int Min() const { return min_; }
  int Max() const { return max_; }

  // A range whose end lies below its start holds its start alone. The value is kept within it.
  void SetRange(int min, int max);
  // Clamped. Does not call `onChange`: the caller knows what it set.
  void SetValue(int value);

  // The buttons: each step calls `onChange` when the value moved.
  void Increase();
  void Decrease();

  CallbackOf<int> onChange;

  Button* minus = nullptr;  // "Button_Minus"
  Button* plus = nullptr;   // "Button_Plus"
  Label* text = nullptr;    // "Text_Quantity"

 private:
  void Step(int delta);
  void Refresh();

  int min_ = 0;
  int max_ = 0;
  int value_ = 0;
};

QuantityStepper& AddQuantityStepper(Node& parent, std::string name, float width = 300);

}  // namespace wendle
