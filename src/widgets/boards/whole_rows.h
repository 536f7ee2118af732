// Makes a scrolled column of equal rows fill its view with a whole number of rows, so that the list scrolled to its
// end shows its first row whole, as it does at its start, and the rows reach the bottom of their frame.
#pragma once

#include "engine/nodes/component.h"

namespace wendle {

class ScrollView;

// On the list's node. The rows are as high as the design asks, or higher by a share of the room that would be left
// over below them, whatever the size of the window; a list at its end stays there as the window changes its size.
class WholeRows final : public Component {
 public:
  WholeRows(ScrollView& list, float rowHeight) : list_(list), rowHeight_(rowHeight) {}

  // At once, as a list does before it is scrolled to its end.
  void Fit();

 private:
  void OnLateUpdate() override { Fit(); }

  ScrollView& list_;
  float rowHeight_;
  float room_ = 0;  // The height of the view when last fitted.
  bool atEnd_ = false;
};

}  // namespace wendle
