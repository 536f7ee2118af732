// A label between a previous and a next arrow, for choosing among a few values one step at a time. The controller keeps
// the index; `cyclic_index.h` does its arithmetic.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace wendle {

struct CyclicStepper {
  Node* root = nullptr;
  Button* prev = nullptr;  // "Button_Prev"
  Button* next = nullptr;  // "Button_Next"
  Label* text = nullptr;   // "Text_Value"

  void SetText(std::string_view value) const { text->SetText(value); }
  // The label at `index`; nothing for an index outside the labels.
  void ShowLabel(const std::vector<std::string>& labels, int index) const;
  // Moves `index` one step round the labels, back for a negative step, and shows the one it lands on.
  void Step(int& index, int step, const std::vector<std::string>& labels) const;
  // Both arrows at once, for a list that has a single entry or none.
  void SetArrowsShown(bool shown) const;
};

// The label at `index`, or an empty text for an index outside the labels.
std::string LabelAt(const std::vector<std::string>& labels, int index);

// A row `width` wide; the label takes what the arrows leave.
CyclicStepper AddCyclicStepper(Node& parent, std::string name, Handler prev, Handler next, float width = 360);

}  // namespace wendle
