// What a driver without a graphics card compiles anew for each way of drawing that it meets: on a first start, the
// title's first picture waits for that more than for anything else.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/renderer.h"

namespace wendle {

// Whether a texture is sampled, whether its sides are powers of two (its sizes do not matter), the blend, and
// whether the texture is sampled smoothly.
struct DrawingState {
  bool textured = false;
  bool powerOfTwoWidth = false;
  bool powerOfTwoHeight = false;
  BlendMode blend = BlendMode::Normal;
  bool smooth = false;

  // Of a batch that samples a texture of that size, or none.
  static DrawingState Of(const Texture* texture, BlendMode blend, bool smooth);
  bool operator==(const DrawingState&) const = default;
};

// One state a line. A line that is not one is passed over, as is a state named twice.
std::string DrawingStatesText(std::span<const DrawingState> states);
std::vector<DrawingState> ParseDrawingStates(std::string_view text);

}  // namespace wendle
