// Floating texts that come in quick succession at one place: each new one pushes the earlier ones up a line.
#pragma once

#include <string_view>

#include "engine/motion/floating_text.h"

namespace wendle {

class TextColumn {
 public:
  // The lowest line lies `place` from the middle of the parent.
  TextColumn(Node& parent, Vec2 place, int lineCount);

  void Add(std::string_view text, const FloatingTextStyle& style);

 private:
  Node& root_;
  int lineCount_;
};

}  // namespace wendle
