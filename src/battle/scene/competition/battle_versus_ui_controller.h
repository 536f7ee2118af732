// Presents the two teams of the coming match.
#pragma once

#include <array>

#include "engine/nodes/node.h"

namespace wendle {

struct CompetitionMatchObj;

class BattleVersusUIController final : public Component {
 public:
  Node* versusRoot = nullptr;
  std::array<Node*, 2> teamColumns{};

  void DisplayMatch(const CompetitionMatchObj& match);
  void DisplayVersus();
};

BattleVersusUIController& BuildVersusPanel(Node& parent);

}  // namespace wendle
