// Keeps a scrolled column of equal rows a whole number of rows high, so that the list scrolled to its end shows its
// first row whole, as it does at its start.
#pragma once

#include "engine/nodes/component.h"

namespace wendle {

class ScrollView;

// On the list's node. The room that is over stays empty below the rows, whatever the size of the window, and a list at
// its end stays there as the window changes its size.
class WholeRows final : public Component {
 public:
  explicit WholeRows(ScrollView& list) : list_(list) {}

  // At once, as a list does before it is scrolled to its end.
  void Fit();

 private:
  void OnLateUpdate() override { Fit(); }
  void Trim(float length);

  ScrollView& list_;
  float trimmed_ = 0;
  float room_ = 0;  // The height of the view untrimmed, when last fitted.
  bool atEnd_ = false;
};

}  // namespace wendle
