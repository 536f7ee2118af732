// A handful of particles that fly apart, fade and remove themselves.
#pragma once

#include <string>

#include "base/color.h"
#include "engine/nodes/node.h"

namespace wendle {

struct BurstStyle {
  std::string picture;  // Plain squares without one.
  Color color;
  int count = 12;
  float size = 28;
  float speed = 420;    // Of the fastest, in units a second.
  float gravity = 900;  // Negative lets them rise.
  float seconds = 0.6f;
};

// The node is named "Burst".
Node& SpawnBurst(Node& parent, Vec2 worldPosition, const BurstStyle& style);

}  // namespace wendle
