// Floating texts that come in quick succession at one place. Each new one takes the place, and moves the earlier ones
// on by as much as the two need, at the largest that they pop to; whatever would leave the column's room is dropped.
#pragma once

#include <deque>
#include <string_view>

#include "base/handle.h"
#include "engine/motion/floating_text.h"

namespace wendle {

class TextColumn {
 public:
  enum class Growth { Up, Down };

  // The newest line lies `place` from the middle of the parent; no line reaches further than `room` from there.
  TextColumn(Node& parent, Vec2 place, Growth growth, float room);

  void Add(std::string_view text, const FloatingTextStyle& style);

  // How tall a line of that style may grow, trembling included.
  static float Extent(const FloatingTextStyle& style);

 private:
  struct Line {
    Handle<Node> node;
    float extent = 0;
  };

  Node& root_;
  Growth growth_;
  float room_;
  std::deque<Line> lines_;  // The newest first.
};

}  // namespace wendle
