// Works out where a player would press to operate a node, or why no press can.
#pragma once

#include <string>

#include "engine/nodes/node.h"

namespace wendle {

struct Reach {
  Vec2 position;
  std::string obstacle;  // Empty when a press at `position` gets through.
};

// What counts is the node's own input handler, else the first below it, else the nearest above it.
Reach ReachOf(Node& node);

// The same, after scrolling every view that the node is in as far as it takes.
Reach ScrollIntoReach(Node& node);

}  // namespace wendle
