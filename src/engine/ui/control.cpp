/*
 * Decides from the control and its ancestors whether it can be used, and shifts, shrinks and tints
 * the draw state to show it off or pressed.
 */
#include "engine/ui/control.h"

#include "engine/nodes/node.h"
#include "engine/ui/fade_group.h"

namespace wendle {
namespace {

constexpr Color OFF_TINT{0.55f, 0.53f, 0.62f, 1};
constexpr Color PRESSED_TINT{0.88f, 0.88f, 0.9f, 1};
// In units, so that a wide row sinks no further than a small button.
constexpr float SINK_INSET = 3;
constexpr float SINK_DEPTH = 3;

}  // namespace

bool Control::IsUsable() const {
  if (!interactable_ || !IsActiveAndEnabled()) return false;
  for (const Node* node = &GetNode(); node; node = node->Parent()) {
    const FadeGroup* group = node->Get<FadeGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return true;
}

void Control::Apply(DrawState& state) const {
  if (!interactable_ && dims_) state.tint = state.tint * OFF_TINT;
  if (!pressed_ || !sinks_ || state.bounds.IsEmpty()) return;
  // Bounds 100 wide and 50 high give a scale of 1 - 6 / 100 = 0.94, which draws each end in by 3
  // units. The floor of 24 keeps the scale of tiny controls at 0.75 or more.
  const float longest = std::max({state.bounds.Width(), state.bounds.Height(), 8 * SINK_INSET});
  const float scale = 1 - 2 * SINK_INSET / longest;
  const Vec2 shift = state.bounds.Center() * (1 - scale) - Vec2{0, SINK_DEPTH};
  state.toPixels = state.toPixels * Affine::From(shift, 0, {scale, scale});
  state.tint = state.tint * PRESSED_TINT;
}

}  // namespace wendle
