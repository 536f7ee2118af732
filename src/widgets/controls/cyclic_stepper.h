// A label between a previous and a next arrow, for choosing among a few values one step at a time. The controller keeps
// the index; `cyclic_index.h` does its arithmetic.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace wendle {

struct CyclicStepper {
  Node* root = nullptr;
  Button* prev = nullptr;  // "Button_Prev"
  Button* next = nullptr;  // "Button_Next"
  Label* text = nullptr;   // "Text_Value"

  void SetText(std::string_view value) const { text->SetText(value); }
  // Both arrows at once, for a list that has a single entry or none.
  void SetArrowsShown(bool shown) const;
};

// A row `width` wide; the label takes what the arrows leave.
CyclicStepper AddCyclicStepper(Node& parent, std::string name, Handler prev, Handler next, float width = 360);

}  // namespace wendle
