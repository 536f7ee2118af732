// A picture that swells, fades and removes itself: a hit, a beam, the ring of a burst.
#pragma once

#include <string_view>

#include "base/color.h"
#include "engine/nodes/node.h"

namespace wendle {

struct FlashStyle {
  std::string_view picture;
  Vec2 size{128, 128};
  Color color;
  float seconds = 0.35f;
  Vec2 fromScale{0.4f, 0.4f};
  Vec2 toScale{1.2f, 1.2f};
  float degrees = 0;
  float turn = 0;  // Further degrees, over its life.
  Vec2 drift;
};

void SpawnFlash(Node& parent, Vec2 worldPosition, const FlashStyle& style);

}  // namespace wendle
