// The order of a round's turns, above the board.
#pragma once

#include <vector>

namespace wendle {

class Node;
class ZiboState;

class TurnStrip {
 public:
  // Turns beyond these are not shown.
  static constexpr int POSITIONS = 12;

  explicit TurnStrip(Node& parent);

  void InitializeTurnDisplay(const std::vector<ZiboState*>& turnSequence);
  void SetCurrentTurnIndicator(int turnSequenceIndex);

 private:
  Node& row_;
  std::vector<Node*> indicators_;
};

}  // namespace wendle
