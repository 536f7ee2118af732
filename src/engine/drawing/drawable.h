// The two ways in which a component takes part in drawing.
#pragma once

#include <optional>

#include "base/color.h"
#include "engine/geometry.h"
#include "engine/nodes/component.h"

namespace wendle {

class Painter;

// Draws over its parent and under its children. `Draw` must not change the tree.
class Drawable : public Component {
 public:
  virtual void Draw(Painter& painter) = 0;

  // How much room it would like in a layout.
  virtual std::optional<float> ContentLength(Axis) const { return std::nullopt; }

  // Whether a press on its node's rectangle stops here instead of reaching what lies behind.
  bool CatchesPointer() const { return catchesPointer_; }
  void SetCatchesPointer(bool catches) { catchesPointer_ = catches; }

 private:
  bool catchesPointer_ = false;
};

// What a node hands down to its drawables and children.
struct DrawState {
  Affine toPixels;
  Rect bounds;  // The node's rectangle, in its own coordinates.
  Rect clip;    // In pixels.
  Color tint;
};

// Changes how a node and everything below it is drawn.
class DrawEffect {
 public:
  virtual void Apply(DrawState& state) const = 0;

 protected:
  ~DrawEffect() = default;
};

}  // namespace wendle
